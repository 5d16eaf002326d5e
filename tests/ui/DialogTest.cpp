/*
 * Opens the popups the way the game does, answers them by taps and the Back key, and looks at what
 * follows: callbacks, sounds, the pace of time and the popups left open. Each popup is a single
 * instance that is shown again and again, so several tests check that nothing of an earlier
 * showing carries over into the next.
 */
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "player/GoodsManager.h"
#include "support/ui/TestUi.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupProductBuy.h"
#include "ui/popups/PopupRefill.h"
#include "ui/popups/PopupSuspend.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PopupCheck, CallsBackOnceHoweverItClosesAndMayReopenFromThere) {
    TestUi ui;
    std::string calls;
    // Back closes the first box and runs its callback, which opens the same box again from within.
    // The second callback has to survive the end of the first, so that AllHide can still run it:
    // "1", then "2".
    PopupCheck::Instance().Show("first", false, [&] {
        PopupCheck::Instance().ShowNetworkRetry("second", [&] { calls += "2"; });
        calls += "1";
    });
    EXPECT_FALSE(ui.Shown("Ribbon") || ui.Shown("warningIcon"));

    ui.PressKey(Key::Back);
    EXPECT_EQ(ui.TextOf("lb_desc"), "second");
    EXPECT_EQ(ui.TextOf("Close"), LanguageCsv::GetString("RETRY"));
    EXPECT_TRUE(ui.Shown("Ribbon") && ui.Shown("warningIcon"));
    PopupManager::Instance().AllHide();
    EXPECT_EQ(calls, "12");
}

TEST(PopupYesNo, OnlyItsButtonsAnswer) {
    TestUi ui;
    std::string answers;
    const PopupYesNo::Option option{
        .yes_buttonSound = "snd_id_confirm", .del_Yes = [&] { answers += "y"; }, .del_No = [&] { answers += "n"; }};
    for (const char* button : {"Yes", "No"}) {
        PopupYesNo::Instance().Show(option);
        ui.Tap(button);
    }
    PopupYesNo::Instance().Show(option);
    // Back gives no answer and makes no sound, so the answers stay "yn" and the sounds are those
    // of the two taps. No has no sound of its own here and plays snd_touch.
    ui.PressKey(Key::Back);
    EXPECT_EQ(answers, "yn");
    EXPECT_THAT(ui.TakeSounds(), ElementsAre("snd_id_confirm", "snd_touch"));

    PopupYesNo::Instance().Show_NetworkFail({});
    ui.PressKey(Key::Back);
    // In the box about a failed network, No quits the game.
    ui.Tap("No");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST(PopupYesNo, TheGiveUpQuestionHoldsTheBattleStill) {
    TestUi ui;
    // The same call behaves differently by its text. The give-up question stops time and stands at
    // full size at once, while the other text below starts at scale 0.
    PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("GIVE_UP_DESC"), {});
    EXPECT_EQ(Time::scale, 0);
    EXPECT_EQ(ui.Shown("AnimBG")->Scale().x, 1);
    ui.Tap("No");
    EXPECT_EQ(Time::scale, 1);

    PopupYesNo::Instance().Show_OkCancelAlarm("another", {});
    EXPECT_EQ(ui.Shown("AnimBG")->Scale().x, 0);
}

TEST(PopupSuspend, RestoresThePaceFromBeforeItsFirstOpening) {
    TestUi ui;
    for (const float pace : {2.f, 0.f}) {
        Time::scale = pace;
        PopupSuspend::Instance().Show();
        // The second showing finds time already stopped. If it noted that 0 as the pace to
        // restore, Close would not bring back 2.
        PopupSuspend::Instance().Show();
        EXPECT_EQ(Time::scale, 0);
        ui.Tap("Close");
        EXPECT_EQ(Time::scale, pace);
    }
}

TEST(PopupRefill, TheBalanceAtTheTapDecides) {
    TestUi ui;
    for (const int balance : {30, 29}) {
        bool isPaid = false;
        GoodsManager::dic_Goods[Goods::Ruby] = 100;
        PopupRefill::Instance().Show(30, "offer", [&] { isPaid = true; });
        // The balance was 100 when the offer opened and changes before the tap. Exactly 30 pays
        // and closes the offer; with 29 nothing is paid, and the box about missing rubies is the
        // one popup left.
        GoodsManager::dic_Goods[Goods::Ruby] = balance;
        ui.Tap("Ruby");
        EXPECT_EQ(isPaid, balance == 30);
        EXPECT_EQ(ui.OpenPopups().size(), isPaid ? 0 : 1);
    }
    EXPECT_EQ(ui.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("LACK_RUBY"));
}

TEST(PopupRefill, ShowsTheAdvertisementAndTheBalanceOnlyWhenAsked) {
    TestUi ui;
    bool isWatched = false;
    GoodsManager::dic_Goods[Goods::Ruby] = 120;
    PopupRefill::Instance().Show_Ingame(30, "offer", {}, [&] { isWatched = true; });
    EXPECT_THAT(ui.Shown("tx_HaveRuby")->As<Text>()->GetText(), testing::EndsWith(" : <sprite name=icon_goods_1> 120"));
    ui.Tap("Ad");
    EXPECT_TRUE(isWatched);

    // No callback for an advertisement this time, so the button shown a moment ago has to be gone.
    PopupRefill::Instance().Show(30, "offer", {});
    EXPECT_FALSE(ui.Shown("Ad") || ui.Shown("tx_HaveRuby"));
}

TEST(PopupProductBuy, OnlyTheBuyButtonBuys) {
    TestUi ui;
    int purchases = 0;
    // Both buttons close the popup, but only the second adds a purchase. Close goes first, so its
    // callback must not linger and be counted with the next.
    for (const char* button : {"Close", "Buy"}) {
        PopupProductBuy::Instance().Show(Goods::Gold, 500, "offer", [&] { ++purchases; });
        ui.Tap(button);
        EXPECT_THAT(ui.OpenPopups(), IsEmpty());
    }
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace vorak
