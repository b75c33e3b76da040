#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"
#include "game-data/IdentityRecords.h"
#include "spots/ControlSpot.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace game {

class IdleSpot;
class Item;
class KeepSpot;
class Spirit;

// The fairy altar: two materials on its spots summon the spirit of their recipe. The first
// recipe (in list order) whose two materials lie on the two places, on either side, wins; after
// a ceremony of prepareSummonDuration + animationSummonDelay + animationSummonDuration seconds
// (7 by default) the spirit appears on the idle spot. The spirit's template is looked up before
// anything is locked or consumed: a recipe without one starts nothing and says so.
class FairyAltar : public SpotListener {
public:
    struct SummonData {
        ItemData materialsData1;
        ItemData materialsData2;
        SpiritData resultData;
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::Animator> animator;
    engine::Ref<IdleSpot> idleSpot;
    engine::Ref<KeepSpot> keepSpotLeft;
    engine::Ref<KeepSpot> keepSpotRight;
    engine::Ref<engine::ParticleEffect> summonEffect;
    engine::AssetName summonShotSound;
    engine::Ref<engine::ParticleEffect> summonCompleteEffect;
    engine::AssetName summonCompleteShotSound;
    std::vector<SummonData> summons;
    float prepareSummonDuration = 2;
    float animationSummonDelay = 1;
    float animationSummonDuration = 4;

    bool IsReady() const { return isReady; }
    bool IsSummoning() const { return isSummoning; }
    // The references the altar cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void SummonFairy();
    bool CanSummon();
    SpiritData GetSummonResult();

    void HandleAddChildItem(Item& item, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "FairyAltar"; }

private:
    // The index in `summons` of the first recipe the two places match; -1 when none does.
    int MatchingSummon();
    Spirit* SpiritTemplate(const SpiritData& kind, int summon);
    void ConsumeMaterials();
    void PlaySummonAnimation();
    void CompleteSummon();
    void SwitchSpots(ControlSpotMode mode, bool withIdleSpot);
    std::string Who() const;

    bool isSummoning = false;
    bool isReady = false;
    SpiritData summonResult;
    int summonIndex = -1;
};

}  // namespace game
