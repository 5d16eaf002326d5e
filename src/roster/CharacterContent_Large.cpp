#include "roster/CharacterContent_Large.h"

#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "player/PlayerManager.h"
#include "roster/CharacterLooks.h"
#include "roster/PopupAwakenSkillInfo.h"
#include "roster/SquadCardContent.h"
#include "tables/text/LanguageCsv.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {

VORAK_COMPONENT(CharacterContent_Large);

void CharacterContent_Large::Awake() {
    sp_Grade = Bind<Image>("sp_Grade");
    tx_Name = Bind<Text>("tx_CharacterName");
    tx_Level = Bind<Text>("tx_Level");
    tx_Possessed = Bind<Text>("tx_Possessed");
    character = Bind<PlayerCharacter>("Figure");
    stats = Bind<StatTexts>("Stats");
    tx_LeaderSkillName = Bind<Text>("tx_LeaderSkillName");
    sp_LeaderSkillButton = Bind<Image>("LeaderSkill");
    sp_AwakenLevel = Bind<Image>("sp_AwakenLevel");
    li_Card = BindChildren<SquadCardContent>("Cards");
    OnClick("LeaderSkill", &CharacterContent_Large::OnClick_LeaderSkill);
}

void CharacterContent_Large::SetData(Type newType, CharacterPtr newData) {
    SetActive(true);
    type = newType;
    data = std::move(newData);

    sp_Grade->SetColor(SubUtil::GetHexColor(PublicFunction::GetGradeColorHex2(data->tableData.grade)));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("CHARACTER_{}", data->tableData.id)));
    tx_Level->SetText(LevelText(data->level));
    character->Init(data->tableData, data);
    character->Shop();
    SquadCardContent::ShowCardsOf(
        *data, li_Card, type == Type::Tower ? Battle::Current().playerUnit->baseStat : PlayerManager::playerData.stat);
    stats->Show(StatOf(*data));
    RefreshAwakenInfo();
    RefreshPossession();
}

void CharacterContent_Large::RefreshPossession() {
    tx_Possessed->SetActive(type == Type::Tower);
    if (type == Type::Normal) {
        tx_Level->SetColor(SubUtil::GetHexColor(IsMaxLevel(*data) ? RosterColor::kGold : RosterColor::kPlain));
        return;
    }
    const bool isOwned = PlayerManager::FindCharacter(data->characterId) != nullptr;
    const Color color = SubUtil::GetHexColor(isOwned ? RosterColor::kGain : RosterColor::kLoss);
    tx_Possessed->SetText(LanguageCsv::GetString(isOwned ? "POSSESSED" : "NON_POSSESSED"));
    tx_Possessed->SetColor(color);
    tx_Level->SetColor(color);
}

void CharacterContent_Large::RefreshAwakenInfo() {
    ShowAwakenBadge(*data, *sp_AwakenLevel);
    tx_LeaderSkillName->SetText(data->HaveAwaken() ? SkillManager::GetAwakenSkillName(*data, true)
                                                   : LanguageCsv::GetString("LEADER_SKILL_NONE"));
    sp_LeaderSkillButton->SetSprite(data->HaveAwaken() ? "btn_green" : "btn_gray");
}

void CharacterContent_Large::OnClick_LeaderSkill() {
    PlayTouchSound();
    if (data->HaveAwaken()) PopupAwakenSkillInfo::Instance().Show(*data);
}

}  // namespace vorak
