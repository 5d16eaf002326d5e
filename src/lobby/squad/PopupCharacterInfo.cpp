/*
 * Shows one character's details and drives levelling up, changing squad places, awakening and the
 * profile switch. Refresh reloads the whole popup from data and then calls SetState, which redraws
 * the parts that depend on the state. Levelling takes two clicks on the right button: the first
 * moves Normal to Upgrade and shows the gain, the second sends the request and holds the popup in
 * Lock until Del_LevelUp returns it to Normal. Lock also serves characters that are shown as
 * locked.
 */
#include "lobby/squad/PopupCharacterInfo.h"

#include "battle/units/SkillManager.h"
#include "engine/figure/SkeletonView.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/notices/PopupLevelUp.h"
#include "lobby/squad/Growth.h"
#include "lobby/squad/PopupAwakening.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "roster/CharacterLooks.h"
#include "roster/PopupCharacterChange.h"
#include "roster/SquadCardContent.h"
#include "roster/StatTexts.h"
#include "services/Warnings.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "tables/characters/CharacterStatCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/character/PlayerCharacter.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// The slot sent with the request that makes a squad member the leader.
constexpr int kLeaderSlot = 0;
// Limits the stars on screen, not the experience: a reward of 25 flies 10 stars, a reward of 4
// flies 4.
constexpr int kMostFlyingStars = 10;
constexpr const char* kStar = "<sprite name=icon_star>";

// The account's experience for raising this character by a level.
int PlayerExpFor(const CharacterData& character) {
    // Read from the row of the current level, so it has to be taken before the level rises.
    return CharacterLevelCsv::GetData(character.level).upgradeGetExp;
}

// A hero who is not the player's cannot be awakened, even at a level that would allow it: it only tells what its first
// awakening asks for.
std::string AwakenProgressText(const CharacterData& character, bool isLock) {
    // The level needed is looked up last, once it is certain that the character can awaken and has
    // steps left.
    if (!character.HaveAwaken()) return LanguageCsv::GetString("LEADER_SKILL_NONE");
    if (IsFullyAwakened(character)) return LanguageCsv::GetString("AWAKENING_DONE");
    const int needLevel = character.GetAwakenNeedLevel();
    return isLock || character.level < needLevel ? LanguageCsv::GetString("AWAKENING_CONDITION_DESC", needLevel)
                                                 : LanguageCsv::GetString("AWAKENING_POSSIBLE");
}

}  // namespace

VORAK_COMPONENT(PopupCharacterInfo);

void PopupCharacterInfo::Awake() {
    character = Bind<PlayerCharacter>("Figure");
    sp_BG = Bind<Image>("sp_BG");
    tx_Grade = Bind<Text>("Grade/Label");
    sp_Name = Bind<Image>("sp_Name");
    tx_Name = Bind<Text>("tx_Name");
    tx_Level = Bind<Text>("tx_Level");
    sl_Exp = Bind<UISlider>("sl_Exp");
    go_Arrow = Bind("go_Arrow");
    tx_ExpReward = Bind<Text>("tx_ExpReward");
    tr_Stat = Bind("Stats");
    stats = tr_Stat->As<StatTexts>();
    tx_StatType = Bind<Text>("tx_StatType");
    tx_AwakenSkillName = Bind<Text>("tx_AwakenSkillName");
    tx_AwakenDesc = Bind<Text>("tx_AwakenDesc");
    sp_LeaderSkillButton = Bind<Image>("Awaken");
    sp_AwakenLevel = Bind<Image>("sp_AwakenLevel");
    go_ShowAwakenModel = Bind("ShowAwakenModel");
    tx_ShowAwakenModel = Bind<Text>("ShowAwakenModel/Label");
    li_Card = BindChildren<SquadCardContent>("Cards");
    go_ButtonLeft = Bind("Left");
    go_ButtonRight = Bind("Right");
    go_ProfileButton = Bind("Profile");
    levelUpTextPos = Bind("levelUpTextPos");
    // Paired by index with the stat values and their labels in ShowStrengthening, so the effects
    // must stand in the same order as the stats.
    spine_Strengthen = Bind("Strengthen")->GetInChildren<SkeletonView>();

    OnClick("Left", &PopupCharacterInfo::OnClick_Left);
    OnClick("Right", &PopupCharacterInfo::OnClick_Right);
    OnClick("Awaken", &PopupCharacterInfo::OnClick_LeaderSkill);
    OnClick("ShowAwakenModel", &PopupCharacterInfo::OnClick_ShowAwakenModel);
    OnClick("Profile", &PopupCharacterInfo::OnClick_ChangeProfile);
    // The awakening popup opens on top of this one and works on the same character, so this one
    // has to be redrawn after a step.
    Listen(PopupAwakening::awakened, [this] { Refresh(); });
    Listen(PopupLevelUp::modeOpened, [this](GameMode mode) {
        if (mode == GameMode::Tower && IsActive()) Hide();
    });
}

