/*
 * Fills one shop row with a daily offer and carries its purchase. SetData keeps the offer in
 * data_daily, switches between the character and the normal layout, fills it and ends with
 * Refresh. Refresh alone decides whether the row is blocked, so it can be run again by itself as
 * time passes. A purchase goes from ShowProductPopup through its callback to Del_ProductBuy, and
 * from there to CheckProductBuy.
 */
#include "lobby/shop/ShopContent_Daily.h"

#include <array>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// Indexed by grade minus one: grade 1 takes the first colour, grade 4 the last. The lookup uses
// at(), which throws for a grade outside 1 to 4.
constexpr std::array kGradeColors{"FFFFFF", "28A0FF", "C88CFF", "FFE600"};

}  // namespace

VORAK_COMPONENT(ShopContent_Daily);

void ShopContent_Daily::Awake() {
    BindOffer();
    go_Block = Bind("go_Block");
    go_Normal = Bind("go_Normal");
    go_Character = Bind("go_Character");
    sp_BG = Bind<Image>("sp_BG");
    sp_Thumbnail = Bind<Image>("sp_Thumbnail");
    sl_Exp = Bind<UISlider>("sl_Exp");
    tx_Count = Bind<Text>("tx_Count");
    go_GradeLine = Bind("go_GradeLine");
    sp_BlockIcon = Bind<Image>("sp_BlockIcon");
    tx_BlockDesc = Bind<Text>("tx_BlockDesc");
}

void ShopContent_Daily::SetData(DailyProductPtr offer) {
    data_daily = std::move(offer);
    GetNode()->SetName(fmt::format("Product{}", int{data_daily->id}));
    const RewardType type = RewardTypeOf(data_daily->rewardId);
    go_Character->SetActive(type == RewardType::Character);
    go_Normal->SetActive(type != RewardType::Character);

    SetBox(data_daily->gachaId);
    // For a character this colour is provisional: SetCharacter, called next, paints over it by
    // grade, so it has to stay after this line.
    sp_MainBG->SetColor(SubUtil::GetHexColor(type == RewardType::Package ? "9DFF8B" : "FFFFFF"));
    if (type == RewardType::Character) SetCharacter(data_daily->rewardId);
    if (type == RewardType::Goods) SetGoods(data_daily->rewardId);
    SetPrice(data_daily->priceType, data_daily->price);
    Refresh();
}

void ShopContent_Daily::SetCharacter(int characterId) {
    CharacterPtr hero = PlayerManager::FindCharacter(characterId);
    // A character that the player does not have is built from its id alone, so the row still has a
    // grade, a picture and experience to show.
    if (!hero) hero = CharacterData::Make(characterId);
    const int grade = hero->tableData.grade;

    tx_Name->SetText(RewardManager::GetRewardName(characterId));
    sp_MainBG->SetColor(SubUtil::GetHexColor(kGradeColors.at(grade - 1)));
    sp_BG->SetSprite(fmt::format("character_content_bg_{0}", grade));
    go_GradeLine->SetActive(grade == CharacterData::kTopGrade);
    sp_Thumbnail->SetSprite("Character_Atlas/" + hero->tableData.skinName);
    tx_Count->SetText(fmt::format("x{0}", int{data_daily->rewardCount}));
    ShowExp(*hero, *sl_Exp);
}

void ShopContent_Daily::SetGoods(int goodsId) {
    tx_Name->SetText(RewardManager::GetRewardName(goodsId));
    tx_IconCount->SetText("");
    // Goods other than rubies and gold leave the icon's sprite as it is at this point.
    if (goodsId == Goods::Ruby) sp_Icon->SetSprite("Shop_Atlas/shop_ruby_1");
    if (goodsId == Goods::Gold) sp_Icon->SetSprite("Shop_Atlas/shop_gold_1");
}

void ShopContent_Daily::Refresh() {
    // Sold outranks expired: an offer that was bought keeps its check mark after the day has
    // ended. While neither holds, the expired wording is assigned all the same, but SetBlockObj
    // gets false.
    const bool isSold = data_daily->buyCnt > 0;
    SetBlockObj(isSold || SubUtil::GetServerTime() >= PlayerManager::timeInfo.dailyEndTs);
    sp_BlockIcon->SetSprite(isSold ? "seasonpass_check" : "icon_lock_stage");
    tx_BlockDesc->SetText(LanguageCsv::GetString(isSold ? "SHOP_PURCHASED" : "PRODUCT_TIME_END"));
}

void ShopContent_Daily::ShowProductPopup() {
    PopupProductInfo::Instance().Show(*data_daily, sp_Icon->GetSprite(), tx_Price->GetText(),
                                      WhileAlive([this] { Del_ProductBuy(); }));
}

void ShopContent_Daily::Del_ProductBuy() {
    // The callback holds its own copy of the pointer, because SetData may give this row another
    // offer before the callback runs.
    Buy(data_daily->gachaId,
        [this, offer = data_daily] { CheckProductBuy(offer->id, offer->priceType, offer->price, ""); });
}

}  // namespace vorak
