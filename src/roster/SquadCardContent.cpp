/*
 * Shows a skill card in a cell and opens its details on a tap. SetData stores the card and the
 * stats and calls Refresh, which draws from the card alone; the stats are only handed on to the
 * popup. Hide drops the card, so a hidden cell needs SetData before Refresh or a tap can use it
 * again.
 */
#include "roster/SquadCardContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "roster/PopupCardInfo.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

// A badge is its text's parent, and is hidden while it has nothing to say.
void SetBadge(Text& label, std::string text) {
    // The test for empty text has to come before the text is moved into the label.
    label.GetNode()->Parent()->SetActive(!text.empty());
    label.SetText(std::move(text));
}

std::string CostText(int cost) {
    // The X cost is tested first, as it is a marker and not an amount. Otherwise 2 gives "2",
    // while 0 gives an empty text, which hides the badge.
    if (cost == SkillData::kXCost) return "X";
    return cost > 0 ? std::to_string(cost) : "";
}

std::string PropertyNames(const std::vector<int>& subValues) {
    std::string names;
    for (const int subValue : subValues) {
        if (!names.empty()) names += ",";
        names += LanguageCsv::GetString(fmt::format("SKILL_SUB_VALUE_NAME_{}", subValue));
    }
    return names;
}

}  // namespace

VORAK_COMPONENT(SquadCardContent);

void SquadCardContent::Awake() {
    // The cell's own node has to be an Image for the ground and has to offer a Button for the tap.
    sp_BG = GetNode()->As<Image>();
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Mana = Bind<Text>("tx_Mana");
    tx_Count = Bind<Text>("tx_Count");
    tx_SubValueText = Bind<Text>("tx_SubValueText");
    tx_Name = Bind<Text>("tx_CardName");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void SquadCardContent::SetData(SkillPtr card, const Status& newStat) {
    SetActive(true);
    data = std::move(card);
    stat = newStat;
    Refresh();
}

void SquadCardContent::Refresh() {
    sp_BG->SetSprite(fmt::format("Skill_Atlas/skill_bg_s_{}", static_cast<int>(data->type)));
    sp_Icon->SetSprite(fmt::format("Skill_Atlas/skill_{}", data->id));
    SetBadge(*tx_Mana, CostText(data->cost));
    // A single copy gets no badge; three read "x3".
    SetBadge(*tx_Count, data->stackCount > 1 ? fmt::format("x{}", data->stackCount) : "");
    SetBadge(*tx_SubValueText, PropertyNames(data->subValue));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("SKILL_NAME_{}", data->id)));
}

void SquadCardContent::Hide() {
    data = nullptr;
    SetActive(false);
}

void SquadCardContent::OnClick_Content() {
    PlayTouchSound();
    PopupCardInfo::Instance().Show(data, stat);
}

void SquadCardContent::ShowCardsOf(const CharacterData& character, std::span<SquadCardContent* const> cells,
                                   const Status& stat) {
    const auto& ids = character.tableData.skillId;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Three skills on five cells fill the first three and hide the other two; skills beyond
        // the last cell are not shown. Repeats are not merged here, so the same id twice takes two
        // cells.
        if (i < ids.size()) {
            cells[i]->SetData(std::make_shared<SkillData>(ids[i]), stat);
        } else {
            cells[i]->Hide();
        }
    }
}

}  // namespace vorak
