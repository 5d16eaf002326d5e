/*
 * Fills a reward card and animates it. SetIcon stores the reward in `data`, sets the frame by
 * grade and then calls the one Show method that fits the reward's type. CountCards works from that
 * stored reward, so it comes after SetIcon, normally one with `useBeforeExp`, so that the gauge
 * already stands where the movement begins. SetTurn is independent of the reward and only swaps
 * and narrows the two faces.
 */
#include "ui/rewards/RewardIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "ui/PublicFunction.h"
#include "ui/SpriteManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// Meaningful only for character and profile rewards; an id of another type comes back unchanged,
// which is why GradeOf looks at the type first.
int CharacterIdOf(const RewardData& reward) {
    return reward.type == RewardType::Profile ? RewardManager::GetCharacterIdFromProfile(reward.id) : reward.id;
}

// A profile may come before its character does.
CharacterPtr CharacterOf(const RewardData& reward) {
    // The callers use the result without a null check, so a character that the player does not own
    // is made from its id.
    const CharacterPtr owned = PlayerManager::FindCharacter(CharacterIdOf(reward));
    return owned ? owned : CharacterData::Make(CharacterIdOf(reward));
}

bool IsAtMaxLevel(const CharacterData& character) {
    return character.level >= CharacterLevelCsv::MAX_LEVEL;
}

}  // namespace

VORAK_COMPONENT(RewardIcon);

// The other methods use these pointers unchecked, so this has to run before SetIcon, SetTurn or
// CountCards.
void RewardIcon::Awake() {
    card_ = Bind("Card");
    go_Front = Bind("go_Front");
    sp_Back = Bind<Image>("sp_Back");
    sp_BG = Bind<Image>("sp_BG");
    sp_BG_Grade = Bind<Image>("sp_BG_Grade");
    tx_Count = Bind<Text>("tx_Count");
    go_Goods = Bind("go_Goods");
    sp_Goods = Bind<Image>("sp_Goods");
    sp_GoodsBG = Bind<Image>("sp_GoodsBG");
    go_Character = Bind("go_Character");
    sp_Character = Bind<Image>("sp_Character");
    sl_Exp = Bind<UIMoveSlider>("sl_Exp");
    go_Info = Bind("go_Info");
    tx_Level = Bind<Text>("tx_Level");
    go_Arrow = Bind("go_Arrow");
    go_New = Bind("go_New");
    go_FoilEffect = Bind("go_FoilEffect");
    go_GradeLine = Bind("go_GradeLine");
}

int RewardIcon::GradeOf(const RewardData& reward) {
    const bool hasGrade = reward.type == RewardType::Character || reward.type == RewardType::Profile;
    return hasGrade ? CharacterCsv::GetData(CharacterIdOf(reward)).grade : 0;
}

Color RewardIcon::GetGoodsBackgroundColor(int goodsId) {
    // Colours in the order of the goods ids, beginning at Goods::Gold: Gold reads index 0, the
    // next id index 1. A new id within the range needs its colour at the same place, or the later
    // ones shift and at() throws past the end.
    constexpr std::array kFromGoldOn{0xEDC558, 0xFF7C7C, 0xECE6D8, 0x9F843B, 0x9F843B, 0xECE6D8,
                                     0x9F843B, 0xFF4C4C, 0x47EDEE, 0x3CCB3F, 0xEDC558, 0xA837BB};
    const bool isListed = goodsId >= Goods::Gold && goodsId <= Goods::RuneDark;
    return Color::Rgb(isListed ? kFromGoldOn.at(goodsId - Goods::Gold) : 0xFFFFFF);
}

