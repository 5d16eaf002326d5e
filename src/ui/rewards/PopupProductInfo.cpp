/*
 * Fills one popup with what a reward box or a shop offer holds. The ways to show it all pass
 * through Open, which sets the shared parts to a plain state; they then turn on what their own
 * case needs and end in Refresh, which rebuilds the lines. Refresh gives each reward to AddLine,
 * which picks one of the two lists by the reward's type. The caller's action is kept in del until
 * the button is tapped.
 */
#include "ui/rewards/PopupProductInfo.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/RewardManager.h"
#include "player/ShopManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/character/PlayerCharacter.h"
#include "ui/rewards/ProductInfoContent.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

VORAK_COMPONENT(PopupProductInfo);

void PopupProductInfo::Awake() {
    character = Bind<PlayerCharacter>("character");
    sp_Ped = Bind<Image>("sp_Ped");
    sp_Grade = Bind<Image>("sp_Grade");
    tx_Grade = Bind<Text>("tx_Grade");
    sp_Title = Bind<Image>("sp_Title");
    tx_TitleCount = Bind<Text>("tx_TitleCount");
    tx_Title = Bind<Text>("Ribbon/Title");
    tx_Price = Bind<Text>("Yes/Price");
    tx_FirstBuyDesc = Bind<Text>("tx_FirstBuyDesc");
    tx_Refund = Bind<Text>("tx_Refund");
    tx_ProfileDesc = Bind<Text>("tx_ProfileDesc");
    go_BuyDesc = Bind("go_BuyDesc");
    go_Button = Bind("go_Button");
    characterParent = Bind("characterParent");
    goodsParent = Bind("goodsParent");
    li_CharacterContent = {characterParent, "Content/ProductInfoContent"};
    li_GoodsContent = {goodsParent, "Content/ProductInfoContent"};
    OnClick("Yes", &PopupProductInfo::OnClick_Yes);
}

void PopupProductInfo::Show(int gachaId, Del_Void action) {
    Open(gachaId, LanguageCsv::GetString("GET"), std::move(action));
    Refresh({.type = RewardType::Package, .id = gachaId, .value = 1});
}

// The button is hidden after Show, because Open turns it on at each showing.
void PopupProductInfo::Show_NoButton(int gachaId) {
    Show(gachaId, {});
    go_Button->SetActive(false);
}

void PopupProductInfo::Show(const ProductData& product, const std::string& price, Del_Void action) {
    Open(product.gachaId, price, std::move(action));
    ShowPurchaseNotes(product.priceType);
    // The bonus line needs both a bonus on the product and a purchase count of zero, so it stays
    // hidden once the history counts a purchase.
    if (product.firstBuyBonus != 0 && ShopManager::GetPurchaseHistory(product.id).count == 0) {
        tx_FirstBuyDesc->SetActive(true);
        tx_FirstBuyDesc->SetText(LanguageCsv::GetString("MARKET_FIRST_BUY_BONUS", int{product.firstBuyBonus}));
    }
    Refresh({.type = RewardType::Package, .id = product.gachaId, .value = 1});
}

void PopupProductInfo::Show(const DailyProductData& offer, const Sprite* picture, const std::string& price,
                            Del_Void action) {
    // The title and the count text come from the offer's gachaId, while the lines below come from
    // its rewardId and rewardCount.
    Open(offer.gachaId, price, std::move(action));
    ShowPurchaseNotes(offer.priceType);
    const RewardType type = RewardTypeOf(offer.rewardId);
    if (type == RewardType::Character) {
        ShowCharacter(offer.rewardId);
    } else {
        // Replaces the icon that Open has just set from gachaId.
        sp_Title->SetSprite(picture);
    }
    Refresh({.type = type, .id = offer.rewardId, .value = offer.rewardCount});
}

