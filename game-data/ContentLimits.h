#pragma once

// The bounds on counts that content gives and the game loops over, schedules one call per unit
// of, or keeps a list as long as. The content validator reports a count outside its bound,
// naming the file and the field; the game holds it to the bound, says so in one log line, and
// goes on. Each bound is far beyond what real content asks for and far below what would run
// out of memory or time.

#include <string>
#include <string_view>

namespace game {

// The least and the most a count may be, both allowed.
struct CountBound {
    int low;
    int high;
};

struct ContentLimits {
    // Payments of one reward, one delayed call each: a book's daily payments, a met want's
    // match payments. None is allowed (a book that pays nothing still uses up the day).
    static constexpr CountBound kPayments{0, 100};
    // Strokes or rubs a want asks for, taps an egg takes: one at least, or it is never met.
    static constexpr CountBound kStrokes{1, 100};
    // What one spot holds at once: a water, an idle spot, a list of hung or kept items, a shelf.
    static constexpr CountBound kCapacity{1, 500};
    // Strokes one drawing keeps.
    static constexpr CountBound kDrawingLines{1, 1000};
    // Bounces of one click bounce series.
    static constexpr int kMaxBounces = 32;
    // Rows a water's box is cut into; pools and baths have a handful.
    static constexpr double kMaxWaterRows = 1000;
};

// The problem with a count outside its bound, or empty when it is within:
// "<field> is <value>; it must be <low> to <high>". The validator reports it with the file.
std::string CountProblem(int value, CountBound bound, std::string_view field);

// `value` held within its bound; when it was outside, one warning, "<who> <problem>; using
// <used>", and the game goes on with the value used.
int ClampedCount(int value, CountBound bound, std::string_view who, std::string_view field);

}  // namespace game
