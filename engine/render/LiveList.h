#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Components of one kind that the toolkit walks every frame (renderers, cameras, touch items),
// kept as weak handles in the order they were attached, so a destroyed one drops out by itself.
template <class T>
class LiveList {
public:
    // The one list of each tracked kind.
    static LiveList& Of() {
        static LiveList list;
        return list;
    }

    void Add(T& item) {
        if (++addsSincePrune > 256) Prune();
        items.emplace_back(&item);
    }
    void Remove(const T& item) {
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const Ref<T>& r) { return r.IsNull() || r.Get() == &item; }),
                    items.end());
    }
    // The live members now; raw pointers valid for the current call only.
    std::vector<T*> Snapshot() {
        Prune();
        std::vector<T*> out;
        out.reserve(items.size());
        for (const Ref<T>& r : items) out.push_back(r.Get());
        return out;
    }

private:
    void Prune() {
        addsSincePrune = 0;
        items.erase(std::remove_if(items.begin(), items.end(), [](const Ref<T>& r) { return r.IsNull(); }),
                    items.end());
    }
    std::vector<Ref<T>> items;
    int addsSincePrune = 0;
};

}  // namespace engine
