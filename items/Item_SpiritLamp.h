#pragma once

#include <string>
#include <vector>

#include "items/Item_Kinds.h"

namespace game {

// A lamp that calls up one spirit per click, of a kind from its list that is not out already,
// until every listed kind is out. It keeps count of the spirits it called; one that leaves the
// world (a lamp fairy flying off the top of the screen, or any removal) frees its kind again.
// The lamp never takes its spirits back.
class Item_SpiritLamp : public Item_Magic {
public:
    // ---- set on the template (the animator is the base's `anim`) ----
    std::string summonAnimationState = "idle";
    engine::Ref<engine::SceneObject> summonPoint;
    engine::Ref<engine::ParticleEffect> summonEffect;
    engine::AssetName summonShotSound;
    engine::Ref<engine::ParticleEffect> summonCompleteShotEffect;
    engine::AssetName summonCompleteShotSound;
    float summonDelay = 1;
    std::vector<SpiritData> resultSpiritsData;

    // ---- run time ----
    std::vector<engine::Ref<Spirit>> summonedSpirits;
    bool isSummoning = false;

    bool IsSummoning() const { return isSummoning; }
    // The spirits this lamp called that are still in the world.
    size_t SummonedCount() const { return summonedSpirits.size(); }

    virtual void Summon(bool animate);
    // A listed kind that is not out, drawn uniformly; all ids 0 when every kind is out.
    virtual SpiritData PickSpiritData();
    std::vector<SpiritData> FreeKinds() const;
    int IndexOfSummonedSpirit(const Spirit* spirit) const;
    void AddSummonedSpirit(Spirit* spirit);
    void ForgetSummonedSpirit(Spirit* spirit);
    void ForgetAllSummonedSpirits();
    void OnSummonedSpiritRemove(Spirit& spirit);

    void OnItemClick() override;
    void OnItemRemove() override;
    void OnItemRemoveEnd() override;
    bool IsDoingSomething() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_SpiritLamp"; }

protected:
    virtual void CompleteSummon(bool animate);

private:
    engine::Vector3 SummonPosition();
};

}  // namespace game
