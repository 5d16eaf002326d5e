/*
 * Merges the skills of a squad's members into one list without repeats and shows a cell for each
 * entry. Show rebuilds both the list and the count, so it can be called again for another squad.
 */
#include "roster/CommandCards.h"

#include <algorithm>

#include "engine/templates/Attributes.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(CommandCards);

void CommandCards::Configure(const Attributes& attributes) {
    cardSize_ = attributes.GetVec2("cardSize", cardSize_);
}

void CommandCards::Awake() {
    li_CardContent = {GetNode(), SquadCardContent::kTemplate};
}

void CommandCards::Show(const CharacterList& squad, const Status& stat, Text& title) {
    li_SkillData.clear();
    commandCount = 0;
    for (const CharacterPtr& member : squad) {
        for (const int id : member->tableData.skillId) {
            // Skill ids 5, 7, 5 give two entries in the order 5, 7: the second 5 raises the first
            // entry's stackCount, and commandCount ends at 3.
            const auto same = std::ranges::find(li_SkillData, id, &SkillData::id);
            if (same == li_SkillData.end()) {
                li_SkillData.push_back(std::make_shared<SkillData>(id));
            } else {
                ++(*same)->stackCount;
            }
            ++commandCount;
        }
    }
    li_CardContent.Show(li_SkillData, [&](SquadCardContent& cell, const SkillPtr& card) {
        cell.GetNode()->SetSize(cardSize_);
        cell.SetData(card, stat);
    });
    title.SetText(LanguageCsv::GetString("SQUAD_COMMAND", commandCount));
}

}  // namespace vorak
