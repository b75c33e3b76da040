/*
 * Runs ResultPopup and Popup through a small scene and checks when a listener is answered, when it
 * is dropped and when a popup counts as open. The fixture builds a gate, inactive at first, with a
 * close item below it, and a separate caller that subscribes to the gate's OnComplete. Ask
 * subscribes and opens; a test then clicks the close item, raises an answer or closes the gate
 * another way, and reads what the caller heard. Closing empties the listener list, so a
 * subscription lasts for one opening and has to be made again for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "ui/Popup.h"

using engine::SceneObject;

namespace {

// Answers the gate's question and notes what it heard, and whether the popup was still open.
struct Caller : engine::Behaviour {
    std::vector<std::string> heard;
    engine::Ref<game::ResultPopup> popup;
    bool unsubscribeOnAnswer = true;
    void OnResult(bool result) {
        // Unsubscribes from inside the event's own raise, so the listener list changes while it is
        // being raised.
        if (unsubscribeOnAnswer) popup->OnComplete.Remove(this, &Caller::OnResult);
        // The open state is read during the call, so an answer of no that comes before closing is
        // stored as "no open", and one that came after it would read "no closed".
        heard.push_back(std::string(result ? "yes" : "no") + (popup->IsActivate() ? " open" : " closed"));
    }
};

class PopupTest : public testing::Test {
public:
    engine::Engine eng;
    engine::LogCapture log;
    SceneObject* holder = nullptr;
    game::ResultPopup* gate = nullptr;
    engine::TouchItem* close = nullptr;
    Caller* caller = nullptr;

    void SetUp() override {
        holder = &SceneObject::Create("Popups");
        SceneObject& o = SceneObject::Create("Gate", &holder->GetTransform());
        // Made inactive before the popup is added, so closeUiItem is already set when the popup
        // first opens.
        o.SetActive(false);
        close = &SceneObject::Create("Close", &o.GetTransform()).AddComponent<engine::TouchItem>();
        gate = &o.AddComponent<game::ResultPopup>();
        gate->closeUiItem = close;
        caller = &SceneObject::Create("Caller").AddComponent<Caller>();
        caller->popup = gate;
    }
    // Each call adds one more copy of the handler, so a test that has subscribed already ends up
    // with two.
    void Ask() {
        gate->OnComplete.Add(caller, &Caller::OnResult);
        gate->SetActivate(true);
    }
};

TEST_F(PopupTest, CloseItemAnswersNoBeforeThePopupCloses) {
    Ask();
    close->OnClick.Raise();
    EXPECT_EQ(caller->heard, std::vector<std::string>{"no open"});
    EXPECT_FALSE(gate->IsActivate());

    // Subscribed after the answer: hears nothing more.
    gate->OnComplete.Add(caller, &Caller::OnResult);
    gate->SetActivate(true);
    // Closing directly gives no answer, so the one entry from the first opening stays the only
    // one.
    gate->SetActivate(false);
    close->OnClick.Raise();  // a closed popup's item is unbound
    EXPECT_EQ(caller->heard.size(), 1u);
}

TEST_F(PopupTest, EveryWayOfClosingDropsTheListenersSilently) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer, so each takes the fixture as
        // an argument. They reach it through the base class, which is why the fixture's members
        // are public.
        void (*closeIt)(PopupTest&);
    };
    const Case cases[] = {
        {"SetActivate(false)", [](PopupTest& t) { t.gate->SetActivate(false); }},
        {"object deactivated", [](PopupTest& t) { t.gate->GetSceneObject().SetActive(false); }},
        {"parent deactivated", [](PopupTest& t) { t.holder->SetActive(false); }},
        {"component disabled", [](PopupTest& t) { t.gate->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the parent inactive or the component disabled; both are
        // restored, or Ask could not open the gate properly.
        holder->SetActive(true);
        gate->SetEnabled(true);
        Ask();
        c.closeIt(*this);
        EXPECT_FALSE(gate->OnComplete.HasListeners());
        // Raised by hand on the emptied list, it reaches nobody. Nothing heard at all also shows
        // that the closing itself gave no answer.
        gate->RaiseOnComplete(true);
        EXPECT_TRUE(caller->heard.empty());
    }
}

TEST_F(PopupTest, HandlerSubscribedTwiceRunsTwice) {
    gate->OnComplete.Add(caller, &Caller::OnResult);
    // Adds a second copy of the same handler: duplicates are kept, and one raise runs both
    // although the first run changes the list.
    Ask();
    gate->RaiseOnComplete(true);
    EXPECT_EQ(caller->heard, (std::vector<std::string>{"yes open", "yes open"}));
    EXPECT_FALSE(gate->OnComplete.HasListeners());  // each run took one copy out
}

TEST_F(PopupTest, OpeningAnOpenPopupKeepsItOpenAndOnlyKillsItsObjectTweens) {
    Ask();
    // Two ids are in play: the scene object's number, and a text made from the component's id and
    // a suffix. Opening again kills what runs under the first and leaves the second alone.
    const int objectId = gate->GetSceneObject().GetInstanceID();
    engine::Tweens::DelayedCall(1, [] {}).SetId(objectId);
    engine::Tweens::DelayedCall(1, [] {}).SetId(
        engine::TweenId::Text(gate->GetInstanceID(), "_delayed-call"));
    gate->SetActivate(true);
    EXPECT_TRUE(gate->IsActivate());
    EXPECT_TRUE(gate->OnComplete.HasListeners());
    EXPECT_FALSE(engine::Tweens::IsTweening(objectId));
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId::Text(gate->GetInstanceID(), "_delayed-call")));
}

TEST_F(PopupTest, PlainPopupClosesOnItsCloseItemAndReportsItsOwnFlag) {
    SceneObject& o = SceneObject::Create("Info", &holder->GetTransform());
    auto& item = SceneObject::Create("Close", &o.GetTransform()).AddComponent<engine::TouchItem>();
    o.SetActive(false);
    auto& info = o.AddComponent<game::Popup>();
    info.closeUiItem = &item;
    info.SetActivate(true);
    holder->SetActive(false);
    EXPECT_TRUE(info.IsActivate());  // its own flag, whatever its parent does
    holder->SetActive(true);
    item.OnClick.Raise();
    EXPECT_FALSE(info.IsActivate());
    // Closing also unbinds the popup from its item, so a click on a closed popup's item reaches
    // nothing.
    EXPECT_FALSE(item.OnClick.HasListeners());
}

TEST_F(PopupTest, PopupWithoutACloseItemStillOpensAndCloses) {
    auto& plain = SceneObject::Create("Cover").AddComponent<game::Popup>();
    // This object is active from the start, so closing is tried before any opening. closeUiItem
    // stays null throughout, and both steps have to cope with that.
    plain.SetActivate(false);
    EXPECT_FALSE(plain.IsActivate());
    plain.SetActivate(true);
    EXPECT_TRUE(plain.IsActivate());
    EXPECT_EQ(plain.CloseUiItem(), nullptr);
}

}  // namespace
