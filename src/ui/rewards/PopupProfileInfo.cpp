/*
 * Shows a character profile's portrait and its three stat bonuses. The profile id leads to two
 * table rows: its own, for the bonuses, and its character's, for the background grade and the
 * portrait's skin name.
 */
#include "ui/rewards/PopupProfileInfo.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/CharacterData.h"
#include "player/RewardManager.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/characters/CharacterProfileCsv.h"

namespace vorak {
namespace {

// A bonus of zero hides the label's parent, so the whole entry goes and not just the number. A
// bonus of 15 reads "+15".
void ShowBonus(Text& label, int bonus) {
    label.GetNode()->Parent()->SetActive(bonus != 0);
    label.SetText(fmt::format("+{}", bonus));
}

}  // namespace

VORAK_COMPONENT(PopupProfileInfo);

void PopupProfileInfo::Awake() {
    sp_BG = Bind<Image>("Portrait");
    sp_Character = Bind<Image>("sp_Character");
    go_GradeLine = Bind("go_GradeLine");
    tx_Title = Bind<Text>("Title");
    tx_Hp = Bind<Text>("Hp/Label");
    tx_Atk = Bind<Text>("Atk/Label");
    tx_Def = Bind<Text>("Def/Label");
}

void PopupProfileInfo::Show(int profileId) {
    Popup::Show();
    const auto& profile = CharacterProfileCsv::GetData(profileId);
    const auto& character = CharacterCsv::GetData(RewardManager::GetCharacterIdFromProfile(profileId));
    tx_Title->SetText(RewardManager::GetRewardName(profileId));
    sp_BG->SetSprite(fmt::format("character_content_bg_{}", character.grade));
    sp_Character->SetSprite("CharacterProfile_Atlas/" + character.skinName);
    // Set on each showing, so the line also goes away when a lower grade follows a top one.
    go_GradeLine->SetActive(character.grade == CharacterData::kTopGrade);
    ShowBonus(*tx_Hp, profile.hp);
    ShowBonus(*tx_Atk, profile.atk);
    ShowBonus(*tx_Def, profile.def);
}

}  // namespace vorak
