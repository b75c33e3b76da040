#pragma once

#include <string_view>
#include <vector>

#include "characters/FurnitureServices.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class Animal;
class Door;
class Human;
class Item;
class KeepSpot;
class SitSpot;

// A toilet: a seat, a bowl that keeps what is dropped in it, an optional lid and an optional
// flush button. A character on the seat uses the toilet and keeps the lid locked while it sits;
// placed there by the player it relieves itself, and its poo lands in the bowl. A flush shrinks
// the bowl's contents away in a second and gives the bowl back a second later.
class Toilet : public SpotListener, public ToiletService {
public:
    static constexpr float kShrinkSeconds = 1;
    static constexpr float kRefillSeconds = 1;

    engine::Ref<SitSpot> sitSpot;
    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<engine::TouchItem> flushUiitem;
    engine::Ref<Door> lid;
    // Lives in the toilet.
    engine::Ref<engine::ParticleEffect> flushEffect;
    engine::AssetName flushShotSound;
    // A template, spawned where a poo lands in the bowl.
    engine::Ref<engine::ParticleEffect> dropPooShotEffect;
    engine::AssetName dropPooShotSound;

    // Into the bowl, with its effect and sound; a toilet that is not set up leaves the poo where
    // it was made.
    void DropPoo(Item* item) override;
    // Nothing while a flush runs or the bowl is empty.
    void Flush();
    void HandleFlushClick();
    bool IsFlushing() const { return isFlushing; }
    bool IsReady() const { return isReady; }
    // The references the toilet cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleAddChildHuman(Human& human, bool animate);
    void HandleRemoveChildHuman(Human& human, bool animate);
    void HandleOrganizeChildHumanComplete(Human& human, bool animate);
    void HandleAddChildAnimal(Animal& animal, bool animate);
    void HandleRemoveChildAnimal(Animal& animal, bool animate);
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Toilet"; }

private:
    template <class T>
    void Sit(T& user);
    template <class T>
    void Leave(T& user);
    void ClearBowl();
    void ResetBowl();

    bool isFlushing = false;
    bool isReady = false;
};

}  // namespace game
