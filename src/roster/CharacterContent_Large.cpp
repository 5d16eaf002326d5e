/*
 * Fills a large character card from one shared character. SetData stores the mode and the
 * character, writes the plain widgets, then hands over to two refresh methods that read the stored
 * members. The mode decides which stats the skill cards count with and whether the level's colour
 * tells of the maximum level or of ownership. RefreshAwakenInfo can also be called alone once the
 * character's awakening has changed. Awake binds the widgets and has to run before any of this.
 */
#include "roster/CharacterContent_Large.h"

#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Strings.h"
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
namespace {

// The phrase as one word: its blanks no longer break, and neither does the gap between two ideographs.
std::string Unbroken(std::string_view phrase) {
    // Works on code points, since a joiner between the bytes of one UTF-8 letter would corrupt it.
    // "a b" becomes a, U+2060, U+00A0, U+2060, b.
    std::u32string joined;
    for (const char32_t letter : Strings::Decode(phrase)) {
        if (!joined.empty()) joined += U'\u2060';
        joined += letter == U' ' ? U'\u00A0' : letter;
    }
    return Strings::Encode(joined);
}

// The box is narrow, so its lines break often: a skill still to be awakened breaks before the reminder, never inside.
std::string LeaderSkillLabel(const CharacterData& data) {
    if (!data.HaveAwaken()) return LanguageCsv::GetString("LEADER_SKILL_NONE");
    // The reminder has to match the one inside the skill's name to the letter, brackets and blanks
    // included, or the replacement finds nothing to join.
    const std::string reminder = "( " + LanguageCsv::GetString("AWAKENING_NEED") + " )";
    return Strings::Replace(SkillManager::GetAwakenSkillName(data, true), reminder, Unbroken(reminder));
}

}  // namespace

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
    // newData is moved from here on, so everything below reads the member.
    data = std::move(newData);

    sp_Grade->SetColor(SubUtil::GetHexColor(PublicFunction::GetGradeColorHex2(data->tableData.grade)));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("CHARACTER_{}", data->tableData.id)));
    // The overload for a number gives text without a colour tag, which leaves the colour to
    // RefreshPossession.
    tx_Level->SetText(LevelText(data->level));
    character->Init(data->tableData, data);
    character->Shop();
    // The tower mode reads the running battle's player unit, so it needs a battle in progress.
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
    // Ownership goes by characterId, so the offered object need not be the one that the player
    // holds.
    const bool isOwned = PlayerManager::FindCharacter(data->characterId) != nullptr;
    const Color color = SubUtil::GetHexColor(isOwned ? RosterColor::kGain : RosterColor::kLoss);
    tx_Possessed->SetText(LanguageCsv::GetString(isOwned ? "POSSESSED" : "NON_POSSESSED"));
    tx_Possessed->SetColor(color);
    tx_Level->SetColor(color);
}

void CharacterContent_Large::RefreshAwakenInfo() {
    ShowAwakenBadge(*data, *sp_AwakenLevel);
    tx_LeaderSkillName->SetText(LeaderSkillLabel(*data));
    sp_LeaderSkillButton->SetSprite(data->HaveAwaken() ? "btn_green" : "btn_gray");
}

void CharacterContent_Large::OnClick_LeaderSkill() {
    PlayTouchSound();
    // Without an awakening the tap makes its sound and opens nothing, in keeping with the gray
    // button.
    if (data->HaveAwaken()) PopupAwakenSkillInfo::Instance().Show(*data);
}

}  // namespace vorak
