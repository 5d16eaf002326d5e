/*
 * Presents one stage in a chosen difficulty and starts the run. Show loads the stage's data and
 * Refresh redraws everything that depends on the difficulty, while a timer redraws the stamina
 * each second. The lock state steers the tabs, the start button and the click on it, so all three
 * agree. A start passes the lock and stamina checks, then the server, and only the answer writes
 * the selection into DungeonManager and loads the play scene.
 */
#include "modes/explore/PopupStageSelect.h"

#include <array>

#include "battle/flow/loot/PopupStageSkillInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/explore/PopupStageRanking.h"
#include "modes/explore/map/RegionContent.h"
#include "modes/explore/map/StageCharacterRewardContent.h"
#include "modes/explore/map/VorakBoss.h"
#include "net/endpoints/ShopEndpoints.h"
#include "net/endpoints/StageEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupRefill.h"

namespace vorak {
namespace {

// Indexed by difficulty number, so the order must match the tabs and the arrays in OpeningStage
// and StageSkillId. A new difficulty needs an entry in each, since at() throws beyond the end.
constexpr std::array kDifficultyKeys{"NORMAL", "HARD", "VERY_HARD"};

}  // namespace

VORAK_COMPONENT(PopupStageSelect);

void PopupStageSelect::Awake() {
    sp_BG = Bind<Image>("sp_BG");
    sp_MonsterBG = Bind<Image>("sp_MonsterBG");
    sp_StartButton = Bind<Image>("Start");
    sp_StageSkillIcon = Bind<Image>("StageSkill/Icon");
    li_Star = BindChildren<Image>("Stars");
    li_Button = BindChildren<Image>("Difficulties");
    tx_Title = Bind<Text>("Ribbon/Title");
    tx_Point = Bind<Text>("Point/Label");
    tx_LockDesc = Bind<Text>("tx_LockDesc");
    tx_StaminaCost = Bind<Text>("Cost/Label");
    tx_Stamina = Bind<Text>("tx_Stamina");
    tx_Stamina_Timer = Bind<Text>("tx_Stamina_Timer");
    tx_CharacterRewardDesc = Bind<Text>("tx_CharacterRewardDesc");
    tx_RankingButton = Bind<Text>("Rank/Label");
    tr_ButtonStart = Bind("Start");
    tr_SelectLine = Bind("tr_SelectLine");
    go_Lock = Bind("go_Lock");
    go_StaminaBuy = Bind("Refill");
    go_StageSkill = Bind("StageSkill");
    characterRewardContent = Bind<StageCharacterRewardContent>("CharacterReward");

    // The position of a tab among its siblings is its difficulty number. The lambda copies the
    // counter, so each button keeps its own value.
    for (int difficulty = 0; Image * tab : li_Button) {
        tab->GetNode()->As<Button>()->SetOnClick([this, difficulty] { OnClick_Difficulty(difficulty); });
        ++difficulty;
    }
    OnClick("Start", &PopupStageSelect::OnClick_Content);
    OnClick("Refill", &PopupStageSelect::OnClick_StaminaRefill);
    OnClick("StageSkill", &PopupStageSelect::OnClick_StageSkillInfo);
    OnClick("Rank", &PopupStageSelect::OnClick_Rank);
}

void PopupStageSelect::Show(int stageId) {
    Popup::Show();
    // Has to be set before the loop below and Refresh, because the lock state is worked out from
    // it.
    data = RegionCsv::GetData(stageId);
    tx_Title->SetText(Format("{0} {1}", LanguageCsv::GetString("STAGE"), stageId));
    tx_RankingButton->SetText(LanguageCsv::GetString("STAGE_RANKING_TOP_5", stageId));
    ShowStageStars(li_Star, stageId);
    for (int difficulty = 0; Image * tab : li_Button) {
        const bool isCleared = DungeonManager::isClearStage(difficulty, stageId);
        tab->GetNode()->Require<Image>("Star")->SetSprite(isCleared ? "icon_star" : "icon_star_gray");
        tab->SetSprite(GetLockState(difficulty) == LockState::Open ? "stage_btn" : "stage_btn_lock");
        ++difficulty;
    }
    Refresh(Difficulty::Normal);
    // The popup is shown repeatedly, and without this each opening would add another timer.
    CancelInvoke();
    InvokeRepeating(0, 1, [this] { RefreshStamina(); });
}

int PopupStageSelect::OpeningStage(int difficulty) const {
    // Gives the normal stage the player must have reached before this difficulty opens. For Normal
    // that is the stage itself.
    return std::array{data.id, data.hardOpen, data.veryHardOpen}.at(difficulty);
}

int PopupStageSelect::StageSkillId() const {
    // An id of 0 means that the stage has no skill, which is always so in Normal.
    return std::array{0, data.hardStageSkill, data.veryHardStageSkill}.at(currentDiffculty);
}

// Two conditions must hold, and the first that fails names the lock. Take stage 5 with hardOpen
// 20: a player at normal stage 12 gets Lock_Stage. At normal stage 25 but hard stage 3 the result
// is Lock_BeforeStage, as 3 is below 5, and from hard stage 5 on it is Open.
PopupStageSelect::LockState PopupStageSelect::GetLockState(int difficulty) const {
    const PlayerData& player = PlayerManager::playerData;
    if (OpeningStage(difficulty) > player.latestStageId_Normal) return LockState::Lock_Stage;
    return player.GetLatestStageId(difficulty) < data.id ? LockState::Lock_BeforeStage : LockState::Open;
}

void PopupStageSelect::Refresh(int difficulty) {
    // Comes first because the refresh methods below take no argument and read the difficulty from
    // here.
    currentDiffculty = difficulty;
    // A single line marks the selection, so it is moved under the chosen tab.
    tr_SelectLine->SetParent(li_Button.at(difficulty)->GetNode(), Keep::Local);
    tr_SelectLine->SetAsFirstSibling();
    tx_Point->SetText(std::to_string(DungeonManager::GetStageClearPoint(data.id, difficulty)));
    tx_StaminaCost->SetText(std::to_string(data.needStamina));
    RefreshScenery();
    RefreshLock();
    Refresh_StageSkill();
    RefreshStamina();
    RefreshCharacterReward();
}

void PopupStageSelect::RefreshScenery() {
    const SpriteManager& pictures = SpriteManager::Instance();
    const bool isNormal = currentDiffculty == Difficulty::Normal;
    // Normal uses the plain picture name, and the others append their number: a bgName of cave
    // becomes cave_1 for difficulty 1.
    sp_BG->SetSprite(
        pictures.LoadTexture("BG", isNormal ? data.bgName : Format("{0}_{1}", data.bgName, currentDiffculty)));
    const std::optional<VorakBoss> boss = VorakBoss::Of(data);
    // Stages without a boss give an empty optional. The picture is read only while the image is
    // active, which requires a value in it.
    sp_MonsterBG->SetActive(boss && boss->isPresent);
    if (sp_MonsterBG->IsActive()) sp_MonsterBG->SetSprite(pictures.LoadTexture("Monster", boss->picture));
}

void PopupStageSelect::RefreshLock() {
    const LockState state = GetLockState(currentDiffculty);
    go_Lock->SetActive(state != LockState::Open);
    sp_StartButton->SetSprite(state == LockState::Open ? "btn_red" : "btn_gray");
    // When the stage is open neither branch runs; the old text stays in the label, but go_Lock is
    // hidden.
    if (state == LockState::Lock_Stage) {
        tx_LockDesc->SetText(LanguageCsv::GetString("DIFFICULTY_LOCK_DESC", OpeningStage(currentDiffculty)));
    } else if (state == LockState::Lock_BeforeStage) {
        const std::string difficulty = LanguageCsv::GetString(kDifficultyKeys.at(currentDiffculty));
        tx_LockDesc->SetText(LanguageCsv::GetString("DIFFICULTY_LOCK_DESC_BEFORE", difficulty));
    }
}

void PopupStageSelect::Refresh_StageSkill() {
    // The button is hidden when there is no skill, which also keeps OnClick_StageSkillInfo from
    // looking up id 0.
    go_StageSkill->SetActive(StageSkillId() != 0);
    if (StageSkillId() == 0) return;
    sp_StageSkillIcon->SetSprite(
        SpriteManager::Instance().LoadSprite("SkillIcon_Atlas", StageSkillCsv::GetData(StageSkillId()).resName));
}

void PopupStageSelect::RefreshCharacterReward() {
    // The reward is tied to Normal, so in other difficulties it stays hidden even on a stage that
    // gives a character.
    if (currentDiffculty != Difficulty::Normal || !StageCharacterRewardContent::GivesCharacter(data.id)) {
        characterRewardContent->Hide();
        tx_CharacterRewardDesc->SetText("");
        return;
    }
    // Precedes the text below, which reads isGet and charID from the content and must describe
    // this stage.
    characterRewardContent->SetData(data.id);
    tx_CharacterRewardDesc->SetText(
        LanguageCsv::GetString(characterRewardContent->isGet ? "STAGE_CLEAR_REWARD_GET_END" : "STAGE_CLEAR_REWARD_DESC",
                               LanguageCsv::GetString(Format("CHARACTER_{0}", characterRewardContent->charID))));
}

void PopupStageSelect::RefreshStamina() {
    const int stamina = GoodsManager::Get(Goods::Stamina);
    const int maximum = PlayerManager::playerData.levelTable.stamina;
    tx_Stamina->SetText(Format("{0} / {1}", RewardManager::GetGoodsIconValue(Goods::Stamina, stamina), maximum));
    // Refill and timer show only below the maximum. With a maximum of 30 they appear at 29 and
    // vanish at 30 or above.
    go_StaminaBuy->SetActive(stamina < maximum);
    tx_Stamina_Timer->SetActive(stamina < maximum);
    tx_Stamina_Timer->SetText(SubUtil::GetRemainTimeString(GoodsManager::staminaRecoverTs, false));
}

void PopupStageSelect::OnClick_Difficulty(int difficulty) {
    PlayTouchSound();
    Refresh(difficulty);
}

void PopupStageSelect::OnClick_Content() {
    PlayTouchSound();
    // The start button stays clickable when locked and only turns gray, so the lock has to be
    // checked here.
    if (GetLockState(currentDiffculty) != LockState::Open) return;
    if (GoodsManager::Get(Goods::Stamina) < data.needStamina) {
        // The reason ends in a line break because OfferStamina puts it directly before the refill
        // description.
        return OfferStamina(LanguageCsv::GetString("SERVER_ERROR_3001") + "\n");
    }
    TutorialSteps::Next(TutorialStep::Click_EnterDungeon);
    Hide();
    // The popup is already hidden while the request runs, and its stage and difficulty fields are
    // read only when the answer arrives.
    NetDungeonEnter::Request(data.id, currentDiffculty, WhileAlive([this] { Del_DungeonEnter(); }));
}

void PopupStageSelect::Del_DungeonEnter() {
    // The selection must be complete before the scene loads, since the result popup later reads
    // region and difficulty from DungeonManager.
    DungeonManager::mode = GameMode::Explore;
    DungeonManager::selectRegion = data;
    DungeonManager::selectDifficulty = currentDiffculty;
    DungeonManager::SaveLastPlayRegionType(data.regionType);
    SceneLoadManager::Instance().LoadScene(SceneType::Play);
}

void PopupStageSelect::OnClick_StaminaRefill() {
    PlayTouchSound();
    OfferStamina("");
}

void PopupStageSelect::OfferStamina(const std::string& reason) {
    // Both offers share this callback and hold copies of it, because they run after this method
    // has returned.
    const Del_Void redraw = WhileAlive([this] { RefreshStamina(); });
    PopupRefill::Instance().Show(
        GlobalCsv::GetInt("STAMINA_RECOVER_FEE"), reason + LanguageCsv::GetString("STAMINA_REFILL_DESC"),
        [redraw] { NetGoodsBuy::Request(Goods::Stamina, redraw); },
        [redraw] {
            // The stamina is requested from the advertisement's callback, not when the button is
            // pressed.
            AdManager::Instance().PlayAd("StaminaRefill", AdManager::State::Rewarded,
                                         [redraw] { NetGoodsBuy_AD::Request(Goods::Stamina, redraw); });
        });
}

void PopupStageSelect::OnClick_StageSkillInfo() {
    PlayTouchSound();
    PopupStageSkillInfo::Instance().Show(StageSkillCsv::GetData(StageSkillId()));
}

void PopupStageSelect::OnClick_Rank() {
    PlayTouchSound();
    PopupStageRanking::Instance().Show(data.id, currentDiffculty);
}

}  // namespace vorak
