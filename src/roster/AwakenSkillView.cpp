/*
 * Fills the awaken and leader skill blocks with texts that SkillManager works out from the
 * player's stats. Show picks a pair of levels for the character's state and passes it to
 * ShowLevels, which hides what is empty. The nodes are bound in Awake, which must have run before
 * Show. ShowLeaderSkill stands apart and writes to texts that its caller supplies.
 */
#include "roster/AwakenSkillView.h"

#include "battle/units/SkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "player/PlayerManager.h"
#include "roster/CharacterLooks.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

void ShowLeaderSkill(const CharacterData& leader, Text& name, Text& desc) {
    std::string title = LanguageCsv::GetString("LEADER_SKILL");
    // Only the heading tells that the skill is dormant; the description below is written in full
    // either way.
    if (leader.HaveLeaderSkill() && leader.awakenLevel == 0)
        title += " " + Colored(RosterColor::kLoss, "( " + LanguageCsv::GetString("AWAKENING_NEED") + " )");
    name.SetText(std::move(title));
    desc.SetText(leader.HaveLeaderSkill()
                     ? SkillManager::GetAwakenSkillDesc(true, leader, SkillApplyValue(PlayerManager::playerData.stat))
                     : LanguageCsv::GetString("LEADER_SKILL_NONE"));
}

VORAK_COMPONENT(AwakenSkillView);

void AwakenSkillView::Awake() {
    go_AwakenSkill = Bind("go_AwakenSkill");
    tx_AwakenSkillName = Bind<Text>("tx_AwakenSkillName");
    tx_AwakenSkillLevel = Bind<Text>("tx_AwakenSkillLevel");
    go_LevelArrow = Bind("go_LevelArrow");
    tx_AwakenSkillLevelAfter = Bind<Text>("tx_AwakenSkillLevelAfter");
    tx_AwakenSkillDesc = Bind<Text>("tx_AwakenSkillDesc");
    go_LeaderSkill = Bind("go_LeaderSkill");
    tx_LeaderSkillDesc = Bind<Text>("tx_LeaderSkillDesc");
}

void AwakenSkillView::Show(const CharacterData& data, const CharacterData* next, bool isPreview) {
    // Switched before the early return, so a view used again for a character without an awaken
    // skill does not keep the old block.
    go_AwakenSkill->SetActive(data.HaveAwaken());
    go_LeaderSkill->SetActive(data.HaveLeaderSkill());
    if (!data.HaveAwaken()) return;

    tx_AwakenSkillName->SetText(SkillManager::GetAwakenSkillName(data, false));
    const std::string dormant = Colored(RosterColor::kLoss, LevelText(1));
    const std::string nextLevel = next ? Colored(RosterColor::kGain, LevelText(next->awakenLevel)) : "";
    // At level 0 a preview towards level 3 shows 1 and 3 with the arrow. Without a preview, level
    // 1 stands alone on the right in the loss colour, and next affects only the descriptions.
    if (data.awakenLevel == 0 && isPreview) {
        ShowLevels(dormant, nextLevel);
    } else if (data.awakenLevel == 0) {
        ShowLevels("", dormant);
    } else if (IsFullyAwakened(data)) {
        // The maximum text takes the place of a next level, so the arrow shows here even without
        // next.
        ShowLevels(Colored(RosterColor::kGold, LevelText(data.awakenLevel)), MaxText());
    } else {
        // Without next the second text is empty, which leaves the current level alone and hides
        // the arrow.
        ShowLevels(LevelText(data.awakenLevel), nextLevel);
    }

    // The descriptions hold the stats of this moment; a later change appears only after another
    // Show.
    const SkillApplyValue source(PlayerManager::playerData.stat);
    tx_AwakenSkillDesc->SetText(SkillManager::GetAwakenSkillDesc(false, data, source, next));
    if (data.HaveLeaderSkill()) tx_LeaderSkillDesc->SetText(SkillManager::GetAwakenSkillDesc(true, data, source, next));
}

void AwakenSkillView::ShowLevels(const std::string& now, const std::string& after) {
    tx_AwakenSkillLevel->SetActive(!now.empty());
    tx_AwakenSkillLevel->SetText(now);
    tx_AwakenSkillLevelAfter->SetActive(!after.empty());
    tx_AwakenSkillLevelAfter->SetText(after);
    go_LevelArrow->SetActive(!now.empty() && !after.empty());
}

}  // namespace vorak
