#pragma once

// What the two altars' tests share: the furniture fixture with the book's notices counted, the
// analytics recorded, and items of a chosen kind standing still where they are made.

#include <memory>
#include <string>
#include <string_view>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/IdentityRecords.h"
#include "tests/fixed-objects/FurnitureFixture.h"

namespace altarstest {

struct BookNotices : engine::Behaviour {
    int heard = 0;
    void OnNotice() { heard++; }
    std::string_view TypeName() const override { return "BookNotices"; }
};

class AltarTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        notices = &Child("Notices", *root).AddComponent<BookNotices>();
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, notices, &BookNotices::OnNotice);
        Clips({"Summon", "SummonComplete", "PutMarble", "Action", "EntryAction", "Loop", "Arrive", "Leave"}, 0.2f);
        // An altar's animator: "idle", and the named states each lasting a second, back to idle.
        engine::AnimatorController c;
        c.name = "test/altar";
        engine::AnimatorController::Layer layer;
        layer.states.push_back({"idle", 1, 1, true, ""});
        for (const char* s : {"summon", "open", "close"}) layer.states.push_back({s, 1, 1, false, "idle"});
        c.layers.push_back(layer);
        engine::AnimatorController::Register("test/altar", c);
    }

    // A still item of the kind, that every spot takes.
    template <class T = game::Item>
    T& MakeKind(engine::Vector3 at, const game::ItemData& kind, const char* name = "Material") {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.gravityScale = 0;
        T& item = Allowed(MakeDraggable<T>(Objects(), setup, name));
        item.data.typeId = kind.typeId;
        item.data.subtypeId = kind.subtypeId;
        item.data.subtype2Id = kind.subtype2Id;
        item.data.prefabId = kind.prefabId;
        return item;
    }

    static bool DiscoveryPending() { return engine::Tweens::IsTweening(engine::TweenId("delayed-discovery")); }

    engine::RecordingAnalytics* analytics = nullptr;
    BookNotices* notices = nullptr;
};

}  // namespace altarstest
