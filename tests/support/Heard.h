#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace testsupport {

// Stereo sound as a player hears it (interleaved left, right, 44100 frames a second), measured
// over stretches of time.
struct Heard {
    static constexpr int kRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size() / 2) / kRate; }
    void Append(const std::vector<float>& more) { samples.insert(samples.end(), more.begin(), more.end()); }

    // The loudness (root mean square) from `from` to `to` seconds.
    double Rms(double from, double to) const {
        auto [a, b] = Range(from, to);
        if (b <= a) return 0;
        double sum = 0;
        for (size_t i = a; i < b; i++) sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(b - a));
    }
    // The loudest sample from `from` to `to` seconds.
    float Peak(double from, double to) const {
        auto [a, b] = Range(from, to);
        float peak = 0;
        for (size_t i = a; i < b; i++) peak = std::max(peak, std::fabs(samples[i]));
        return peak;
    }
    // The last moment at which anything can be heard (a sample above `floor`), in seconds.
    double LastSound(float floor = 1e-4f) const {
        for (size_t i = samples.size(); i-- > 0;)
            if (std::fabs(samples[i]) > floor) return static_cast<double>(i / 2) / kRate;
        return 0;
    }

private:
    std::pair<size_t, size_t> Range(double from, double to) const {
        auto at = [this](double s) {
            return std::min(samples.size(), 2 * static_cast<size_t>(std::max(0.0, s) * kRate));
        };
        return {at(from), at(to)};
    }
};

}  // namespace testsupport
