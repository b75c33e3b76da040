#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/IdentityRecords.h"
#include "game-data/WeightedDraw.h"
#include "world/Detector.h"
#include "world/FixedObject.h"

namespace engine {
class Collider2D;
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class KeepSpot;

// A spot of the world the player works with a tool: each hit of the right tool's working point
// (half a second after it touches the detector) turns a full mine half and a half one empty, and
// the empty mine gives one find, drawn by weight, into its keep spot. It fills again by itself
// after a random time; a find still lying there then is removed. Nothing is saved: a reloaded
// scene starts with full mines. The sand pile and the stone are this one machine with their
// own row of the table below.
class Mine : public FixedObject {
public:
    enum class MineState { Idle = 0, Full = 1, Half = 2 };

    // What a kind of mine differs in: the tool ability that works it, and whether the hit's
    // effect plays at the keep spot's child parent (else at the mine's own position).
    struct Kind {
        Ability ability;
        bool effectAtSpot;
    };

    // Active only while the mine is full or half.
    engine::Ref<Detector> detector;
    // Where the find is put; locked while the mine is full or half.
    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<engine::SceneObject> fullObject;
    engine::Ref<engine::SceneObject> halfObject;
    std::vector<ItemData> resultItemsData;
    // The weights of the finds, by index.
    std::vector<float> resultItemChances;
    bool autoRespawn = true;
    // The refill delay range in seconds: x the shortest, y the longest.
    engine::Vector2 spawnCooldown{60, 120};
    engine::Ref<engine::ParticleEffect> digShotEffect;
    engine::AssetName digShotSound;

    // ---- run time ----
    MineState mineState = MineState::Idle;
    // Its totalChance: the sum of the weights, taken on the first draw and kept.
    WeightedDraw chanceDraw;
    bool isInitialized = false;

    MineState GetMineState() const { return mineState; }
    float TotalChance() const { return chanceDraw.totalChance; }

    // One hit: Full to Half, Half to Idle with a find; nothing on an empty mine.
    void Dig();
    void SetState(MineState state);
    // The find drawn by weight; the all-zero identity when the draw lands past the finds.
    ItemData PickResult();
    // The index PickResult draws.
    int PickIndex();

    void OnDetectorEnter(engine::Collider2D& collider);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    explicit Mine(const Kind& mineKind) : kind(mineKind) {}

private:
    void Refill() { SetState(MineState::Full); }
    void SpawnFind();
    // The mine's name and kind in log lines.
    std::string Owner() const;

    Kind kind;
};

// Dug with a digging tool; the hit's effect plays at the find's place.
class MineSand : public Mine {
public:
    static const Kind kKind;
    MineSand() : Mine(kKind) {}
    std::string_view TypeName() const override { return "MineSand"; }
};

// Broken with a mining tool; the hit's effect plays at the stone itself.
class MineStone : public Mine {
public:
    static const Kind kKind;
    MineStone() : Mine(kKind) {}
    std::string_view TypeName() const override { return "MineStone"; }
};

}  // namespace game
