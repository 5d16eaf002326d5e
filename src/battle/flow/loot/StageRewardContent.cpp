/*
 * Turns one reward box into a card. The box id selects the picture and the name, while the rolled
 * rewards are joined into a single line of amounts.
 */
#include "battle/flow/loot/StageRewardContent.h"

#include <fmt/ranges.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(StageRewardContent);

void StageRewardContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Name = Bind<Text>("tx_Name");
    tx_Desc = Bind<Text>("tx_Desc");
    go_Effect = Bind("Effect");
}

void StageRewardContent::SetData(const RewardBox& box, bool isEffect) {
    SetActive(true);
    sp_Icon->SetSprite(SpriteManager::Instance().LoadSprite("Shop_Atlas", RewardGachaCsv::GetData(box.id).iconName));
    // The id is part of the text key: box 12 is named by GACHA_12.
    tx_Name->SetText(LanguageCsv::GetString(Format("GACHA_{0}", box.id)));
    std::vector<std::string> amounts;
    amounts.reserve(box.li_Reward.size());
    // A hero's cards have no goods picture: they go by the hero's name.
    for (const RewardData& reward : box.li_Reward) {
        // Three cards of a hero read as the hero's name followed by a grey "x 3"; other rewards
        // get their text from GetGoodsIconValue.
        amounts.push_back(
            RewardTypeOf(reward.id) == RewardType::Character
                ? Format("{0} <color=#D7D7D7>x {1}</color>", RewardManager::GetRewardName(reward.id), reward.value)
                : RewardManager::GetGoodsIconValue(reward.id, reward.value));
    }
    // A box without rewards leaves the line empty.
    tx_Desc->SetText(fmt::to_string(fmt::join(amounts, "     ")));
    SetEffect(isEffect);
}

}  // namespace vorak
