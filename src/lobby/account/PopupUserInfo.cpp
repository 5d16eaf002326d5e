/*
 * Fills the profile popup from the player, survival and tower data. Awake() binds the widgets, and
 * Show() rewrites them from the managers at each opening, so nothing read here is kept between
 * openings. A tap on the name button closes this popup and opens the one for renaming, whose
 * callback refreshes the lobby instead of this popup.
 */
#include "lobby/account/PopupUserInfo.h"

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/account/PopupChangeName.h"
#include "player/ArenaManager.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(PopupUserInfo);

void PopupUserInfo::Awake() {
    tx_Level = Bind<Text>("tx_Level");
    sl_Exp = Bind<UISlider>("sl_Exp");
    tx_Name = Bind<Text>("tx_Name");
    tx_ChangeNameCost = Bind<Text>("tx_ChangeNameCost");
    tx_SurvivalWin = Bind<Text>("SurvivalWin/Value");
    tx_SurvivalWinRate = Bind<Text>("SurvivalWinRate/Value");
    tx_SurvivalTopTrophy = Bind<Text>("SurvivalTopTrophy/Value");
    tx_TowerBestScore = Bind<Text>("TowerBestScore/Value");
    tx_FindCharacter = Bind<Text>("FindCharacter/Value");
    OnClick("ChangeName", &PopupUserInfo::OnClick_ChagneName);
}

void PopupUserInfo::Show() {
    Popup::Show();
    const PlayerData& player = PlayerManager::playerData;
    tx_Level->SetText(std::to_string(player.level));
    // From the top level on, the gauge shows its full state and nextExp isn't read.
    if (player.level >= PlayerLevelCsv::MAX_LEVEL) {
        sl_Exp->ShowMax();
    } else {
        sl_Exp->ShowProgress(player.exp, player.levelTable.nextExp);
    }
    // Only the name is escaped: a player can type tag characters into it, while the tags around
    // the serial have to work as markup.
    tx_Name->SetText(
        fmt::format("{} <color=#DBBB80><size=18>#{}</size></color>", Text::Escape(player.name), player.srl));
    tx_ChangeNameCost->SetText(GlobalCsv::GetString("CHANGE_NAME_COST"));

    const PlayerSurvivalData& survival = PlayerManager::playerSurvivalData;
    const int wins = survival.winCnt;
    const int games = wins + survival.loseCnt;
    tx_SurvivalWin->SetText(std::to_string(wins));
    // 3 wins and 1 loss give "75.00%". With no games the rate is 0.00%, which avoids dividing by
    // zero.
    tx_SurvivalWinRate->SetText(fmt::format("{:.2f}%", games > 0 ? 100.0 * wins / games : 0.0));
    tx_SurvivalTopTrophy->SetText(std::to_string(survival.topTrophy));
    tx_TowerBestScore->SetText(std::to_string(ArenaManager::tower.myTopScore));
    tx_FindCharacter->SetText(
        fmt::format("{} / {}", PlayerManager::li_HaveCharacter.size(), CharacterCsv::data.size()));
}

void PopupUserInfo::OnClick_ChagneName() {
    OnClick_Hide();
    PopupChangeName::Instance().Show(false, WhileAlive(Del_ChangeName));
}

void PopupUserInfo::Del_ChangeName() {
    LobbySceneManager::Instance().RefreshName();
    LobbySceneManager::Instance().RefreshRuby();
}

}  // namespace vorak
