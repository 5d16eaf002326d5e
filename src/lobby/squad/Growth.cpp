/*
 * Shared helpers for the squad popups: they compose a price label, dress a button and play the
 * level-up effect, and keep no state of their own.
 */
#include "lobby/squad/Growth.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/GameTypes.h"
#include "foundation/SubUtil.h"
#include "player/RewardManager.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {

// Two lines: the translated action, then the gold icon and the coloured amount.
std::string GoldCostText(const std::string& actionKey, int gold) {
    return fmt::format("{}\n{} {}", LanguageCsv::GetString(actionKey), RewardManager::GetGoodsIcon(Goods::Gold),
                       Colored(RosterColor::kGold, std::to_string(gold)));
}

// The node itself must carry an Image and have a "Label" child with a Text.
void DressButton(Node& button, std::string text, std::string_view sprite) {
    button.Require<Text>("Label")->SetText(std::move(text));
    button.As<Image>()->SetSprite(sprite);
}

// The anchor only supplies a world position, read once at the call.
void AnnounceLevelUp(const Node& anchor) {
    constexpr int kFontSize = 30;
    constexpr float kRise = 30;
    SoundManager::Instance().PlayEFX("snd_chr_levelUp");
    MoveTextManager::Instance().ShowUpText(nullptr, anchor.WorldPosition(), SubUtil::GetHexColor(RosterColor::kGold),
                                           "Level Up!!", kFontSize, kRise);
}

}  // namespace vorak