// Hides the character, the notes and the bonus line that an earlier showing may have left on, and
// brings back the button. Callers must turn on their extras after this call, or it would hide them
// again.
void PopupProductInfo::Open(int gachaId, const std::string& buttonText, Del_Void action) {
    Popup::Show();
    del = std::move(action);
    go_Button->SetActive(true);
    tx_Price->SetText(buttonText);

    SetCharacterActive(false);
    RewardDisplay::SetRewardIcon(gachaId, sp_Title, nullptr);
    tx_Title->SetText(LanguageCsv::GetString(fmt::format("GACHA_{0}", gachaId)));
    tx_TitleCount->SetText(RewardManager::GetPackageCountText(RewardGachaCsv::GetData(gachaId)));

    tx_FirstBuyDesc->SetActive(false);
    go_BuyDesc->SetActive(false);
    tx_Refund->SetActive(false);
}

// The buying notes show for any price type, the refund text only when the price is in Goods::Cash.
void PopupProductInfo::ShowPurchaseNotes(int priceType) {
    go_BuyDesc->SetActive(true);
    tx_Refund->SetActive(priceType == Goods::Cash);
}

// The grade picks both pictures: grade 3 gives "character_pedestal_3" and "character_grade_3".
void PopupProductInfo::ShowCharacter(int characterId) {
    const CharacterCsv::Data& row = CharacterCsv::GetData(characterId);
    SetCharacterActive(true);
    character->Init(row, nullptr);
    character->Ready();
    sp_Ped->SetSprite(fmt::format("character_pedestal_{0}", row.grade));
    sp_Grade->SetSprite(fmt::format("character_grade_{0}", row.grade));
    tx_Grade->SetText(RewardManager::GetRewardName(characterId));
}

// The character and the title picture take turns: one is hidden whenever the other shows.
void PopupProductInfo::SetCharacterActive(bool isActive) {
    character->SetActive(isActive);
    sp_Ped->SetActive(isActive);
    sp_Grade->SetActive(isActive);
    sp_Title->SetActive(!isActive);
}

// The lists and the profile note are reset first, because AddLine only adds lines and only ever
// turns the note on.
void PopupProductInfo::Refresh(const RewardData& reward) {
    li_CharacterContent.Clear();
    li_GoodsContent.Clear();
    tx_ProfileDesc->SetActive(false);

    // A package is spread into one line per table row. Column 0 holds the reward piece, and a
    // non-zero column 1 marks it as a matter of chance; a table with a single column marks none.
    if (reward.type == RewardType::Package) {
        const IntGrid& rows = RewardGachaCsv::GetData(reward.id).gachaValue;
        for (int row = 0; row < rows.Rows(); ++row) {
            const auto piece = RewardManager::GetRewardPiece(rows.At(row, 0));
            AddLine(piece.type, piece.min, piece.max, rows.Columns() >= 2 && rows.At(row, 1) != 0);
        }
    } else {
        // Minimum and maximum are the same here, so a value of 5 reads "x 5" and not as a range.
        AddLine(reward.id, reward.value, reward.value, false);
    }
    // Decided after the lines are in, so that a list without lines hides its whole section.
    characterParent->SetActive(!li_CharacterContent.empty());
    goodsParent->SetActive(!li_GoodsContent.empty());
}

void PopupProductInfo::AddLine(int rewardId, int min, int max, bool isRandomGet) {
    // A piece that can't give even one gets no line, but a range of 0 to 2 still does.
    if (max < 1) return;
    // A package inside a package is listed among the characters, as a random character of some
    // grade. Types without a case here add nothing.
    switch (RewardTypeOf(rewardId)) {
        case RewardType::Package: return li_CharacterContent.Add().SetCharacterGrade(rewardId, min, max, isRandomGet);
        case RewardType::Goods: return li_GoodsContent.Add().SetGoods(rewardId, min, max);
        case RewardType::Character: return li_CharacterContent.Add().SetCharacter(rewardId, min, max, isRandomGet);
        case RewardType::Profile:
            tx_ProfileDesc->SetActive(true);
            return li_CharacterContent.Add().SetCharacterProfile(rewardId, min, max, isRandomGet);
    }
}

void PopupProductInfo::OnClick_Yes() {
    PlayTouchSound();
    HideThen(del);
}

}  // namespace vorak