void RewardIcon::SetIcon(const RewardData& reward, bool useBeforeExp) {
    data = reward;
    SetActive(true);

    const int grade = GradeOf(reward);
    const bool isLegend = grade == Grade::Legend;
    // Goods and boxes have grade 0, for which the Normal background stands in.
    sp_BG->SetSprite(fmt::format("character_content_bg_{}", std::max(grade, Grade::Normal)));
    sp_BG_Grade->SetActive(grade > Grade::Normal);
    if (grade > Grade::Normal) sp_BG_Grade->SetColor(SubUtil::GetHexColor(PublicFunction::GetGradeColorHex(grade)));
    go_FoilEffect->SetActive(isLegend);
    go_GradeLine->SetActive(isLegend);
    sp_Back->SetSprite(isLegend ? "gacha_back_special" : "gacha_back_normal");
    tx_Count->SetText(fmt::format("x{}", reward.value));

    go_Goods->SetActive(reward.type == RewardType::Goods);
    // A grade above 0 means a character or a profile, which share this node; the level and gauge
    // in `go_Info` are for characters alone.
    go_Character->SetActive(grade > 0);
    go_Info->SetActive(reward.type == RewardType::Character);
    if (reward.type == RewardType::Goods) ShowGoods();
    if (reward.type == RewardType::Character) ShowCharacter(useBeforeExp);
    if (reward.type == RewardType::Profile) ShowProfile();
}

void RewardIcon::ShowGoods() {
    sp_Goods->SetSprite(RewardManager::GetGoodsSpriteName(data.id));
    sp_GoodsBG->SetColor(GetGoodsBackgroundColor(data.id));
}

void RewardIcon::ShowProfile() {
    const CharacterPtr character = CharacterOf(data);
    sp_Character->SetSprite(
        SpriteManager::Instance().LoadSprite("CharacterProfile_Atlas", character->tableData.skinName));
    // For a profile the mark depends on its own state, not on the list of new characters that
    // ShowCharacter searches.
    go_New->SetActive(character->profileState == 0);
}

void RewardIcon::ShowCharacter(bool useBeforeExp) {
    const CharacterPtr character = CharacterOf(data);
    sp_Character->SetSprite(SpriteManager::Instance().LoadSprite("Character_Atlas", character->tableData.skinName));
    go_New->SetActive(std::ranges::count(PlayerManager::li_NewCharacter, data.id) > 0);

    const int level = character->level;
    // At the highest level there is nothing to count towards, so `exp` and `nextExp` are left
    // unread and the arrow stays off.
    if (IsAtMaxLevel(*character)) {
        tx_Level->SetText(fmt::format("<color=#FFAE00>Lv.{}</color>", level));
        sl_Exp->ShowMax();
        go_Arrow->SetActive(false);
        return;
    }
    const int cards = useBeforeExp ? character->exp_before : character->exp;
    const int needed = character->nextExp;
    tx_Level->SetText(fmt::format("Lv.{}", level));
    sl_Exp->SetFillAmount(static_cast<float>(cards), static_cast<float>(needed));
    LabelCards(cards, needed);
    // The arrow and the coloured count share one condition. With 12 cards of 10 the label reads 12
    // / 10, the bar is full and the arrow shows; with 9 of 10 there is no arrow.
    go_Arrow->SetActive(cards >= needed);
}

void RewardIcon::LabelCards(int cards, int needed) {
    sl_Exp->SetText(cards >= needed ? fmt::format("<color=#FFAE00>{}</color> / {}", cards, needed)
                                    : fmt::format("{} / {}", cards, needed));
}

// True means only that the gauge has been set moving. From 3 to 8 cards of 10 it stops short, and
// `onFull` never runs; from 3 to 12 it runs as the gauge passes 10.
bool RewardIcon::CountCards(Del_Void onFull) {
    const CharacterPtr character = CharacterOf(data);
    if (IsAtMaxLevel(*character)) return false;
    sl_Exp->SetDestination(
        static_cast<float>(character->exp_before), static_cast<float>(character->exp),
        static_cast<float>(character->nextExp),
        [this] { LabelCards(static_cast<int>(sl_Exp->startValue), static_cast<int>(sl_Exp->maxValue)); },
        [this, onFull = std::move(onFull)] {
            go_Arrow->SetActive(true);
            onFull();
        });
    return true;
}

void RewardIcon::SetTurn(float degrees) {
    // The cosine gives both the width and the side. At 60 degrees it is 0.5: the front at half
    // width. At 120 it is -0.5: the back, also at half width, since abs() keeps it from being
    // mirrored.
    const float width = std::cos(degrees * std::numbers::pi_v<float> / 180);
    card_->SetScale({std::abs(width), 1});
    go_Front->SetActive(width > 0);
    sp_Back->SetActive(width <= 0);
}

}  // namespace vorak
