#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {
class SortingGroup;
}  // namespace engine

namespace game {

// The records of a body's points that the humans and the animals share. Every such body has a
// head and an eye; each kind's record derives from one of these and names its other points after
// them, and its VisitFields calls the Visit* pieces first: the content keeps the order in which
// each kind has always read its fields. They are templates so that a kind's record needs the
// types it points at only where it is visited.

// One reference per body point (a transform, a detector, a sorting group, a worn item).
template <class T>
struct BodyPointFields {
    engine::Ref<T> head;
    engine::Ref<T> eye;

protected:
    // head, eye.
    void VisitHeadEye(engine::FieldVisitor& v) {
        engine::Visit(v, "head", head);
        engine::Visit(v, "eye", eye);
    }
};

// The sorting groups of the wear points, and their orders as the template has them (kept at run
// time, not read).
template <class Group = engine::SortingGroup>
struct PointSortingGroupFields : BodyPointFields<Group> {
    int defaultHeadSortingOrder = 0;
    int defaultEyeSortingOrder = 0;
};

// The accessories the template places on the wear points and the ones worn now; only the
// starter ones are read.
template <class Accessory>
struct WornAccessoryFields : BodyPointFields<Accessory> {
    engine::Ref<Accessory> starterHead;
    engine::Ref<Accessory> starterEye;

protected:
    // starterHead, starterEye.
    void VisitStarterHeadEye(engine::FieldVisitor& v) {
        engine::Visit(v, "starterHead", starterHead);
        engine::Visit(v, "starterEye", starterEye);
    }
};

// What two hands hold: the objects the template places in them and the ones held now; only the
// starter ones are read.
template <class T>
struct HandFields {
    engine::Ref<T> starterLeftHand;
    engine::Ref<T> starterRightHand;
    engine::Ref<T> leftHand;
    engine::Ref<T> rightHand;

    void VisitFields(engine::FieldVisitor& v) {
        engine::Visit(v, "starterLeftHand", starterLeftHand);
        engine::Visit(v, "starterRightHand", starterRightHand);
    }
};

}  // namespace game
