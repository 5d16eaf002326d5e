/*
 * Shows one skill card and lets the player step into the cards it adds. Show keeps the squad's
 * stats and starts with no card to return to; Refresh then redraws everything for the current
 * card. A tap on an added card calls Refresh again with the card it came from, and GoBack uses
 * that one to step back or, without it, to hide the popup. The stats stay the same along these
 * steps.
 */
#include "roster/PopupCardInfo.h"

#include "battle/units/SkillManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "roster/SquadCardContent.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

// The add-card piece, aimed at its user and at the current target.
constexpr int kAddCardToSelf = 100300;
constexpr int kAddCardToTarget = 100301;
constexpr int kSubConditionFontSize = 18;

}  // namespace

VORAK_COMPONENT(AddCardInfoContent);
VORAK_COMPONENT(PopupCardInfo);

void AddCardInfoContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Name = Bind<Text>("tx_Name");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void AddCardInfoContent::SetData(int skillId, SkillPtr shownCard) {
    data = std::make_shared<SkillData>(skillId);
    // Kept as the way back: the card whose list this cell stands in.
    beforeData = std::move(shownCard);
    sp_Icon->SetSprite(fmt::format("Skill_Atlas/skill_{}", skillId));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("SKILL_NAME_{}", skillId)));
}

void AddCardInfoContent::OnClick_Content() {
    // Refresh takes both pointers by value, so the two cards stay alive while it clears the list
    // that this cell belongs to.
    PopupCardInfo::Instance().Refresh(data, beforeData);
}

void PopupCardInfo::Awake() {
    content = Bind<SquadCardContent>("Card");
    sp_Ped = Bind<Image>("sp_Ped");
    tx_SkillType = Bind<Text>("Title");
    tx_SkillDesc = Bind<Text>("tx_SkillDesc");
    rt_Condition = Bind("rt_Condition");
    tx_ConditionDesc = Bind<Text>("tx_ConditionDesc");
    rt_AddCardInfo = Bind("rt_AddCardInfo");
    li_AddCardContent = {rt_AddCardInfo, "Content/AddCardInfoContent"};
}

void PopupCardInfo::Show(SkillPtr card, const Status& squadStat) {
    Popup::Show();
    // Has to be set before Refresh, because RefreshTexts works out the numbers from it.
    stat = squadStat;
    Refresh(std::move(card), nullptr);
}

void PopupCardInfo::Refresh(SkillPtr card, SkillPtr cardToReturnTo) {
    data = std::move(card);
    beforeCard = std::move(cardToReturnTo);
    content->SetData(data);
    const int type = static_cast<int>(data->type);
    sp_Ped->SetSprite(fmt::format("Skill_Atlas/skill_padestal_{}", type));
    tx_SkillType->SetText(LanguageCsv::GetString(fmt::format("SKILL_TYPE_{}", type)));
    RefreshTexts();
    RefreshAddedCards();
}

void PopupCardInfo::RefreshTexts() {
    const SkillApplyValue source(stat);
    std::string description;
    std::string explanations;
    std::vector<ConditionData> conditions;
    SkillManager::GetSubValueName(data->subValue, description, explanations);
    // Appended, so the names of the card's properties stand before what its pieces do. The same
    // call collects the conditions for the loop below.
    description += SkillManager::GetSkillDesc(data->value, source, conditions, true);
    for (const ConditionData& condition : conditions) {
        // Compares addresses to tell the first condition, which works because the loop variable is
        // a reference. The break goes before each later one.
        if (&condition != &conditions.front()) explanations += "\n";
        explanations += SkillManager::GetConditionDesc(condition, source);
        explanations += SkillManager::GetSubConditionDesc(condition, source, kSubConditionFontSize);
    }
    // A last line break would show as an empty line.
    if (explanations.ends_with('\n')) explanations.pop_back();

    tx_SkillDesc->SetText(std::move(description));
    // Has to be asked before the next line moves the text away.
    rt_Condition->SetActive(!explanations.empty());
    tx_ConditionDesc->SetText(std::move(explanations));
}

void PopupCardInfo::RefreshAddedCards() {
    li_AddCardContent.Clear();
    for (int row = 0; row < data->value.Rows(); ++row) {
        // Column 0 of a row holds the piece, and for the two add-card pieces column 1 holds the id
        // of the added card. A row of 100300 and 205 gives a cell for card 205.
        const int pieceId = data->value.At(row, 0);
        if (pieceId == kAddCardToSelf || pieceId == kAddCardToTarget)
            li_AddCardContent.Add().SetData(data->value.At(row, 1), data);
    }
    rt_AddCardInfo->SetActive(!li_AddCardContent.empty());
}

void PopupCardInfo::OnClick_Hide() {
    PlayTouchSound();
    GoBack();
}

// Not part of Hide, so that closing every popup at once closes this one too.
void PopupCardInfo::GoBack() {
    if (beforeCard) {
        // Only one step back is remembered. From A to B to C, the first close shows B and the next
        // one hides the popup, without a return to A.
        Refresh(beforeCard, nullptr);
    } else {
        Hide();
    }
}

}  // namespace vorak
