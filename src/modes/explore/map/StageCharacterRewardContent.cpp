/*
 * Finds the character that a stage gives and shows its picture with either a check mark or an
 * effect. The lookup goes from the stage through two paired global lists to a reward box, and from
 * there to a reward piece. RegionContent asks GivesCharacter before it calls SetData, which
 * therefore expects a stage that has a character.
 */
#include "modes/explore/map/StageCharacterRewardContent.h"

#include <algorithm>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "tables/rewards/RewardGachaCsv.h"
#include "tables/rewards/RewardPieceCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

// 0 for a stage that gives none.
int CharacterOfStage(int stageId) {
    const std::vector<int> stages = GlobalCsv::GetIntList("STAGE_CLEAR_REWARD_CONDITION");
    // Paired with the list above by position: the box at index i belongs to the stage at index i.
    const std::vector<int> boxes = GlobalCsv::GetIntList("STAGE_CLEAR_REWARD");
    int characterId = 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i] != stageId) continue;
        // The box's first gacha entry names a reward piece, and that piece's type is used as the
        // character id. The loop runs on, so the last match wins if a stage is listed twice.
        characterId = RewardPieceCsv::At(RewardGachaCsv::GetData(boxes.at(i)).gachaValue.At(0, 0)).type;
    }
    return characterId;
}

}  // namespace

VORAK_COMPONENT(StageCharacterRewardContent);

bool StageCharacterRewardContent::GivesCharacter(int stageId) {
    return CharacterOfStage(stageId) != 0;
}

void StageCharacterRewardContent::Awake() {
    sp_Character = Bind<Image>("Picture");
    go_Check = Bind("go_Check");
    go_Effect = Bind("go_Effect");
}

void StageCharacterRewardContent::SetData(int stageID) {
    SetActive(true);
    charID = CharacterOfStage(stageID);
    // Judged by the stage rewards already received, not by whether the player owns the character.
    isGet = std::ranges::count(PlayerManager::li_StageClearReward, stageID) > 0;
    sp_Character->SetSprite(
        SpriteManager::Instance().LoadSprite("Character_Atlas", "mini_" + CharacterCsv::GetData(charID).skinName));
    go_Check->SetActive(isGet);
    go_Effect->SetActive(!isGet);
}

}  // namespace vorak
