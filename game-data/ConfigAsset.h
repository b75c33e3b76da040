#pragma once

// The loading pattern shared by the eight configuration assets. Each is one read-only asset
// named after its class (content/config/<ClassName>.json), loaded on first use and then held
// for the life of the process. When the asset is missing, malformed or of another class the
// game goes on with an empty instance: top-level lists empty, every section holding its
// defaults, so every lookup stays safe. The content layer logs the one line that says why.

#include <memory>
#include <string_view>

#include "engine/content/Assets.h"

namespace game {

template <class C>
class ConfigAsset {
public:
    // Where the editor keeps the asset; at run time only the class name is used.
    static constexpr std::string_view ConfigPath = "Resources";
    static constexpr std::string_view ConfigAssetExtension = ".asset";

    // The loaded asset (or the empty instance), loaded at the first read.
    static const C& Instance() {
        Held& held = Hold();
        if (!held.instance) {
            // A failed load leaves the fresh instance as it was: the empty instance.
            held.instance = std::make_unique<C>();
            held.fromAsset = engine::Assets::LoadConfig(C::ConfigAssetName, *held.instance);
        }
        return *held.instance;
    }

    // Whether the held instance was read from the asset (false: the empty instance).
    static bool FromAsset() {
        Instance();
        return Hold().fromAsset;
    }

    // Forgets the held asset so the next read loads it again (tests; content reloads).
    static void Unload() { Hold() = Held{}; }

private:
    struct Held {
        std::unique_ptr<C> instance;
        bool fromAsset = false;
    };
    static Held& Hold() {
        static Held held;
        return held;
    }
};

}  // namespace game
