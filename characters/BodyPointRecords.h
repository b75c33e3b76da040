#pragma once

#include <string_view>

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

// Two references of a record, read in this order.
template <class T>
void VisitRefPair(engine::FieldVisitor& v, std::string_view firstName, engine::Ref<T>& first,
                  std::string_view secondName, engine::Ref<T>& second) {
    engine::Visit(v, firstName, first);
    engine::Visit(v, secondName, second);
}

// One reference per body point (a transform, a detector, a sorting group, a worn item).
template <class T>
struct BodyPointFields {
    engine::Ref<T> head;
    engine::Ref<T> eye;

protected:
    // head, eye.
    void VisitHeadEye(engine::FieldVisitor& v) { VisitRefPair(v, "head", head, "eye", eye); }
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
        VisitRefPair(v, "starterHead", starterHead, "starterEye", starterEye);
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
        VisitRefPair(v, "starterLeftHand", starterLeftHand, "starterRightHand", starterRightHand);
    }
};

}  // namespace game
