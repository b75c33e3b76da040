/*
 * Keeps one list of layer names for the whole program, whose positions serve as sorting indexes.
 * ResolveSortingLayer turns a name into such an index, and DrawsBefore compares paths of key parts
 * that carry it. Set can change what an index means, so keys built before it do not compare
 * properly with later ones.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default", "Focus"};
    return names;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const auto& l = List();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

void SortingLayers::Set(std::vector<std::string> bottomToTop) {
    if (std::find(bottomToTop.begin(), bottomToTop.end(), "Default") == bottomToTop.end())
        bottomToTop.insert(bottomToTop.begin(), "Default");
    List() = std::move(bottomToTop);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

bool DrawsBefore(const std::vector<SortKeyPart>& a, const std::vector<SortKeyPart>& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
        const SortKeyPart& x = a[i];
        const SortKeyPart& y = b[i];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        // The comparison is reversed for depth: z 5 draws before z 2.
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.id != y.id) return x.id < y.id;
    }
    // When all shared levels match, the shorter path draws first. Identical paths give false, as a
    // sort predicate must.
    return a.size() < b.size();
}

}  // namespace engine

#include "engine/core/Log.h"

namespace engine {
int ResolveSortingLayer(const std::string& name, bool& warned, const std::string& objectName) {
    int i = SortingLayers::IndexOf(name);
    if (i >= 0) return i;
    if (!warned) {
        warned = true;
        Log::Warning("Sorting: unknown sorting layer \"" + name + "\" on \"" + objectName + "\"; drawn as Default");
    }
    return 0;
}
}  // namespace engine
