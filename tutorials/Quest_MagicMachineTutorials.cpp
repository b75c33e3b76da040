/*
 * Holds the shared start and end of the machine lessons, and the drag lesson built on them.
 * RunQuest repeats a drag demonstration while the saved progress is 0, and the spot's event, not
 * the routine, raises that progress. The altar and cabinet classes only supply the item and the
 * spot through virtual calls.
 */
#include "tutorials/Quest_MagicMachineTutorials.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/Transform.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"

namespace game {

void MachineLessonQuest::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
}

void MachineLessonQuest::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
}

bool MachineLessonQuest::BeginLesson() {
    if (Record().IsCompleted) return false;
    // A restart on the same object skips activation but still shows the hand and ring, which
    // OnQuestStopped had hidden.
    if (!hasStarted) {
        Activate();
        hasStarted = true;
    }
    ShowPointer(true);
    ShowRing(true);
    return true;
}

void MachineLessonQuest::FinishLesson() {
    MarkCompleted();
    ShowPointer(false);
    ShowRing(false);
    // Raised last, when the record is already completed, because listeners act on that state and
    // the quest's object may be removed in response.
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

void DragToSpotQuest::OnQuestStopped() {
    MachineLessonQuest::OnQuestStopped();
    // A routine stopped in mid-lesson never reaches its own ListenToSpot(false), so the handler is
    // taken off here.
    ListenToSpot(false);
}

void DragToSpotQuest::OnSpotOrganizeChildItemComplete(Item& /*item*/, bool /*animate*/) {
    // This ends the loop in RunQuest, which tests the progress again after its current drag step
    // returns.
    RaiseProgress(0);
}

void DragToSpotQuest::ListenToSpot(bool listen) {
    ItemListSpot* spot = Spot();
    if (!spot) return;
    if (listen)
        spot->OnOrganizeChildItemComplete.Add(this, &DragToSpotQuest::OnSpotOrganizeChildItemComplete);
    else
        spot->OnOrganizeChildItemComplete.Remove(this, &DragToSpotQuest::OnSpotOrganizeChildItemComplete);
}

engine::Vector2 DragToSpotQuest::SpotTarget() const {
    ItemListSpot* spot = Spot();
    engine::Transform* parent = spot ? spot->GetChildParent() : nullptr;
    // Without a spot or a parent for its items, the drag aims at (0, 0).
    if (!parent) return {};
    const engine::Vector3 p = parent->GetPosition();
    return {p.x, p.y};
}

engine::Routine DragToSpotQuest::RunQuest() {
    if (!BeginLesson()) co_return;
    co_await engine::Seconds(1);

    // A record saved at progress 1 but not completed skips the drag and goes straight to
    // FinishLesson.
    if (Record().Progress == 0) {
        DragDemo demo;
        demo.facing = RepointFacing();
        ListenToSpot(true);
        while (Record().Progress == 0) {
            Item* item = TutorItem();
            if (item) FollowRing(*item);
            // The target is passed as a function, so it can be read from the spot when needed
            // instead of being fixed at the start of the step.
            co_await DragDemoStep(demo, engine::Ref<DraggableObject>(item), [this] { return SpotTarget(); });
        }
        EndPointing();
        ListenToSpot(false);
    }
    FinishLesson();
}

void Quest_MagicAltarTutorial::VisitFields(engine::FieldVisitor& v) {
    DragToSpotQuest::VisitFields(v);
    engine::Visit(v, "marble", marble);
    engine::Visit(v, "marbleKeepSpot", marbleKeepSpot);
}

Item* Quest_MagicAltarTutorial::TutorItem() const {
    return marble.Get();
}

ItemListSpot* Quest_MagicAltarTutorial::Spot() const {
    return marbleKeepSpot.Get();
}

void Quest_MagicCabinetTutorial::VisitFields(engine::FieldVisitor& v) {
    DragToSpotQuest::VisitFields(v);
    engine::Visit(v, "jigsawKey", jigsawKey);
    engine::Visit(v, "jigsawHangSpot", jigsawHangSpot);
}

Item* Quest_MagicCabinetTutorial::TutorItem() const {
    return jigsawKey.Get();
}

ItemListSpot* Quest_MagicCabinetTutorial::Spot() const {
    return jigsawHangSpot.Get();
}

}  // namespace game
