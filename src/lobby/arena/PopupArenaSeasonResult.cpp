/*
 * Shows a finished season's rank, score and reward tier, all read from the reward mail passed to
 * Show(). The mail's parameters are turned into text and its section into a rank range. Confirming
 * leads on to the mode's own popup, while the other button leads to the post box.
 */
#include "lobby/arena/PopupArenaSeasonResult.h"

#include <charconv>

#include "lobby/mail/PopupPostBox.h"
#include "modes/hall/PopupHall.h"
#include "modes/tower/PopupTower.h"
#include "player/PostManager.h"

namespace vorak {
namespace {

// A missing parameter gives an empty text. Strings are taken out directly because dump() would
// keep their quotes; a number such as 12 becomes "12".
std::string ParamText(const PostData& mail, const char* key) {
    if (!mail.param || !mail.param->contains(key)) return "";
    const Json& value = mail.param->at(key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The section is "4-10", "101--1" for the open-ended tier, or a single rank.
ArenaRewardData ReadTier(const PostData& mail) {
    const std::string section = ParamText(mail, "section");
    const char* const end = section.data() + section.size();
    int first = 0;
    // The first number ends at the dash: "4-10" gives 4, then 10. In "101--1" the second parse
    // starts at "-1" and gives -1. A single "7" reaches the end, so last stays 7.
    const char* const dash = std::from_chars(section.data(), end, first).ptr;
    int last = first;
    if (dash != end) std::from_chars(dash + 1, end, last);

    ArenaRewardData tier;
    tier.rankMin = first;
    tier.rankMax = last;
    // Reads the reward without a check, so the caller must have made sure that the mail has one,
    // as Show() does.
    tier.gachaId = mail.reward->id;
    return tier;
}

}  // namespace

VORAK_COMPONENT(PopupArenaSeasonResult);

void ShowSeasonPopup(SeasonMode::Type type) {
    if (type == SeasonMode::Type::Tower) return PopupTower::Instance().Show();
    PopupHall::Instance().Show();
}

void PopupArenaSeasonResult::Awake() {
    tx_Title = Bind<Text>("Title");
    tx_Rank = Bind<Text>("tx_FinalRank");
    tx_Scroe = Bind<Text>("FinalScore/tx_Score");
    myRankingReward = Bind<ArenaRankRewardContent>("myRankingReward");
    OnClick("Confirm", &PopupArenaSeasonResult::Onclick_Confirm);
    OnClick("OpenPostBox", &PopupArenaSeasonResult::OnClick_OpenPostBox);
}

void PopupArenaSeasonResult::Show(Type newType, const PostData& data) {
    Popup::Show();
    // Kept for Onclick_Confirm(), which needs it to choose between the tower and the hall.
    type = newType;
    tx_Title->SetText(LanguageCsv::GetString(SeasonMode::Of(type).Key("SEASON_RESULT")));
    tx_Rank->SetLiteral(ParamText(data, "rank"));
    tx_Scroe->SetLiteral(ParamText(data, "score"));
    if (!data.reward) return myRankingReward->SetNoneRank();
    myRankingReward->SetData(ReadTier(data));
}

void PopupArenaSeasonResult::Onclick_Confirm() {
    OnClick_Hide();
    ShowSeasonPopup(type);
}

void PopupArenaSeasonResult::OnClick_OpenPostBox() {
    OnClick_Hide();
    PopupPostBox::Instance().Show();
}

}  // namespace vorak
