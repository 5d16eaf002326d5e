/*
 * Builds the explanation texts and stacks two boxes under one fade group. Each public Show call
 * fills a box, opens it at the origin and lets its layout settle; only then can one box be shifted
 * by the other's height. Init has to run first, as it looks up the widgets and leaves both boxes
 * hidden.
 */
#include "battle/flow/hud/SkillDescUI.h"

#include <fmt/ranges.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/SkillManager.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Strings.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kSubConditionFontSize = 18;

// At the panel's origin, and as high as its text needs.
void Open(Node* box) {
    // The position is reset because an earlier call may have shifted this box by its neighbour's
    // height.
    box->SetActive(true);
    box->SetLocalPosition({});
    box->Arrange();
}

}  // namespace

VORAK_COMPONENT(SkillDescUI);

void SkillDescUI::Init() {
    cg_Main = GetNode()->As<FadeGroup>();
    rt_Skill = Bind("Skill");
    rt_Condition = Bind("Condition");
    tx_SkillName = Bind<Text>("tx_SkillName");
    tx_SkillDesc = Bind<Text>("tx_SkillDesc");
    tx_ConditionDesc = Bind<Text>("tx_ConditionDesc");
    // The panel's own node stays active from here on. Hide turns off just the two boxes, so
    // showing something later means opening a box.
    SetActive(true);
    Hide();
}

void SkillDescUI::ShowPlayerSkill(const SkillData& card, const BaseUnit& owner) {
    std::string text;
    std::string explanations;
    std::vector<ConditionData> mentioned;
    SkillManager::GetSubValueName(card.subValue, text, explanations);
    text += SkillManager::GetSkillDesc(card.value, SkillApplyValue(owner), mentioned, true);
    ShowSkill(LanguageCsv::GetString(Format("SKILL_NAME_{0}", card.id)), text);
    ShowCondition(mentioned, owner, explanations);
    // Read only after ShowCondition has arranged the box. A condition box 120 high lifts the card
    // to 120 + 5 = 125; without conditions the card stays at the origin.
    if (rt_Condition->IsActive()) rt_Skill->SetLocalPosition({0, rt_Condition->Size().y + gap});
}

void SkillDescUI::ShowEnemyIntention(const IntGrid& skill, const BaseUnit& monster) {
    std::vector<std::string> lines;
    for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(skill))
        lines.push_back(SkillManager::GetIntentionDesc(piece, monster));
    ShowSkill(LanguageCsv::GetString("INTENTION"), fmt::to_string(fmt::join(lines, "\n")));
    ShowCondition(monster);
    // Downwards is negative: an intention 80 high puts the conditions at -(80 + 5) = -85. If the
    // box was just hidden the shift does not last, since Open resets it.
    rt_Condition->SetLocalPosition({0, -(rt_Skill->Size().y + gap)});
}

void SkillDescUI::ShowSkill(const std::string& title, const std::string& text) {
    SetAlpha(1);
    tx_SkillName->SetText(title);
    tx_SkillDesc->SetText(std::string(Strings::Trim(text)));
    Open(rt_Skill);
}

void SkillDescUI::ShowCondition(const BaseUnit& unit) {
    std::vector<ConditionData> held;
    // Copied by value so that held conditions and those mentioned by a card go through the same
    // overload.
    for (const ConditionPtr& condition : unit.li_Condition) held.push_back(*condition);
    ShowCondition(held, unit, "");
}

void SkillDescUI::ShowCondition(const std::vector<ConditionData>& conditions, const BaseUnit& unit, std::string text) {
    const SkillApplyValue source(unit);
    for (const ConditionData& condition : conditions) {
        // Separates entries without doubling a break: "A" followed by "B" gives "A\nB", and text
        // already ending in a newline gets no second one.
        if (!text.empty() && !text.ends_with('\n')) text += '\n';
        text += SkillManager::GetConditionDesc(condition, source);
        text += SkillManager::GetSubConditionDesc(condition, source, kSubConditionFontSize);
    }
    // Hiding matters here because the box may still show the conditions of an earlier call.
    if (text.empty()) {
        HideCondition();
        return;
    }
    // An earlier SetAlpha may have left the group faded, and Hide does not restore it.
    SetAlpha(1);
    tx_ConditionDesc->SetText(std::string(Strings::Trim(text)));
    Open(rt_Condition);
}

void SkillDescUI::SetAlpha(float alpha) {
    cg_Main->alpha = std::clamp(alpha, 0.f, 1.f);
}

void SkillDescUI::Hide() {
    HideSkill();
    HideCondition();
}

}  // namespace vorak
