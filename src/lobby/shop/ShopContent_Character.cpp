/*
 * Shows a character chest as a shop row with its featured character and a mileage bar that fills
 * with purchases. SetData stores the product, fills the mileage text and the character, and leaves
 * the bar, button and timer to Refresh. Tapping the offer uses the inherited purchase path, while
 * the mileage button sends its own request.
 */
#include "lobby/shop/ShopContent_Character.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ShopEndpoints.h"
#include "player/RewardManager.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

// The reward pieces that name a chest's featured character.
constexpr int kFirstFeaturedPiece = 30000;
constexpr int kLastFeaturedPiece = 39999;
// Stands in column 1 of a chest's rows, where ShowFeatured otherwise expects hundredths of a
// percent.
constexpr int kNoChance = -1;

std::string Highlight(const std::string& text) {
    return Colored(RosterColor::kGold, text);
}

}  // namespace

VORAK_COMPONENT(ShopContent_Character);

void ShopContent_Character::Awake() {
    // Binds only the shared parts, not everything that ShopContent::Awake does. The block, badge
    // and bonus widgets stay null in this row, so SetData and Refresh must not call their base
    // versions, which use them.
    BindOffer();
    tx_Timer = Bind<Text>("tx_Timer");
    sp_Title = Bind<Image>("sp_Title");
    sp_Ped = Bind<Image>("sp_Ped");
    tx_Desc = Bind<Text>("tx_Desc");
    character = Bind<PlayerCharacter>("character");
    tx_MileageDesc = Bind<Text>("tx_MileageDesc");
    sp_MileageProgress = Bind<Image>("Mileage/Filled");
    tx_MileageProgress = Bind<Text>("Mileage/Text");
    sp_MileageGetButton = Bind<Image>("MileageGet");
    tx_MileageGetButton = Bind<Text>("MileageGet/Label");
    OnClick("MileageGet", &ShopContent_Character::OnClick_MileageGet);
}

void ShopContent_Character::SetData(ProductPtr product) {
    SetProduct(std::move(product));
    SetMileage();
    Refresh();
}

void ShopContent_Character::SetMileage() {
    const std::string reward =
        fmt::format("{0} x{1}", RewardManager::GetRewardName(data->mileageRewardId), int{data->mileageRewardCount});
    tx_MileageDesc->SetText(LanguageCsv::GetString("MILEAGE_INFO_DESC", Highlight(reward)));

    const IntGrid& rows = RewardGachaCsv::GetData(data->gachaId).gachaValue;
    // The first piece within the featured range that resolves to a character is the one shown.
    // Pieces of other kinds are passed over, but a character without a chance ends the search, and
    // the error below is logged.
    for (int row = 0; row < rows.Rows(); ++row) {
        const int pieceId = rows.At(row, 0);
        if (pieceId < kFirstFeaturedPiece || pieceId > kLastFeaturedPiece) continue;
        const int rewardId = RewardManager::GetRewardPiece(pieceId).type;
        if (RewardTypeOf(rewardId) != RewardType::Character) continue;
        if (rows.At(row, 1) == kNoChance) break;
        return ShowFeatured(rewardId, rows.At(row, 1));
    }
    SubUtil::LogError("추가 캐릭터 데이터 없음!");
}

void ShopContent_Character::ShowFeatured(int characterId, int chance) {
    const CharacterCsv::Data& row = CharacterCsv::GetData(characterId);
    character->Init(row, nullptr);
    character->Shop();
    sp_Ped->SetSprite(fmt::format("character_pedestal_{0}", row.grade));
    sp_Title->SetColor(SubUtil::GetHexColor(PublicFunction::GetGradeColorHex2(row.grade)));
    // Chance is in hundredths of a percent: 75 becomes "0.75%".
    const std::string odds = Highlight(fmt::format("{:.2f}%", chance * 0.01));
    tx_Desc->SetText(
        LanguageCsv::GetString("CHARACTER_ADD_GET", RewardManager::GetRewardName(characterId) + " " + odds));
}

void ShopContent_Character::Refresh() {
    if (!RefreshTimeWindow()) return;

    const int mark = data->mileagePoint;
    // Purchases past the mark are cut off, so 13 of 10 reads "10 / 10". A mark of zero counts as
    // reached, which also keeps the fill amount below from dividing by zero.
    buyCount = std::min(buyCount, mark);
    const bool isReached = buyCount >= mark;
    sp_MileageProgress->SetFillAmount(isReached ? 1 : static_cast<float>(buyCount) / static_cast<float>(mark));
    const std::string count = std::to_string(buyCount);
    tx_MileageProgress->SetText(fmt::format("{0} / {1}", isReached || !hasMileage ? Highlight(count) : count, mark));

    // Without hasMileage the reward has been taken, so the button reads "COMPLETE" and turns dark.
    // While it is still open, red means that enough purchases are made and gray that some are
    // missing.
    tx_MileageGetButton->SetText(LanguageCsv::GetString(hasMileage ? "REWARD_GET" : "COMPLETE"));
    if (hasMileage) {
        sp_MileageGetButton->SetSprite(isReached ? "btn_red" : "btn_gray");
    } else {
        sp_MileageGetButton->SetSprite("btn_dark");
    }
}

void ShopContent_Character::OnClick_MileageGet() {
    // The sprites above change only the button's look, so this check is what holds back a request
    // that comes too early or a second time.
    if (buyCount < data->mileagePoint || !hasMileage) return;
    Node* button = sp_MileageGetButton->GetNode();
    NetMileageGet::Request(data->id, button, button->WorldPosition());
}

}  // namespace vorak