// Data and the lock flag are both set before Refresh, which reads them. The flag comes from the
// caller and is not worked out here.
void PopupCharacterInfo::Show(CharacterPtr newData, bool isLock) {
    Popup::Show();
    data = std::move(newData);
    isLockCharacter = isLock;
    Refresh();
}

void PopupCharacterInfo::Refresh() {
    const auto& row = data->tableData;
    // The popup may be shown again, perhaps for another character, while an effect of the last
    // level-up is still playing.
    for (SkeletonView* effect : spine_Strengthen) effect->SetActive(false);
    character->Init(row, data);
    // Reset before SetState, because RefreshModelToggle reads it: a refreshed popup starts with
    // the normal model.
    isShowAwakenCharacter = false;

    sp_BG->SetSprite(fmt::format("UI/character_info_bg_{}", row.grade));
    tx_Grade->SetText(LanguageCsv::GetString(fmt::format("GRADE_{}", row.grade)));
    sp_Name->SetSprite(fmt::format("character_grade_{}", row.grade));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("CHARACTER_{}", row.id)));
    ShowAwakenBadge(*data, *sp_AwakenLevel);
    SquadCardContent::ShowCardsOf(*data, li_Card, PlayerManager::playerData.stat);
    tx_StatType->SetActive(BuildSetting::isUseDebugMode);
    tx_StatType->SetText(CharacterStatCsv::GetData(row.statId).explain);

    character->SetGrayScale(isLockCharacter);
    sl_Exp->SetActive(!isLockCharacter);
    // Either way the state is set anew, so a refresh also drops a level-up that was waiting for
    // its second click.
    if (isLockCharacter) {
        character->Stop();
        SetState(State::Lock);
    } else {
        character->Ready();
        SetState(State::Normal);
    }
}

// The single place where a state change is drawn. Code that assigns state directly leaves the
// texts and buttons as they were.
void PopupCharacterInfo::SetState(State newState) {
    state = newState;
    RefreshLevel();
    RefreshStat();
    RefreshButtons();
    RefreshAwakenLine();
    RefreshModelToggle();
}

void PopupCharacterInfo::RefreshLevel() {
    if (IsMaxLevel(*data)) {
        tx_ExpReward->SetText(Colored(RosterColor::kGold, LanguageCsv::GetString("UPGRADE_ERROR_MAX_LEVEL")));
    } else {
        const std::string amount = Colored(RosterColor::kGold, std::to_string(PlayerExpFor(*data)));
        tx_ExpReward->SetText(LanguageCsv::GetString("UPGRADE_REWARD", fmt::format("{} {}", kStar, amount)));
    }
    tx_Level->SetText(LevelText(*data));
    ShowExp(*data, *sl_Exp, *go_Arrow);
}

void PopupCharacterInfo::RefreshStat() {
    const auto& profile = data->tableData_Profile;
    // Three views of the same stats: the gain of the next level while the upgrade awaits its
    // confirmation, the profile's bonus if one is in use, or the plain values.
    if (state == State::Upgrade) {
        stats->ShowChange(StatOf(*data), NextLevelGain());
    } else if (data->profileState != 0) {
        stats->ShowBonus(StatOf(*data), {profile.hp, profile.atk, profile.def});
    } else {
        stats->Show(StatOf(*data));
    }
}

void PopupCharacterInfo::RefreshButtons() {
    // Hidden only for the leader in the Normal state, who has no place to move up to. In Upgrade
    // the same button cancels, so the leader needs it too.
    go_ButtonLeft->SetActive(state != State::Normal || !PlayerManager::CheckLeaderCharacter(data->characterId));
    // Follows the same condition that OnClick_ChangeProfile checks.
    go_ProfileButton->SetActive(state == State::Normal && data->profileState != 0);
    const std::string cost = GoldCostText("UPGRADE", UpgradeCost());
    switch (state) {
        case State::Lock:
            DressButton(*go_ButtonLeft, LanguageCsv::GetString("CHANGE"), "btn_gray");
            DressButton(*go_ButtonRight, LanguageCsv::GetString("UPGRADE"), "btn_gray");
            break;
        case State::Upgrade:
            DressButton(*go_ButtonLeft, LanguageCsv::GetString("CANCEL"), "btn_red");
            DressButton(*go_ButtonRight, cost, "btn_green");
            break;
        case State::Normal:
            // For a squad member the left button makes it the leader; for others it opens the
            // exchange. OnClick_Left makes the same distinction.
            const bool isMember = PlayerManager::CheckSelectCharacter(data->characterId);
            DressButton(*go_ButtonLeft, LanguageCsv::GetString(isMember ? "LEADER_SELECT" : "CHANGE"), "btn_red");
            // Grey does not disable the button: a click then tells which condition is not met.
            DressButton(*go_ButtonRight, IsMaxLevel(*data) ? MaxText() : cost,
                        GetUpgradeState() == UpgradeState::Normal ? "btn_red" : "btn_gray");
            break;
    }
}

