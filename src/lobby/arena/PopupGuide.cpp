/*
 * Steps through an introductory guide and remembers on the device that it was read. A table row
 * per guide supplies title, picture, page count and overlays; Show() starts at page 1 and
 * Refresh() draws the current page. Finishing the last page stores the mark that WasRead() looks
 * up.
 */
#include "lobby/arena/PopupGuide.h"

#include <array>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

struct Guide {
    const char* titleKey;
    // From the page's number.
    const char* picture;
    int pages;
    // Index of the guide's first overlay in the list shared by all guides, which is the sum of the
    // page counts before it: the cave starts at 4 + 3 = 7. An added page shifts every later guide.
    int firstOverlay;
    // From the player's serial.
    const char* preference;
};

// By PopupGuide::Type.
constexpr std::array<Guide, 5> kGuides{{
    {"GUIDE_TITLE_TOWER", "guide_tower_{0}", 4, 0, "SHOW_GUIDE_TOWER_{0}"},
    {"GUIDE_TITLE_PVP", "guide_pvp_{0}", 3, 4, "SHOW_GUIDE_PVP_{0}"},
    {"GUIDE_TITLE_CAVE", "guide_cave_1", 3, 7, "SHOW_GUIDE_CAVE_{0}"},
    {"GUIDE_TITLE_HALL", "guide_hall_{0}", 3, 10, "SHOW_GUIDE_HALL_{0}"},
    {"RUNE_QUEST_GUIDE_DESC", "guide_rune_{0}", 2, 13, "SHOW_GUIDE_RUNE_{0}"},
}};

const Guide& GuideOf(PopupGuide::Type type) {
    // The enum value is the row number, so both must keep the same order; at() throws for a type
    // without a row.
    return kGuides.at(static_cast<std::size_t>(type));
}

std::string PreferenceOf(PopupGuide::Type type) {
    return Format(GuideOf(type).preference, PlayerManager::playerData.srl);
}

}  // namespace

VORAK_COMPONENT(PopupGuide);

bool PopupGuide::WasRead(Type type) {
    return Preferences::GetInt(PreferenceOf(type)) != 0;
}

void PopupGuide::Awake() {
    tx_Title = Bind<Text>("Title");
    tx_Next = Bind<Text>("Next/Label");
    sp_Main = Bind<Image>("sp_Main");
    li_Guide = BindChildren("Overlays");
    li_Dot = BindChildren<Image>("Dots");
    OnClick("Next", &PopupGuide::OnClick_Next);
}

void PopupGuide::Show(Type newType, Del_Void onRead) {
    Popup::Show();
    type = newType;
    del_Read = std::move(onRead);
    guideStep = 1;
    Refresh();
}

void PopupGuide::Refresh() {
    const Guide& guide = GuideOf(type);
    tx_Title->SetText(LanguageCsv::GetString(guide.titleKey));
    tx_Next->SetText(LanguageCsv::GetString(guideStep < guide.pages ? "GUIDE_NEXT" : "OK"));
    // A picture name without a placeholder, like the cave's, stays the same on each page, and only
    // the overlay changes.
    sp_Main->SetSprite(SpriteManager::Instance().LoadTexture("Guide", Format(guide.picture, guideStep)));

    // Steps count from 1 and overlays from 0: page 2 of the hall's guide is 10 + 2 - 1 = 11.
    const Node* shown = li_Guide.at(static_cast<std::size_t>(guide.firstOverlay + guideStep - 1));
    for (Node* overlay : li_Guide) overlay->SetActive(overlay == shown);
    for (int page = 1; Image * dot : li_Dot) {
        dot->SetActive(page <= guide.pages);
        // The increment sits in the last use of page, so both lines see the same number.
        dot->SetSprite(page++ == guideStep ? "page_dot_on" : "page_dot_off");
    }
}

void PopupGuide::OnClick_Next() {
    PlayTouchSound();
    if (guideStep < GuideOf(type).pages) {
        ++guideStep;
        return Refresh();
    }
    // Set only after the last page, so a guide left earlier still counts as unread.
    Preferences::SetInt(PreferenceOf(type), 1);
    // Emptying del_Read while handing it on keeps a later closing from running the same callback
    // again.
    HideThen(std::exchange(del_Read, {}));
}

}  // namespace vorak
