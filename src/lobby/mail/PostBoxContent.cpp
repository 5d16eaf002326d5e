/*
 * Fills one mailbox row from a post: its texts, the icon and count of its reward, and the time
 * left. SetData clears what an earlier post left before it draws the new one. From then on
 * RefreshTime is called repeatedly by the popup, until the row hides itself at expiry. The button
 * sends a request with the post's srl, and the row itself changes nothing in the mailbox.
 */
#include "lobby/mail/PostBoxContent.h"

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/JsonRead.h"
#include "player/RewardManager.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

constexpr float kGoodsIconScale = 0.7f;

std::string DescOf(const PostData& post) {
    std::string desc = PostBoxContent::CheckHashString(post.desc);
    // Only these two types have a season and a rank to put into the text. When param is missing,
    // the text is returned as it is, without formatting.
    const bool reportsRank = post.type == PostType::TowerReward || post.type == PostType::HallReward;
    if (!reportsRank || !post.param) return desc;
    return Format(desc, ReadInt(*post.param, "season"), ReadInt(*post.param, "rank"));
}

}  // namespace

VORAK_COMPONENT(PostBoxContent);

void PostBoxContent::Awake() {
    tx_Title = Bind<Text>("tx_Title");
    tx_Desc = Bind<Text>("tx_Desc");
    tx_RemainTime = Bind<Text>("tx_RemainTime");
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Count = Bind<Text>("tx_Count");
    tr_Button = Bind("Get");
    tx_Button = Bind<Text>("Get/Label");
    originSize = sp_Icon->GetNode()->Size();
    OnClick("Get", &PostBoxContent::OnClick_Content);
    OnClick("Info", &PostBoxContent::OnClick_Info);
}

// A leading # marks a language key, so #POST_HELLO is looked up as POST_HELLO. An unknown key
// gives back the whole value with its #, and plain text passes unchanged.
std::string PostBoxContent::CheckHashString(const std::string& value) {
    if (!value.starts_with('#')) return value;
    const std::string key = value.substr(1);
    return LanguageCsv::ContainsKey(key) ? LanguageCsv::GetString(key) : value;
}

void PostBoxContent::SetData(PostPtr post) {
    data = std::move(post);
    GetNode()->SetName(fmt::format("Post{}", data->srl));
    tx_Title->SetText(CheckHashString(data->title));
    tx_Desc->SetText(DescOf(*data));
    tx_Button->SetText(LanguageCsv::GetString(data->reward ? "GET" : "DELETE"));
    tr_Button->As<Image>()->SetSprite(data->reward ? "btn_green" : "btn_dark");

    // A goods icon is drawn at 0.7 of the bound size, 70 for 100, and without this reset the next
    // post's picture on the row would stay small. A post with no reward keeps the guide icon and
    // the empty count set here.
    sp_Icon->GetNode()->SetSize(originSize);
    sp_Icon->SetSprite("icon_post_guide");
    tx_Count->SetText("");
    if (data->reward) ShowReward(*data->reward);
    // Must come before RefreshTime, which skips inactive rows; a row hidden by an expired post
    // would otherwise stay hidden when filled again.
    SetActive(true);
    RefreshTime();
}

void PostBoxContent::ShowReward(const RewardData& reward) {
    const int id = reward.id;
    switch (reward.type) {
        case RewardType::Package:
            RewardDisplay::SetRewardIcon(id, sp_Icon, nullptr);
            return tx_Count->SetText(RewardManager::GetPackageCountText(RewardGachaCsv::GetData(id)));
        case RewardType::Goods:
            sp_Icon->GetNode()->SetSize(originSize * kGoodsIconScale);
            sp_Icon->SetSprite(RewardManager::GetGoodsSpriteName(id));
            break;
        case RewardType::Character:
        case RewardType::Profile: sp_Icon->SetSprite(RewardDisplay::GetRewardPicture(id)); break;
        default: return;
    }
    tx_Count->SetText(fmt::format("x{}", int{reward.value}));
}

void PostBoxContent::RefreshTime() {
    if (!IsActive()) return;
    // An endTime of 0 means the post does not expire. It is tested first, since the comparison
    // below would take 0 for a time long past and hide the row.
    if (data->endTime == 0) return tx_RemainTime->SetText("");
    if (SubUtil::GetServerTime() >= data->endTime) return Hide();
    tx_RemainTime->SetText(SubUtil::GetRemainTimeString(data->endTime, false));
}

void PostBoxContent::OnClick_Content() {
    PlayTouchSound();
    TutorialSteps::Next(TutorialStep::TakePost);
    NetPostGet::Request(data->srl, nullptr, tx_Button->GetNode()->WorldPosition());
}

void PostBoxContent::OnClick_Info() {
    if (!data->reward || data->reward->type != RewardType::Package) return;
    PlayTouchSound();
    PopupProductInfo::Instance().Show_NoButton(data->reward->id);
}

}  // namespace vorak
