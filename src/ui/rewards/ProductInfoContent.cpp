/*
 * Fills one line with a picture, a name and an amount, and opens the profile popup when a
 * profile's line is tapped. The setters differ in how they choose picture and name; SetLine writes
 * them and keeps the id that a later tap reads.
 */
#include "ui/rewards/ProductInfoContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/RewardManager.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/rewards/PopupProfileInfo.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

// The prefix brings its own line break, so the name starts on the line below. It is empty for
// certain rewards, which lets callers put it in front without a check.
std::string RandomPrefix(bool isRandomGet) {
    if (!isRandomGet) return "";
    return "<color=#FFFFFF><size=15>" + LanguageCsv::GetString("INCLUDE_POSSIBLE") + "</size></color>\n";
}

}  // namespace

VORAK_COMPONENT(ProductInfoContent);

void ProductInfoContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Name = Bind<Text>("tx_Name");
    tx_Value = Bind<Text>("tx_Value");
    go_Profile = Bind("go_Profile");
    OnClick("Touch", &ProductInfoContent::OnClick_Content);
}

void ProductInfoContent::SetGoods(int rewardId, int min, int max) {
    SetLine(rewardId, RewardDisplay::GetRewardPicture(rewardId), RewardManager::GetRewardName(rewardId), min, max);
}

void ProductInfoContent::SetCharacter(int rewardId, int min, int max, bool isRandomGet) {
    SetLine(rewardId, RewardDisplay::GetRewardPicture(rewardId),
            RandomPrefix(isRandomGet) + RewardManager::GetRewardName(rewardId), min, max);
}

void ProductInfoContent::SetCharacterGrade(int rewardId, int min, int max, bool isRandomGet) {
    // An id that ends in 4 gives grade 4, which picks both the picture and the name.
    const int grade = rewardId % 10;
    const std::string name = LanguageCsv::GetString(fmt::format("CHRACTER_GRADE_{0}", grade));
    SetLine(rewardId, RewardDisplay::GetGradePicture(grade), RandomPrefix(isRandomGet) + name, min, max);
}

void ProductInfoContent::SetCharacterProfile(int rewardId, int min, int max, bool isRandomGet) {
    SetLine(rewardId, RewardDisplay::GetRewardPicture(rewardId),
            RandomPrefix(isRandomGet) + RewardManager::GetRewardName(rewardId), min, max);
}

void ProductInfoContent::SetLine(int rewardId, const std::string& icon, const std::string& name, int min, int max) {
    id = rewardId;
    sp_Icon->SetSprite(icon);
    tx_Name->SetText(name);
    // 2 and 2 read "x 2", while 1 and 3 read "x 1 ~ 3".
    tx_Value->SetText(min == max ? fmt::format("x {0}", min) : fmt::format("x {0} ~ {1}", min, max));
    // Set both ways, so a line that is filled again with another type loses the mark.
    go_Profile->SetActive(RewardTypeOf(id) == RewardType::Profile);
}

void ProductInfoContent::OnClick_Content() {
    PlayTouchSound();
    // A tap on any other type of reward only makes the sound.
    if (RewardTypeOf(id) == RewardType::Profile) PopupProfileInfo::Instance().Show(id);
}

}  // namespace vorak
