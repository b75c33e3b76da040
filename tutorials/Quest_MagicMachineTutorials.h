#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/PointerQuest.h"

namespace game {

class HangSpot;
class Item;
class ItemListSpot;
class KeepSpot;

// What the machine lessons share: the hand and its ring hidden until a start shows them and
// whenever the lesson stops, and the one way a lesson ends.
class MachineLessonQuest : public PointerQuest {
public:
    void InitQuest() override;
    void OnQuestStopped() override;

    std::string_view TypeName() const override { return "MachineLessonQuest"; }

protected:
    // A start's common opening: false for a completed record; else the first activation (once per
    // object) and the hand and the ring shown.
    bool BeginLesson();
    // The record completed ("Quest_Completed" the first time), the hand and the ring hidden,
    // and UpdateQuest raised, on which the lesson's object removes itself.
    void FinishLesson();
};

// A lesson of one drag: the hand drags a tutor item onto a machine's holding spot, again and
// again, until the spot has finished taking an item (any item counts, not only the tutor's).
// Its steps (saved Progress): 0 put an item into the spot, 1 done. No screen freeze, and the
// machine is neither locked nor unlocked: the quest only listens to its spot.
class DragToSpotQuest : public MachineLessonQuest {
public:
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    // The spot has placed an item: the lesson is done.
    void OnSpotOrganizeChildItemComplete(Item& item, bool animate);

    std::string_view TypeName() const override { return "DragToSpotQuest"; }

protected:
    virtual Item* TutorItem() const = 0;
    virtual ItemListSpot* Spot() const = 0;
    // The hand's facing when it jumps back to the tutor item.
    virtual engine::Vector3 RepointFacing() const = 0;

private:
    void ListenToSpot(bool listen);
    engine::Vector2 SpotTarget() const;
};

// The magic altar's lesson: a sky marble into the altar's keep spot.
class Quest_MagicAltarTutorial : public DragToSpotQuest {
public:
    engine::Ref<Item> marble;
    engine::Ref<KeepSpot> marbleKeepSpot;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_MagicAltarTutorial"; }

protected:
    Item* TutorItem() const override;
    ItemListSpot* Spot() const override;
    engine::Vector3 RepointFacing() const override { return {-1, 1, 1}; }
};

// The magic cabinet's lesson: a jigsaw key onto the cabinet's hook.
class Quest_MagicCabinetTutorial : public DragToSpotQuest {
public:
    engine::Ref<Item> jigsawKey;
    engine::Ref<HangSpot> jigsawHangSpot;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_MagicCabinetTutorial"; }

protected:
    Item* TutorItem() const override;
    ItemListSpot* Spot() const override;
    engine::Vector3 RepointFacing() const override { return {1, 1, 1}; }
};

}  // namespace game
