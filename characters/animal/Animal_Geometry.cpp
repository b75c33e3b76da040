// Size, extents, axis positions and facing of Animal: the footprint follows the state's scale
// and lies on its side when the state's rotation turns it by about a quarter.
#include <algorithm>

#include "characters/animal/Animal.h"
#include "items/Item.h"

namespace game {

namespace {

// The width an accessory adds to the footprint (before the state's scale).
float AccessoryWidth(const engine::Ref<Item>& accessory) {
    // An empty slot counts as width 0, so it can't win the maximum in GetSize and needs no check
    // there.
    Item* a = accessory.Get();
    return a ? a->GetSize().x : 0.0f;
}

}  // namespace

bool Animal::IsSideways() {
    return character_look::IsSideways(GetRotation(false));
}

bool Animal::IsSideways(AnimalState state) {
    return character_look::IsSideways(GetRotation(state, false));
}

bool Animal::IsTouchingSideways() {
    return character_look::IsSideways(GetTouchingRotation(false));
}

engine::Vector3 Animal::GetSize() {
    // Accessories are left out here; the overloads with a flag can count them.
    return character_look::StateSize(objectSize, GetRotation(false), GetScale());
}

engine::Vector3 Animal::GetSize(bool includeAccessories) {
    return GetSize(currentState, includeAccessories);
}

// Accessories can widen the footprint but not heighten it, and the widest part wins rather than
// the sum. With a body 1.0 wide, a head accessory of 1.4 and a body accessory of 1.2, the width is
// 1.4 before rotation and scale. The eye accessory is not counted.
engine::Vector3 Animal::GetSize(AnimalState state, bool includeAccessories) {
    engine::Vector3 size = objectSize;
    if (includeAccessories)
        size.x = std::max({size.x, AccessoryWidth(accessories.head), AccessoryWidth(accessories.body)});
    return character_look::StateSize(size, GetRotation(state, false), GetScale(state));
}

engine::Vector3 Animal::GetSizeTouch() {
    // Uses the touching row whether or not the animal is being touched now, so a caller can ask
    // for that size beforehand.
    return character_look::StateSize(objectSize, GetTouchingRotation(false), GetTouchingScale());
}

character_look::Footprint Animal::CurrentFootprint(bool ignoreFlip) {
    // ignoreFlip has to reach both the rotation and the mirror flag. Passing it to one alone would
    // mix a mirrored value with an unmirrored one in the same footprint.
    return {objectSize.x, objectSize.y,
            GetOffset(),  GetRotation(ignoreFlip),
            GetScale(),   !ignoreFlip && IsMirrored()};
}

float Animal::GetLeftExtents(bool ignoreFlip) {
    // The footprint is rebuilt on each call, so the four extents follow a change of state, scale
    // or mirroring without a cache to refresh.
    return character_look::LeftExtent(CurrentFootprint(ignoreFlip));
}
float Animal::GetRightExtents(bool ignoreFlip) {
    return character_look::RightExtent(CurrentFootprint(ignoreFlip));
}
float Animal::GetTopExtents(bool ignoreFlip) {
    return character_look::TopExtent(CurrentFootprint(ignoreFlip));
}
float Animal::GetBottomExtents(bool ignoreFlip) {
    return character_look::BottomExtent(CurrentFootprint(ignoreFlip));
}

engine::Vector3 Animal::GetAxisPosition() {
    return character_look::AxisPosition(*this, GetOffset(), GetRotation(false), GetScale());
}

engine::Vector3 Animal::GetAxisLocalPosition() {
    const engine::Vector2 o = GetOffset();
    return {o.x, o.y, 0};
}

engine::Vector2 Animal::GetAxisOffset() {
    return GetOffset();
}

}  // namespace game
