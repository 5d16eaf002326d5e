// The announcement pictures that the server publishes: their list, their cache, and which of them are due.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Routine.h"
#include "platform/Json.h"

namespace vorak {

struct Sprite;

struct NoticeBannerData {
    // Whether the link is an address for the browser. Any other link names a place in the game.
    bool IsWebLink() const { return deepLink.starts_with("http://") || deepLink.starts_with("https://"); }
    bool IsDue() const;

    std::string key;
    std::string url;
    std::string deepLink;
    // The showing period, both ends included; two zeros for always.
    int startTs = 0;
    int endTs = 0;
    bool isHideEndTs = false;
    // Shown only on demand, by its link.
    bool isInvisible = false;
    // Seconds after the account's registration before it is shown.
    int delay = 0;
    // Its file in the cache; empty when the address names none.
    std::string imageName;
    // Null when the picture could not be had.
    const Sprite* texture = nullptr;
    bool isShowToday = true;
};
using NoticeBannerPtr = std::shared_ptr<NoticeBannerData>;

class NoticeBannerManager {
public:
    // Opens the banner's popup, and gives the wait for its closing.
    using Presenter = std::function<Wait(const NoticeBannerPtr&)>;

    static void ParseNoticeBanner(const Json& answer);

    // For the boot: fetches the list and the missing pictures, and deletes those that no banner uses any more.
    static Routine CheckNoticeBanner();
    // For the lobby's start: shows the due banners one by one, until the player follows a link.
    static Routine ShowNoticeBanner(Presenter show);

    // False when the player has hidden that banner for the rest of the local day.
    static bool LoadShowToday(const std::string& key);
    static void SaveShowToday(const std::string& key);
    // The first banner with that link, or null.
    static NoticeBannerPtr GetNoticeBannerData(std::string_view deepLink);

    static std::filesystem::path LocalFolderPath();

    static inline std::vector<NoticeBannerPtr> li_NoticeBanner;
    // Set by the popup when the player follows a link.
    static inline bool isClickDeeplink = false;
};

}  // namespace vorak
