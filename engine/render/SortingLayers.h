#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, bottom to top: "Default" below "Focus" unless the project settings
// name others. A renderer on a higher layer draws over every renderer on a lower one.
class SortingLayers {
public:
    // -1 for an unknown name.
    static int IndexOf(std::string_view name);
    // Replaces the list; "Default" is added at the bottom when missing.
    static void Set(std::vector<std::string> bottomToTop);
    static const std::vector<std::string>& Names();
};

// One level of a draw-order key: sorting layer, order in layer, depth (a lower world z is
// nearer, so drawn later), then creation order.
struct SortKeyPart {
    int layer = 0;
    int order = 0;
    float depth = 0;
    int id = 0;
};
// Renderers inside sorting groups sort by the outermost group first, then inward; the
// comparison walks the two paths level by level. True when `a` draws before `b`.
bool DrawsBefore(const std::vector<SortKeyPart>& a, const std::vector<SortKeyPart>& b);

}  // namespace engine

namespace engine {
// The index of a layer name for sorting: an unknown name sorts as "Default", with one log line
// naming the object the first time (`warned` remembers it).
int ResolveSortingLayer(const std::string& name, bool& warned, const std::string& objectName);
}  // namespace engine
