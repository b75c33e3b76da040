#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class Animal;
class DraggableObject;
class FixedObject;
class Human;
class Item;
class SitSpot;
class WaterArea;

// The ripples of a body of water: a template that rings around a bather for as long as it stays
// (an enhance effect under the key "WaterRipple"), a one-shot template and the splash heard with
// it.
struct RippleEffects {
    engine::Ref<engine::ParticleEffect> lasting;
    engine::Ref<engine::ParticleEffect> shot;
    engine::AssetName sound;
};

// What the ripples of a pool, a tub's basin and a tub's seat share: the lasting ripple added and
// taken away, the one-shot ripple with its splash, and the press on a bather followed from its
// taking to its release. It belongs to the furniture that owns the water, whose effects and
// sounds it plays, and is the listener of the water's or seat's events.
class Ripples : public engine::Object {
public:
    static constexpr const char* kRippleKey = "WaterRipple";

    // Before binding: the furniture that plays the effects and the effects it plays.
    void Setup(FixedObject& furniture, const RippleEffects& effects);

protected:
    // The lasting ripple at `at` (when there is a template).
    template <class T>
    void AddRipple(T& bather, engine::Vector3 at);
    template <class T>
    static void RemoveRipple(T& bather);
    // The one-shot ripple at `at` (when there is a template), then the splash.
    void Splash(engine::Vector3 at);
    void SplashSound();
    // From a bather's taking, `handler` of `self` hears its press; at its release the lasting
    // ripple goes and the press is no longer heard.
    template <class Self, class T>
    static void Follow(Self* self, T& bather, void (Self::*handler)(T&));
    template <class Self, class T>
    static void LetGo(Self* self, T& bather, void (Self::*handler)(T&));

    engine::Ref<FixedObject> furniture;
    RippleEffects effects;
};

// The water reaction: what a water area's water does to the bodies that come into it. A burning
// bather is put out, an item that water transforms transforms, a bather low enough in the water
// dips under and comes back up, a ripple rings around it while it stays, and every placement by
// the player and every press on a bather splashes.
//
// One reaction serves one water area (a pool has one, a jacuzzi two); its owner binds the
// area's nine events to the handlers of the same names.
class WaterReaction : public Ripples {
public:
    static constexpr float kHumanDip = 40;
    static constexpr float kDipDown = 0.5f;
    static constexpr float kDipUp = 1;

    void Setup(FixedObject& furniture, WaterArea& area, const RippleEffects& effects);

    // The water's depth in world units: the area's row height times its water space's world y
    // scale.
    float Deep() const;
    // Where a ripple lies for a bather whose pivot is at `y` with bottom extent `b`: at the pivot
    // while it is under the surface, else at the water line (`deep` above its lowest point); a
    // sunk item (`sunk`, `height` high) at its own top while that is under water.
    static float RippleHeight(float y, float b, float deep, bool sunk, float height);

    void HandleAddChildHuman(Human& human, bool animate);
    void HandleRemoveChildHuman(Human& human, bool animate);
    void HandleOrganizeChildHumanComplete(Human& human, bool animate);
    void HandleAddChildAnimal(Animal& animal, bool animate);
    void HandleRemoveChildAnimal(Animal& animal, bool animate);
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);
    void HandleAddChildItem(Item& item, bool animate);
    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);
    void OnChildHumanTouchStart(Human& human);
    void OnChildAnimalTouchStart(Animal& animal);
    void OnChildItemTouchStart(Item& item);

private:
    // What the reaction reads of a bather where it stands now.
    struct Reading {
        engine::Vector3 centre;
        float y;
        float b;
        bool sunk;
        float height;
        float dip;
    };
    static Reading Read(Human& human);
    static Reading Read(Animal& animal);
    static Reading Read(Item& item);
    engine::Vector3 RipplePoint(const Reading& r) const;
    template <class T>
    void React(T& bather, const Reading& r, bool animate);
    template <class T>
    void Pressed(T& bather);
    // Lowers the bather by `depth` and lifts it back, unless the player drags it meanwhile.
    static void StartDip(DraggableObject& bather, float depth);

    engine::Ref<WaterArea> area;
};

// The reduced reaction of a seat half in the water (a jacuzzi's seats): no dip and no
// transformation; a bather sticking out of the water gets the lasting ripple at the water's
// surface, `deep` above the seat point, and every placement by the player and every press
// splashes.
class SeatRipple : public Ripples {
public:
    void Setup(FixedObject& furniture, SitSpot& seat, const float& deep, const RippleEffects& effects);

    // Whether a bather sticks out of water `deep` high above the seat point.
    static bool SticksOut(Human& human, float deep);
    static bool SticksOut(Animal& animal, float deep);

    void HandleAddChildHuman(Human& human, bool animate);
    void HandleRemoveChildHuman(Human& human, bool animate);
    void HandleOrganizeChildHumanComplete(Human& human, bool animate);
    void HandleAddChildAnimal(Animal& animal, bool animate);
    void HandleRemoveChildAnimal(Animal& animal, bool animate);
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);
    void OnChildHumanTouchStart(Human& human);
    void OnChildAnimalTouchStart(Animal& animal);

private:
    // The surface above the seat at the bather's centre (a human) or axis point (an animal).
    engine::Vector3 SurfacePoint(engine::Vector3 centre) const;
    template <class T>
    void React(T& bather, engine::Vector3 centre, bool animate);
    template <class T>
    void Pressed(T& bather, engine::Vector3 centre);

    engine::Ref<SitSpot> seat;
    const float* deep = nullptr;
};

}  // namespace game
