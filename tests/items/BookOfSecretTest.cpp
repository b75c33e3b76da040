// The book of secrets on the test's own clock: three payments a day, nothing more the same day,
// paid again after midnight, whether or not the book goes away while it pays.
#include <gtest/gtest.h>

#include "SampleItemRun.h"
#include "app/PoolExtensions.h"
#include "engine/content/Assets.h"
#include "game-data/GameData_Money.h"
#include "items/Item_BookOfSecret.h"

namespace itemtest {
namespace {

using game::CurrencyType;
using game::item_BookOfSecret;

int Stars() {
    return game::GameMoney::Amount(CurrencyType::Star);
}

TEST(BookOfSecretTest, PaysThreeTimesOnceADayAndAgainAfterMidnight) {
    SampleItemRun run;
    item_BookOfSecret& book = run.Object<item_BookOfSecret>("StarBook");
    run.BringIntoView(book);
    book.reward.value = {5, 5};
    const int start = Stars();
    run.Tap(book, 0.1f);
    ASSERT_TRUE(book.IsBookOpened());
    EXPECT_TRUE(book.IsRevealing());
    // Nothing during the book's one-second delay, then 5 at 0.2, 0.4 and 0.6 s after it.
    run.Advance(1.0f);
    EXPECT_EQ(Stars(), start);
    EXPECT_TRUE(game::GameData::IsTimeReached(book.reward.timeKey));
    run.Advance(0.2f);
    EXPECT_EQ(Stars(), start + 5);
    EXPECT_FALSE(game::GameData::IsTimeReached(book.reward.timeKey))
        << "the day is used up with the first payment";
    run.Advance(0.2f);
    EXPECT_EQ(Stars(), start + 10);
    run.Advance(0.2f);
    EXPECT_EQ(Stars(), start + 15);
    run.Advance(1.0f);

    // Closed and opened again the same day: the book opens and gives nothing.
    run.Tap(book);
    EXPECT_FALSE(book.IsBookOpened());
    run.Tap(book);
    EXPECT_TRUE(book.IsBookOpened());
    EXPECT_FALSE(book.IsRevealing());
    run.Advance(2.0f);
    EXPECT_EQ(Stars(), start + 15);

    // Just before midnight still nothing; after it, three payments again.
    run.Tap(book);
    run.clock->Advance(12 * 3600 - 60);
    run.Tap(book);
    run.Advance(2.0f);
    EXPECT_EQ(Stars(), start + 15);
    run.Tap(book);
    run.clock->Advance(120);
    run.Tap(book);
    run.Advance(2.0f);
    EXPECT_EQ(Stars(), start + 30);
}

// Closing the book during its delay gives nothing and sets nothing: the day's reward is still
// there for the next opening.
TEST(BookOfSecretTest, AnAbandonedRevealDoesNotUseUpTheDay) {
    SampleItemRun run;
    item_BookOfSecret& book = run.Object<item_BookOfSecret>("StarBook");
    book.reward.value = {2, 2};
    const int start = Stars();
    book.SetBookState(true, true);
    run.Advance(0.5f);
    book.currentState = game::ItemState::Keep;
    book.CloseBook();
    EXPECT_FALSE(book.IsBookOpened()) << "a change of state closes a revealing book";
    run.Advance(2.0f);
    EXPECT_EQ(Stars(), start);
    EXPECT_TRUE(game::GameData::IsTimeReached(book.reward.timeKey));

    book.currentState = game::ItemState::Idle;
    book.SetBookState(true, true);
    run.Advance(2.0f);
    EXPECT_EQ(Stars(), start + 6);
}

// A day pays its three payments, never more and never fewer, whenever the book is taken out of
// the world: a book removed before its payments pays nothing and leaves the day to a new copy;
// one removed during or after them pays all three, and a new copy pays again only the next day.
TEST(BookOfSecretTest, ARemovedBookPaysTheDayExactlyOnceWithANewCopy) {
    struct Row {
        const char* name;
        float removedAfter;  // seconds after opening; the delay is 1 s, then payments 0.2 s apart
        int paidByTheBook;
        int paidByACopyTheSameDay;
    };
    const Row rows[] = {
        {"removed before its payments", 0.5f, 0, 6},
        {"removed during its payments", 1.3f, 6, 0},
        {"removed after its payments", 2.0f, 6, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SampleItemRun run;
        item_BookOfSecret& book = run.Object<item_BookOfSecret>("StarBook");
        ASSERT_EQ(book.reward.times, 3);
        book.reward.value = {2, 2};
        const int start = Stars();
        const engine::Vector3 shelf = book.GetTransform().GetPosition();
        book.SetBookState(true, true);
        run.Advance(r.removedAfter);
        book.Remove();
        run.Advance(3.0f);
        EXPECT_EQ(Stars(), start + r.paidByTheBook);

        // A new copy of the same book, opened the same day and then after midnight.
        engine::SceneObject* made =
            game::PoolExtensions::Spawn(engine::Assets::GetTemplate("Book_BookReward_Star_01"),
                                        run.Starter().DraggableObjectParent(), shelf, engine::Quaternion{});
        ASSERT_NE(made, nullptr);
        item_BookOfSecret& copy = *made->GetComponent<item_BookOfSecret>();
        copy.reward.value = {2, 2};
        run.Advance(1.0f);
        copy.SetBookState(true, true);
        run.Advance(2.0f);
        EXPECT_EQ(Stars(), start + r.paidByTheBook + r.paidByACopyTheSameDay);
        copy.SetBookState(false, true);
        run.clock->Advance(12 * 3600);
        copy.SetBookState(true, true);
        run.Advance(2.0f);
        EXPECT_EQ(Stars(), start + r.paidByTheBook + r.paidByACopyTheSameDay + 6);
    }
}

// A day's payments past the bound (each a delayed call of its own) are held to it, with one log
// line: a book asking for a thousand pays a hundred, and nothing more comes later.
TEST(BookOfSecretTest, PaymentsPastTheBoundAreHeldToItAndSaidOnce) {
    SampleItemRun run;
    item_BookOfSecret& book = run.Object<item_BookOfSecret>("StarBook");
    book.reward.value = {1, 1};
    book.reward.times = 1000;
    const int start = Stars();
    engine::LogCapture log;
    book.SetBookState(true, true);
    run.Advance(1.0f + 100 * 0.2f + 0.5f);
    EXPECT_EQ(Stars(), start + 100);
    run.Advance(200.0f);
    EXPECT_EQ(Stars(), start + 100);
    EXPECT_EQ(log.Count("\"StarBook\" reward.times is 1000; it must be 0 to 100; using 100"), 1)
        << Joined(log);
}

// The sticker book reveals its sticker once, recorded in the store; a sticker already found is
// not revealed again.
TEST(BookOfSecretTest, TheStickerBookRevealsItsStickerOnce) {
    SampleItemRun run;
    item_BookOfSecret& book = run.Object<item_BookOfSecret>("StickerBook");
    auto& sticker = game::GameData::StickerCollections.at(0).Stickers.at(0);
    ASSERT_FALSE(sticker.IsDiscovered);
    book.SetBookState(true, true);
    run.Advance(1.1f);
    EXPECT_TRUE(sticker.IsDiscovered);
    book.SetBookState(false, true);
    book.SetBookState(true, true);
    EXPECT_FALSE(book.IsRevealing());

    // A sticker the book does not hold is named in the log.
    engine::LogCapture log;
    book.stickerData.stickerId = 999;
    book.SetBookState(false, true);
    book.SetBookState(true, true);
    EXPECT_FALSE(book.IsRevealing());
    EXPECT_EQ(log.Count("\"StickerBook\" stickerData names sticker 999"), 1) << Joined(log);
}

}  // namespace
}  // namespace itemtest