void PopupCharacterInfo::RefreshAwakenLine() {
    tx_AwakenSkillName->SetText(data->HaveAwaken() ? SkillManager::GetAwakenSkillName(*data, true)
                                                   : LanguageCsv::GetString("NONE"));
    tx_AwakenDesc->SetText(AwakenProgressText(*data, isLockCharacter));
    sp_LeaderSkillButton->SetSprite(data->HaveAwaken() ? "btn_green" : "btn_gray");
}

void PopupCharacterInfo::RefreshModelToggle() {
    // There is nothing to switch when both looks share a skin, or when the character is fully
    // awakened.
    const bool hasOtherLook = data->tableData.skinName != data->tableData.skinNameAwaken && !IsFullyAwakened(*data);
    go_ShowAwakenModel->SetActive(hasOtherLook);
    // Leaves the figure as Init set it up; SetAwakenCharacter is called only where the toggle is
    // offered.
    if (!hasOtherLook) return;
    tx_ShowAwakenModel->SetText(
        LanguageCsv::GetString(isShowAwakenCharacter ? "SHOW_NORMAL_MODEL" : "SHOW_AWAKEN_MODEL"));
    character->SetAwakenCharacter(isShowAwakenCharacter);
}

int PopupCharacterInfo::UpgradeCost() const {
    return CharacterLevelCsv::GetData(data->level).upgradeCost;
}

// The first obstacle wins. With 400 gold for a price of 500 and 10 of 20 experience, the answer is
// Lock_Gold, and Lock_Exp appears only once the gold suffices. Having exactly the price, or
// exactly nextExp, is enough.
PopupCharacterInfo::UpgradeState PopupCharacterInfo::GetUpgradeState() const {
    if (IsMaxLevel(*data)) return UpgradeState::Lock_Max;
    if (GoodsManager::Get(Goods::Gold) < UpgradeCost()) return UpgradeState::Lock_Gold;
    return data->exp < data->nextExp ? UpgradeState::Lock_Exp : UpgradeState::Normal;
}

// Builds a copy of the character that differs only by one more level and subtracts the present
// stats: an attack of 100 now and 112 then gives 12. RefreshStat and OnClick_Right reach this only
// in the Upgrade state, which a character at the maximum level cannot enter from Normal.
Status PopupCharacterInfo::NextLevelGain() const {
    const auto nextLevelData =
        CharacterData::Make(data->characterId, data->level + 1, data->awakenLevel, data->profileState);
    return StatOf(*nextLevelData) - StatOf(*data);
}

void PopupCharacterInfo::OnClick_Left() {
    if (state == State::Lock) return;
    PlayTouchSound();
    // While an upgrade awaits confirmation this button is Cancel, so that case must be tested
    // before squad membership.
    if (state == State::Upgrade) {
        SetState(State::Normal);
    } else if (PlayerManager::CheckSelectCharacter(data->characterId)) {
        Hide();
        leaderChosen.Emit();
        // The popup is already hidden and leaderChosen sent by now; neither waits for the server's
        // answer.
        NetCharacterSlotChange::Request(data->characterId, kLeaderSlot);
    } else {
        PopupCharacterChange::Instance().Show(PopupCharacterChange::Type::Lobby, PlayerManager::GetSelectCharacter(),
                                              PlayerManager::playerData.stat, data);
        Hide();
        TutorialSteps::Next(TutorialStep::TouchChange);
    }
}

