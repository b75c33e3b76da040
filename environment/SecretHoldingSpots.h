#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"
#include "world/EnvironmentObject.h"

namespace engine {
class SceneObject;
}

namespace game {

class Animal;
class ClingSpot;
class HangSpot;
class Human;
class IdleSpot;
class Item;
class KeepSpot;
class SitSpot;
class SleepSpot;
class Spirit;

// Something hidden under what an ordinary holding spot holds: `secretObject` shows only while
// the wrapped spot is empty or while the one occupant it follows is being touched, that is while
// the player lifts it away; putting something back on the spot hides it again. Two or more
// occupants hide it, and so does an occupant that no longer exists.
//
// It changes nothing on the wrapped spot: it listens to the spot's add, remove and
// organize-complete events from its creation to its destruction (so also while hidden), and to
// the touch start of each occupant from the occupant's add to its remove. Occupants already on
// the spot at creation are not followed until they leave and come back.
//
// One family member per kind of wrapped spot (SecretSpotOf below); a spot or secret object
// missing at creation leaves it inert for good.
class SecretHoldingSpot : public SpotListenerOf<EnvironmentObject> {
public:
    engine::Ref<engine::SceneObject> secretObject;

    bool IsReady() const { return isReady; }
    // The required references that are not set, by field name.
    virtual std::vector<std::string_view> MissingReferences() const = 0;
    // Shows or hides the secret object by the rule of the family member.
    void RefreshSecretObject();

    // The wrapped spot's events for occupants of one kind (HandleAddChildHuman,
    // HandleRemoveChildHuman, HandleOrganizeChildHumanComplete ...); a member listens to those of
    // the kinds it follows. An add follows the occupant's touch start; a remove stops following
    // it and refreshes, as an organize-complete does.
#define GAME_SECRET_SPOT_HANDLERS(Kind)                         \
    void HandleAddChild##Kind(Kind& occupant, bool animate);    \
    void HandleRemoveChild##Kind(Kind& occupant, bool animate); \
    void HandleOrganizeChild##Kind##Complete(Kind& occupant, bool animate);
    GAME_SECRET_SPOT_HANDLERS(Human)
    GAME_SECRET_SPOT_HANDLERS(Animal)
    GAME_SECRET_SPOT_HANDLERS(Spirit)
    GAME_SECRET_SPOT_HANDLERS(Item)
#undef GAME_SECRET_SPOT_HANDLERS
    // An occupant's touch start: its touched flag is set already.
    template <class T>
    void HandleOccupantTouchStart(T& /*occupant*/) {
        RefreshSecretObject();
    }

    void AwakeHook() override;
    void DestroyHook() override;

protected:
    virtual bool HasSpot() const = 0;
    // Whether the rule shows the secret object for what the wrapped spot holds now.
    virtual bool ShowsSecret() const = 0;
    virtual void ListenToSpot() = 0;
    // Stops following the touch start of every current occupant.
    virtual void ReleaseOccupantTouchEvents() = 0;

    // Starts or stops following an occupant's touch start.
    template <class T>
    void Follow(T& occupant);
    template <class T>
    void Unfollow(T& occupant);
    template <class T>
    void UnfollowIf(T* occupant) {
        if (occupant) Unfollow(*occupant);
    }
    template <class T>
    void UnfollowEach(const std::vector<engine::Ref<T>>& occupants) {
        for (const engine::Ref<T>& r : occupants) UnfollowIf(r.Get());
    }

private:
    bool isReady = false;
};

// The family member that wraps a spot of kind `Spot`; `Self` names the field that holds it
// through `Self::Wrapped(self)` and its name through `Self::kSpotField`.
template <class Spot, class Self>
class SecretSpotOf : public SecretHoldingSpot {
public:
    std::vector<std::string_view> MissingReferences() const override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    Spot* WrappedSpot() const;
    bool HasSpot() const override { return WrappedSpot() != nullptr; }
    bool ShowsSecret() const override;
    void ListenToSpot() override;
    void ReleaseOccupantTouchEvents() override;
};

// A family member: the class `Member` wrapping a `Spot` held in its field `field`.
#define GAME_SECRET_SPOT_MEMBER(Member, Spot, field)                   \
    class Member : public SecretSpotOf<Spot, Member> {                 \
    public:                                                            \
        static constexpr std::string_view kSpotField = #field;         \
        static auto& Wrapped(auto& self) { return self.field; }        \
        engine::Ref<Spot> field;                                       \
        std::string_view TypeName() const override { return #Member; } \
    };

// Hides something under an idle spot's humans, animals, spirits and items.
GAME_SECRET_SPOT_MEMBER(SecretIdleSpot, IdleSpot, idleSpot)
// Under a seat: follows its human, or its animal while it holds no human.
GAME_SECRET_SPOT_MEMBER(SecretSitSpot, SitSpot, sitSpot)
// Under a bed place: as under a seat.
GAME_SECRET_SPOT_MEMBER(SecretSleepSpot, SleepSpot, sleepSpot)
// Under a perch: follows its animal.
GAME_SECRET_SPOT_MEMBER(SecretClingSpot, ClingSpot, clingSpot)
// Behind what hangs on a hook.
GAME_SECRET_SPOT_MEMBER(SecretHangSpot, HangSpot, hangSpot)
// Under what is kept on a surface.
GAME_SECRET_SPOT_MEMBER(SecretKeepSpot, KeepSpot, keepSpot)
#undef GAME_SECRET_SPOT_MEMBER

}  // namespace game
