/*
 * Checks how NoticeBannerManager turns the server's banner list into cached pictures and a
 * sequence of shown banners. The check routine asks for the list, downloads the pictures that the
 * cache folder lacks and removes files that no banner uses; the show routine passes one due banner
 * after another to a callback. Both run on a component while the test drives the engine until they
 * end. The clock is fixed, so due times can be checked to the second.
 */
#include "engine/scene/Component.h"
#include "net/banners/NoticeBannerManager.h"
#include "platform/Files.h"
#include "platform/WallClock.h"
#include "player/PlayerManager.h"
#include "support/net/WebClientTest.h"

namespace vorak {
namespace {

using testing::ElementsAre;

namespace fs = std::filesystem;

constexpr int kNow = 1'700'000'000;

class Banners : public ScriptedServerTest {
protected:
    Banners() { WallClock::SetUnixTime(kNow); }

    // With start and end both 0 a banner has no time limit and is due at once. Entries in members
    // replace these defaults.
    Json Banner(const std::string& key, const Json& members = Json::object()) const {
        Json banner{{"key", key},     {"url", server.Url("/img/" + key + ".png")},
                    {"deepLink", ""}, {"startTs", 0},
                    {"endTs", 0},     {"hideEndTs", 0},
                    {"invisible", 0}, {"delay", 0}};
        banner.update(members);
        return banner;
    }

    int Downloads(const std::string& path) const {
        return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
    }

    // The keys of the banners that the lobby would show; the link of `followed` is tapped.
    std::vector<std::string> Show(const std::string& followed = "") {
        const auto sequence = runner->StartRoutine(NoticeBannerManager::ShowNoticeBanner([&](const auto& banner) {
            log.Note(banner->key);
            // Written for each banner, so a link followed in an earlier showing does not end this
            // one.
            NoticeBannerManager::isClickDeeplink = banner->key == followed;
            return NextFrame();
        }));
        EXPECT_TRUE(ui.RunUntil([&] { return !sequence.IsRunning(); }));
        return log.Take();
    }

    Component* runner = Node::Create("Boot")->Add<Component>();
    const fs::path cache = NoticeBannerManager::LocalFolderPath();
};

TEST_F(Banners, TheCacheGainsWhatIsMissingAndLosesWhatIsUnused) {
    Files::Write(cache / "kept.png", "old");
    Files::Write(cache / "stale.png", "old");
    server.Serve("/img/new.png", {"picture"});
    // "kept" is in the cache already, "new" and "twin" share one picture, and the address of
    // "nameless" ends in no usable file name. That leaves one download, which makes two requests
    // together with the one for the list.
    Return({{"noticeBanner",
             {Banner("kept"), Banner("new"), Banner("twin", {{"url", server.Url("/img/new.png")}}),
              Banner("nameless", {{"url", server.Url("/img/..")}})}}});
    const RoutineHandle check = runner->StartRoutine(NoticeBannerManager::CheckNoticeBanner());
    ASSERT_TRUE(ui.RunUntil([&] { return !check.IsRunning(); }));

    EXPECT_EQ(Files::Read(cache / "kept.png"), "old");
    EXPECT_EQ(Files::Read(cache / "new.png"), "picture");
    EXPECT_FALSE(fs::exists(cache / "stale.png"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Banners, ThreeFailedDownloadsAskThePlayerAndLeaveNoBrokenFile) {
    server.Serve("/img/a.png", {.body = "not found", .status = 404});
    Return({{"noticeBanner", Json::array({Banner("a")})}});
    const RoutineHandle check = runner->StartRoutine(NoticeBannerManager::CheckNoticeBanner());
    ui.Run(3);
    EXPECT_EQ(Downloads("/img/a.png"), 2);
    ui.WaitFor("PopupYesNo");
    // The third try fails before the player is asked, and the body of the 404 answer must not end
    // up in the cache as a picture.
    EXPECT_EQ(Downloads("/img/a.png"), 3);
    EXPECT_FALSE(fs::exists(cache / "a.png"));

    server.Serve("/img/a.png", {"picture"});
    ui.Tap("PopupYesNo/Yes");
    EXPECT_TRUE(ui.RunUntil([&] { return !check.IsRunning(); }, 1));
    EXPECT_TRUE(fs::exists(cache / "a.png"));
}

TEST_F(Banners, OnlyDueOnesAreShownUntilALinkIsFollowed) {
    PlayerManager::playerData.regDate = kNow - 100;
    NoticeBannerManager::SaveShowToday("hidden");
    // The player registered 100 s ago, so a delay of 101 is not over. An end equal to now still
    // counts, but a start without an end is not shown. After 25 hours (90000 s) "lastSecond" has
    // ended, "hidden" is back, and "delayed" is due at 90100 s.
    const Json answer{{"noticeBanner",
                       {
                           Banner("always"),
                           Banner("lastSecond", {{"startTs", 1}, {"endTs", kNow}}),
                           Banner("noEnd", {{"startTs", 1}}),
                           Banner("hidden"),
                           Banner("onDemand", {{"invisible", 1}, {"deepLink", "NEWUSER_PACKAGE"}}),
                           Banner("delayed", {{"delay", 101}}),
                       }}};
    NoticeBannerManager::ParseNoticeBanner(answer);
    EXPECT_THAT(Show("always"), ElementsAre("always"));
    EXPECT_THAT(Show(), ElementsAre("always", "lastSecond"));
    EXPECT_EQ(NoticeBannerManager::GetNoticeBannerData("NEWUSER_PACKAGE")->key, "onDemand");

    WallClock::Advance(std::chrono::hours(25));
    NoticeBannerManager::ParseNoticeBanner(answer);
    EXPECT_THAT(Show(), ElementsAre("always", "hidden", "delayed"));
}

TEST(BannerLinks, OnlyWebAddressesGoToTheBrowser) {
    EXPECT_TRUE(NoticeBannerData{.deepLink = "https://news.example/a"}.IsWebLink());
    // A web address inside the link is not enough; the link has to begin with one.
    EXPECT_FALSE(NoticeBannerData{.deepLink = "file:///tmp/http://a"}.IsWebLink());
}

}  // namespace
}  // namespace vorak
