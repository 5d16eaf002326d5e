/*
 * Looks up pictures and texts for rewards by id, and hands the rewards in an answer to the current
 * RewardStage. A stage enters itself in the shared `stage_` when it is constructed and takes
 * itself out when destroyed; without one, nothing is presented. ShowRewardEffect parses the
 * answer, then either lets all the goods fly to their counters or passes the whole answer on to
 * ShowRewardBox. The pictures and texts need no stage.
 */
#include "ui/rewards/RewardDisplay.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/CurrentScene.h"
#include "player/RewardManager.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/characters/CharacterProfileCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

std::string GradeLine(int characterId) {
    const int grade = CharacterCsv::GetData(characterId).grade;
    return fmt::format("<color=#{0}>{1}</color>", PublicFunction::GetGradeColorHex(grade),
                       LanguageCsv::GetString(fmt::format("GRADE_{0}", grade)));
}

std::string ProfileDesc(int profileId) {
    const auto& profile = CharacterProfileCsv::GetData(profileId);
    const std::pair<const char*, int> bonuses[] = {{"HP", profile.hp}, {"ATK", profile.atk}, {"DEF", profile.def}};

    // The grade line ends in one newline and each bonus begins with another, so a blank line parts
    // them. With hp 50, atk 0 and def 10 the text is the grade, a blank line, HP +50 and DEF +10.
    std::string text = GradeLine(RewardManager::GetCharacterIdFromProfile(profileId)) + "\n";
    for (const auto& [key, bonus] : bonuses) {
        if (bonus == 0) continue;
        text +=
            fmt::format("\n<color=#DBBB80>{0}</color> <color=#00FF1B>+{1}</color>", LanguageCsv::GetString(key), bonus);
    }
    return text;
}

// A box that holds nothing but one kind of goods is labelled as those goods.
void LabelBox(const RewardGachaCsv::Data& box, Text& countText, Text* nameText) {
    const auto piece = RewardManager::GetRewardPiece(box.gachaValue.At(0, 0));
    // `piece.type` is a reward id here: RewardTypeOf sorts it into a kind, and GetRewardName takes
    // it further down. A box of two rows gets the package count even if both rows are goods.
    const bool isPlainGoods = box.gachaValue.Rows() == 1 && RewardTypeOf(piece.type) == RewardType::Goods;
    const std::string count =
        isPlainGoods ? RewardManager::GetAmountText(piece) : RewardManager::GetPackageCountText(box);
    countText.SetText(count);
    if (!nameText) return;

    const std::string name = isPlainGoods ? RewardManager::GetRewardName(piece.type)
                                          : LanguageCsv::GetString(fmt::format("GACHA_{0}", box.id));
    nameText->SetText(fmt::format("{0} <color=#D7D7D7>{1}{2}</color>", name, isPlainGoods ? "x " : "", count));
}

bool CanFly(const RewardData& reward) {
    return reward.type == RewardType::Goods && RewardDisplay::GetRewardEffectPos(reward.id);
}

}  // namespace

RewardStage::RewardStage() {
    // This runs before the derived constructor, so nothing may be presented through the stage
    // until it is fully built.
    RewardDisplay::stage_ = this;
}

RewardStage::~RewardStage() {
    // If the next stage is constructed before this one is destroyed, `stage_` already points to
    // the new one and must stay.
    if (RewardDisplay::stage_ == this) RewardDisplay::stage_ = nullptr;
}

std::string RewardDisplay::GetRewardPicture(int rewardId) {
    switch (RewardTypeOf(rewardId)) {
        case RewardType::Package: return "Shop_Atlas/" + RewardGachaCsv::GetData(rewardId).iconName;
        case RewardType::Goods: return "UI_Atlas/" + RewardManager::GetGoodsSpriteName(rewardId);
        case RewardType::Character: return GetGradePicture(CharacterCsv::GetData(rewardId).grade);
        case RewardType::Profile: {
            // A profile has no grade of its own; it takes its character's. Grade 3 gives
            // "UI_Atlas/icon_profile_3".
            const int characterId = RewardManager::GetCharacterIdFromProfile(rewardId);
            return fmt::format("UI_Atlas/icon_profile_{0}", CharacterCsv::GetData(characterId).grade);
        }
    }
    return {};
}

std::string RewardDisplay::GetGradePicture(int grade) {
    return fmt::format("UI_Atlas/icon_character_{0}", grade);
}

std::string RewardDisplay::GetRewardSubDesc(int rewardId) {
    switch (RewardTypeOf(rewardId)) {
        case RewardType::Goods: return LanguageCsv::GetString("USE_GOODS");
        case RewardType::Character: return GradeLine(rewardId);
        case RewardType::Profile: return ProfileDesc(rewardId);
        default: return {};
    }
}

void RewardDisplay::SetRewardIcon(int boxId, Image* image, Text* countText, Text* nameText) {
    const RewardGachaCsv::Data& box = RewardGachaCsv::GetData(boxId);
    if (countText) LabelBox(box, *countText, nameText);
    if (image) image->SetSprite(SpriteManager::Instance().LoadSprite("Shop_Atlas", box.iconName));
}

void RewardDisplay::ShowRewardEffect(const Json& answer, Node* parent, Vec2 start, const Del_Void& callback) {
    if (!CurrentScene::IsLobby() || !stage_) return;
    const std::vector<RewardData> rewards = RewardManager::ParseRewardData(answer);
    // all_of is true for an empty list, so without this check an empty answer would go on to
    // ShowGoodsAmounts.
    if (rewards.empty()) return;
    // One reward that cannot fly sends them all to the box: with gold and a character, the gold
    // does not fly either.
    if (!std::ranges::all_of(rewards, CanFly)) return ShowRewardBox(answer, callback);

    stage_->ShowGoodsAmounts(rewards, parent, start);
    // The position is asked for again here, and value() throws if it is gone, so ShowGoodsAmounts
    // must not hide a counter that CanFly has just found.
    for (const RewardData& goods : rewards)
        stage_->FlyGoods(goods, start, GetRewardEffectPos(goods.id).value(), callback);
}

void RewardDisplay::ShowRewardBox(const Json& answer, Del_Void onClose) {
    // `onClose` is dropped without running, so a caller cannot rely on it when there is no stage.
    if (!stage_) return;
    stage_->OpenRewardBox(RewardManager::ParseGachaIds(answer), RewardManager::ParseRewardData(answer),
                          std::move(onClose));
}

std::optional<Vec2> RewardDisplay::GetRewardEffectPos(int goodsId) {
    return stage_ ? stage_->GetRewardEffectPos(goodsId) : std::nullopt;
}

}  // namespace vorak
