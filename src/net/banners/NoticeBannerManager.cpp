/*
 * Turns the server's banner list into shared records, fills the picture cache for them and
 * presents those that are due. CheckNoticeBanner requests the list, which comes back through
 * ParseNoticeBanner, then downloads missing pictures, loads the textures and deletes leftovers.
 * ShowNoticeBanner reads the same list, so it needs that pass to have run first. The day on which
 * a banner was hidden is kept in the preferences under the banner's key.
 */
#include "net/banners/NoticeBannerManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "foundation/SubUtil.h"
#include "net/DownloadRounds.h"
#include "net/banners/NetDownloadBanner.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"

namespace vorak {
namespace {

namespace fs = std::filesystem;

std::string HiddenDayKey(const std::string& bannerKey) {
    return "NoticeDay_" + bannerKey;
}

std::string Today() {
    return Format("{0:yyyy-MM-dd}", SubUtil::ConvertUtcToLocal(SubUtil::GetCurrentUnixTime()));
}

// The address's last segment if it ends in an extension, which also keeps it inside the cache folder.
std::string ImageName(const std::string& url) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole text is taken. An
    // address ending in "/img/event.png" gives "event.png", while "event.png?v=2" gives nothing,
    // because "png?v=2" is not all word characters.
    const std::string name = url.substr(url.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return {};
    // The unsigned char parameter matters: std::isalnum is undefined for negative values, which a
    // plain char can hold.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return std::ranges::all_of(name.substr(dot + 1), isWordCharacter) ? name : std::string();
}

NoticeBannerPtr ReadBanner(const Json& entry) {
    const std::string key = ReadText(entry, "key");
    const std::string url = ReadText(entry, "url");
    return std::make_shared<NoticeBannerData>(NoticeBannerData{
        .key = key,
        .url = url,
        .deepLink = ReadText(entry, "deepLink"),
        .startTs = ReadInt(entry, "startTs"),
        .endTs = ReadInt(entry, "endTs"),
        .isHideEndTs = ReadInt(entry, "hideEndTs") == 1,
        .isInvisible = ReadInt(entry, "invisible") == 1,
        .delay = ReadInt(entry, "delay"),
        .imageName = ImageName(url),
        .isShowToday = NoticeBannerManager::LoadShowToday(key),
    });
}

void DeleteUnusedImages() {
    std::error_code ignored;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& file : fs::directory_iterator(NoticeBannerManager::LocalFolderPath(), ignored)) {
        const auto usesFile = [&](const NoticeBannerPtr& banner) {
            return banner->imageName == file.path().filename();
        };
        // Compares with the current list, so when that list is empty no picture is kept.
        if (std::ranges::any_of(NoticeBannerManager::li_NoticeBanner, usesFile)) continue;
        if (fs::remove(file, ignored)) Log::Info("Deleted the banner picture " + file.path().filename().string());
    }
}

}  // namespace

// The delay counts from registration in server time: with a delay of 86400, an account registered
// at 1000000 sees the banner from 1086400 on.
bool NoticeBannerData::IsDue() const {
    return SubUtil::CheckPeriod(startTs, endTs) && isShowToday && !isInvisible &&
           SubUtil::GetServerTime() - PlayerManager::playerData.regDate >= delay;
}

// The old list goes first, so an answer without banners leaves none. Records that a running
// routine still holds stay alive through their shared pointers.
void NoticeBannerManager::ParseNoticeBanner(const Json& answer) {
    li_NoticeBanner.clear();
    if (answer.contains("noticeBanner")) li_NoticeBanner = ReadList(answer, "noticeBanner", ReadBanner);
}

Routine NoticeBannerManager::CheckNoticeBanner() {
    NetNoticeBanner::Request();
    // NetNoticeBanner sets this flag after an error too, so a refused request does not hold up the
    // boot.
    co_await WaitUntil([] { return NetNoticeBanner::isEndRequest; });

    // A copy, because the list can be parsed anew while this routine is suspended in a download,
    // which would invalidate the loop's iterators.
    const std::vector<NoticeBannerPtr> banners = li_NoticeBanner;
    for (const NoticeBannerPtr& banner : banners) {
        if (banner->imageName.empty()) {
            Log::Warning("The address of the banner " + banner->key + " names no picture");
            continue;
        }
        const fs::path file = LocalFolderPath() / banner->imageName;
        if (!fs::exists(file)) {
            co_await DownloadInRounds<NetDownloadBanner>([banner] { NetDownloadBanner::RequestCDN(*banner); });
        }
        // The download's outcome is not looked at here. Loading decides, and a banner whose
        // picture fails stays in the list with a null texture.
        banner->texture = Sprites::LoadFile(file.string());
        if (banner->texture) {
            Log::Info("Loaded the banner picture " + banner->imageName);
        } else {
            Log::Warning("The banner picture " + file.string() + " cannot be read");
        }
    }
    DeleteUnusedImages();
}

Routine NoticeBannerManager::ShowNoticeBanner(Presenter show) {
    // Left set from an earlier showing, this would end the loop after the first banner.
    isClickDeeplink = false;
    const std::vector<NoticeBannerPtr> banners = li_NoticeBanner;
    for (const NoticeBannerPtr& banner : banners) {
        // Checked just before each popup, so a banner whose period ran out while an earlier one
        // was open is skipped.
        if (!banner->IsDue()) continue;
        co_await show(banner);
        if (isClickDeeplink) break;
    }
}

bool NoticeBannerManager::LoadShowToday(const std::string& key) {
    const std::string hiddenOn = Preferences::GetString(HiddenDayKey(key));
    Log::Info(fmt::format("Banner {} was last hidden on \"{}\"", key, hiddenOn));
    // Only today's date hides the banner, so a stored date stops counting at the next local
    // midnight and never needs clearing.
    return hiddenOn != Today();
}

void NoticeBannerManager::SaveShowToday(const std::string& key) {
    Preferences::SetString(HiddenDayKey(key), Today());
    Log::Info(fmt::format("Banner {} is hidden on {}", key, Today()));
}

NoticeBannerPtr NoticeBannerManager::GetNoticeBannerData(std::string_view deepLink) {
    const auto found = std::ranges::find(li_NoticeBanner, deepLink, &NoticeBannerData::deepLink);
    return found == li_NoticeBanner.end() ? nullptr : *found;
}

fs::path NoticeBannerManager::LocalFolderPath() {
    return Paths::Data() / "NoticeBanner";
}

}  // namespace vorak
