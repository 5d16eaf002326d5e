// One of the server's announcement pictures, with its remaining time. A tap on it follows its link.
#pragma once

#include <string_view>

#include "net/banners/NoticeBannerManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupNoticeBanner : public PopupOf<PopupNoticeBanner> {
public:
    // The link of the banner that sells the new player's package.
    static constexpr std::string_view kNewUserPackage = "NEWUSER_PACKAGE";

    void Show(NoticeBannerPtr banner);

    NoticeBannerPtr data;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void OnClick_DeepLink();
    void OnClick_ShowToday();

    Image* bannerImage = nullptr;
    Text* tx_Timer = nullptr;
};

}  // namespace vorak
