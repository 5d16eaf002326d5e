/*
 * Drives AdManager through the desktop's popups and checks when an advertisement is rewarded,
 * refused or loaded again. The flags of `Desktop::advertisements` make it fail on demand, and the
 * reward callback counts into `rewards`. `Watch` plays one advertisement from request to message
 * and leaves no popup open, so that calls can follow each other.
 */
#include "services/AdManager.h"

#include "platform/WallClock.h"
#include "platform/mobile/Mobile.h"
#include "services/desktop/DesktopScreens.h"
#include "support/ui/TestUi.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

class AdManagerTest : public testing::Test {
protected:
    AdManagerTest() {
        WallClock::SetUnixTime(1'700'000'000);
        DesktopScreens::Instance();
    }

    // Asks for an advertisement and closes it after that long. Gives the message that follows, if any.
    std::string Watch(const std::string& position, float seconds = PopupAdCard::kSeconds) {
        AdManager::Instance().Init();
        AdManager::Instance().PlayAd(position, AdManager::State::Rewarded, [this] { ++rewards; });
        ui.Run(seconds);
        // No card is up when the advertisement was refused or failed to display, and then there is
        // nothing to close.
        if (ui.Shown("PopupAdCard")) ui.Tap("PopupAdCard/Close");
        ui.Step(2);
        std::string message;
        if (ui.Shown("PopupCheck")) {
            message = ui.TextOf("PopupCheck/lb_desc");
            ui.PressKey(Key::Back);
        }
        EXPECT_THAT(TestUi::OpenPopups(), testing::IsEmpty());
        return message;
    }

    TestUi ui;
    int rewards = 0;
};

TEST_F(AdManagerTest, OnlyAnAdvertisementWatchedToItsEndIsRewarded) {
    EXPECT_EQ(Watch("StageRetry", 1), LanguageCsv::GetString("ERROR_AD_REWARD_SKIP"));
    Desktop::advertisements.failsToDisplay = true;
    EXPECT_EQ(Watch("StageRetry"), LanguageCsv::GetString("ERROR_AD_NOT_READY"));
    EXPECT_EQ(rewards, 0);

    Desktop::advertisements.failsToDisplay = false;
    EXPECT_EQ(Watch("StageRetry"), "");
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, ALimitedPositionStartsAgainOnTheNextDay) {
    // Read from the table, so the test follows a changed limit. With a limit of 3 the count ends
    // at 5: three views, one at the other position and one on the next day; the refused view adds
    // none.
    const int limit = GlobalCsv::GetInt("AD_DAILY_LIMIT_STAMINA");
    for (int view = 0; view < limit; ++view) Watch("StaminaRefill");
    EXPECT_EQ(Watch("StaminaRefill"), LanguageCsv::GetString("ERROR_AD_NOT_READY"));
    EXPECT_EQ(Watch("TowerAddGoldKey"), "");
    WallClock::Advance(std::chrono::hours(24));
    EXPECT_EQ(Watch("StaminaRefill"), "");
    EXPECT_EQ(rewards, limit + 2);
}

TEST_F(AdManagerTest, FailedLoadsAreTriedAgainAfterAGrowingPause) {
    Desktop::advertisements.failsToLoad = true;
    AdManager::Instance().Init();
    // The two units share the count of failures: the interstitial waits 2 s, fails again, and then waits 8 s.
    ui.Run(3);
    Desktop::advertisements.failsToLoad = false;
    // Now at 9.5 s. The second load failed at 2 s, so the third is due at 10 s, which the last
    // second passes.
    ui.Run(6.5f);
    EXPECT_FALSE(AdManager::Instance().isReadyInterstitial());
    ui.Run(1);
    EXPECT_TRUE(AdManager::Instance().isReadyInterstitial());
}

}  // namespace
}  // namespace vorak