void PopupCharacterInfo::OnClick_Right() {
    if (state == State::Lock) return;
    PlayTouchSound();
    if (state == State::Upgrade) {
        // Assigned directly and not through SetState, so the buttons keep their look while the
        // request runs. Lock makes both click handlers return at once, so a quick second tap
        // cannot send the request twice.
        state = State::Lock;
        // The gain and the experience are computed here, while data still has the old level, and
        // travel with the callback. Computed in Del_LevelUp, they could describe the level after.
        NetCharacterLevelUp::Request(
            data->characterId,
            WhileAlive([this, gain = NextLevelGain(), exp = PlayerExpFor(*data)] { Del_LevelUp(gain, exp); }));
        return;
    }
    // Only Normal moves on to the confirming step; the other answers show a warning and leave the
    // state alone.
    switch (GetUpgradeState()) {
        case UpgradeState::Normal: TutorialSteps::Next(TutorialStep::TouchUpgrade); return SetState(State::Upgrade);
        case UpgradeState::Lock_Gold: return ShowWarning("UPGRADE_ERROR_MONEY");
        case UpgradeState::Lock_Exp: return ShowWarning("UPGRADE_ERROR_EXP");
        case UpgradeState::Lock_Max: return ShowWarning("UPGRADE_ERROR_MAX_LEVEL");
    }
}

// Runs when the level-up request calls back. The arguments describe the level just gained, whereas
// the texts redrawn by SetState at the end already look ahead to the next one.
void PopupCharacterInfo::Del_LevelUp(const Status& gain, int playerExp) {
    const PlayerData& player = PlayerManager::playerData;
    // The blank after "Level" is part of the name that the reports know.
    LogAnalyticsEvent("CharUpgrade",
                      {{"CharId", data->characterId}, {"Level ", data->level}, {"UserLevel", player.level}});
    AnnounceLevelUp(*levelUpTextPos);
    ShowStrengthening(gain);
    FlyPlayerExp(playerExp);
    // Raising a character also gives the account experience, which may lift the account by one or
    // more levels; from 7 to 8, for example, the popup gets 8 and 7.
    if (player.level_before < player.level) PopupLevelUp::Instance().Show(player.level, player.level_before);
    // The squad's stats may have risen with this member's.
    SquadCardContent::ShowCardsOf(*data, li_Card, player.stat);
    // Ends the Lock that OnClick_Right set, which makes the buttons respond again.
    SetState(State::Normal);
    TutorialSteps::Next(TutorialStep::TouchUpgradeConfirm);
}

// Plays one effect beside each stat that rose. The number floats up on the animation's own event
// and not at its start, and the effect hides itself when it completes.
void PopupCharacterInfo::ShowStrengthening(const Status& gain) {
    for (std::size_t i = 0; i < spine_Strengthen.size(); ++i) {
        const int gap = StatTexts::Values(gain).at(i);
        // With gains of 12, 0 and 3 only the first and third effects play.
        if (gap <= 0) continue;
        SkeletonView* effect = spine_Strengthen[i];
        const Text* label = stats->Texts().at(i);
        effect->SetActive(true);
        // The callbacks run after this loop is over, so they capture the pointers and the number
        // by value.
        effect->Play("strengthen", false,
                     {.onComplete = [effect] { effect->SetActive(false); },
                      .onEvent = [label, gap](const std::string&) { StatTexts::FloatChange(*label, gap); }});
    }
}

void PopupCharacterInfo::FlyPlayerExp(int playerExp) const {
    SoundManager::Instance().PlayEFX("snd_buy_exp");
    MoveTextManager::Instance().ShowFlyingText(
        nullptr, kStar, std::min(playerExp, kMostFlyingStars), go_ButtonRight->WorldPosition(),
        LobbySceneManager::Instance().sl_Level->tx_Label->GetNode()->WorldPosition(), WhileAlive([] {
            LobbySceneManager::Instance().RefreshLevel_Anim();
            SoundManager::Instance().PlayEFX("snd_stack_exp");
        }));
}

void PopupCharacterInfo::OnClick_LeaderSkill() {
    PlayTouchSound();
    if (!data->HaveAwaken()) return;
    // Drops the pending level-up first, so that its preview is not waiting underneath when the
    // awakening popup closes.
    if (state == State::Upgrade) SetState(State::Normal);
    PopupAwakening::Instance().Show(data);
}

void PopupCharacterInfo::OnClick_ShowAwakenModel() {
    PlayTouchSound();
    isShowAwakenCharacter = !isShowAwakenCharacter;
    // Redraws only the toggle and the figure; a full Refresh would set the flag back to false.
    RefreshModelToggle();
}

void PopupCharacterInfo::OnClick_ChangeProfile() {
    // Profile state 0 has nothing to switch, and outside Normal a level-up is pending or the
    // character is locked.
    if (data->profileState == 0 || state != State::Normal) return;
    SoundManager::Instance().PlayEFX("snd_squadChange");
    NetCharacterProfile::Request(data->characterId, data->profileState, WhileAlive([this] {
                                     // Only after the request calls back does the popup close and
                                     // tell its listeners which character changed.
                                     Hide();
                                     profileSwitched.Emit(data);
                                 }));
}

}  // namespace vorak
