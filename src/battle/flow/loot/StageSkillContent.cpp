/*
 * Fills the card of one stage skill from its table row. The skill source passed in feeds the
 * description, so the same row can read differently for a battle unit and for stored stats.
 * Colours show whether the skill still has time left, and the highlight depends on whether it
 * heals.
 */
#include "battle/flow/loot/StageSkillContent.h"

#include "battle/units/SkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Strings.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

constexpr int kSubConditionFontSize = 15;
constexpr std::uint32_t kUsedUp = 0x939393;

// GetSkillDesc also collects the conditions it mentions, which are then explained below it, each
// on a new line. Trimming first keeps stray blank lines out of the gap.
std::string EffectText(const StageSkillCsv::Data& row, const SkillApplyValue& source) {
    std::vector<ConditionData> mentioned;
    std::string text(Strings::Trim(SkillManager::GetSkillDesc(row.skill_value, source, mentioned, true)));
    for (const ConditionData& condition : mentioned) {
        text += "\n" + SkillManager::GetConditionDesc(condition, source) +
                SkillManager::GetSubConditionDesc(condition, source, kSubConditionFontSize);
    }
    return text;
}

}  // namespace

VORAK_COMPONENT(StageSkillContent);

void StageSkillContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    sp_Name = Bind<Image>("sp_Name");
    tx_Name = Bind<Text>("tx_Name");
    tx_Duration = Bind<Text>("tx_Duration");
    tx_UseType = Bind<Text>("tx_UseType");
    tx_Desc = Bind<Text>("tx_Desc");
    go_Effect_Skill = Bind("Effect_Skill");
    go_Effect_Heal = Bind("Effect_Heal");
}

void StageSkillContent::SetData(const StageSkillCsv::Data& row, const SkillApplyValue& skillApplyValue, bool isEffect) {
    SetActive(true);
    // Has to be set before SetEffect below, which picks the highlight by it. It also stays valid
    // for later SetEffect calls on this card.
    isHeal = SkillManager::isStageSkill_Heal(row.id);
    sp_Icon->SetSprite(SpriteManager::Instance().LoadSprite("SkillIcon_Atlas", row.resName));
    tx_Name->SetText(LanguageCsv::GetString(Format("SKILL_NAME_{0}", row.id)));

    // Only exactly 0 counts as used up; a negative value keeps the normal colours.
    const bool hasUses = row.skillTimeValue != 0;
    tx_UseType->SetColor(Color::Rgb(hasUses ? 0xFFAE00 : kUsedUp));
    tx_Name->SetColor(Color::Rgb(hasUses ? 0xD7D7D7 : kUsedUp));
    sp_Name->SetColor(Color::Rgb(hasUses ? 0x401818 : 0x181818));

    tx_Duration->SetText("<sprite name=shop_timer>" + SkillManager::GetSkillDurationDesc(row.skillTimeValue));
    const std::string useType = Format("SKILL_STAGE_USETYPE_{0}", row.useType);
    // With useType 2 and useTypeValue 3 the key is SKILL_STAGE_USETYPE_2 and 3 is passed as its
    // argument. A value of 0 or less asks for the same key without one.
    tx_UseType->SetText(row.useTypeValue > 0 ? LanguageCsv::GetString(useType, row.useTypeValue)
                                             : LanguageCsv::GetString(useType));
    tx_Desc->SetText(EffectText(row, skillApplyValue));
    SetEffect(isEffect);
}

// At most one highlight is on: turning on a healing skill's switches the other off, and isOn =
// false clears both.
void StageSkillContent::SetEffect(bool isOn) {
    go_Effect_Skill->SetActive(isOn && !isHeal);
    go_Effect_Heal->SetActive(isOn && isHeal);
}

}  // namespace vorak
