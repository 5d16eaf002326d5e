/*
 * Fills one region page and handles clicks on its stages. RegionContent::Refresh gives each button
 * on the road the table row at the same position, then compares it with the player's newest normal
 * stage to set its state. That state picks the icon and scale and later decides whether a click
 * opens PopupStageSelect or a refusal. Pages are reused for other regions, so a refresh has to
 * overwrite or clear whatever the last region left.
 */
#include "modes/explore/map/RegionContent.h"

#include <algorithm>
#include <cctype>

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "modes/explore/PopupStageSelect.h"
#include "modes/explore/map/StageCharacterRewardContent.h"
#include "modes/explore/map/VorakBoss.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {
namespace {

constexpr float kCurrentStageScale = 1.2f;

std::string MapPictureOf(const VorakBoss& boss) {
    std::string name = "mapbtn_" + boss.picture;
    // Picture names are lowered to match the atlas, so a picture "Abc" becomes "mapbtn_abc". The
    // unsigned char matters because std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

VORAK_COMPONENT(StageContent);
VORAK_COMPONENT(RegionContent);

void ShowStageStars(const std::vector<Image*>& stars, int stageId) {
    int lit = DungeonManager::GetStageStarCount(stageId);
    // The count drops by one per star: with 2 cleared difficulties and three stars, the first two
    // see 2 and 1 and light up, and the third sees 0 and stays grey.
    for (Image* star : stars) star->SetSprite(lit-- > 0 ? "icon_star" : "icon_star_gray");
}

void StageContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_RegionId = Bind<Text>("tx_RegionId");
    go_Lock = Bind("go_Lock");
    go_Current = Bind("go_Current");
    li_Star = BindChildren<Image>("Stars");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void StageContent::SetData(int id) {
    stageId = id;
    GetNode()->SetName(Format("Stage_{0}", id));
    tx_RegionId->SetText(std::to_string(id));
}

// Relies on stage ids rising along the road: if the newest stage is 12, then 11 is Clear, 12 is
// Current and 13 is Lock. SetData must come first, as it supplies the id.
void StageContent::Refresh(int lastRegionId) {
    if (stageId == lastRegionId) {
        state = State::Current;
        sp_Icon->SetSprite("mapbtn_now");
    } else {
        state = stageId < lastRegionId ? State::Clear : State::Lock;
        sp_Icon->SetSprite(state == State::Clear ? "mapbtn_clear" : "mapbtn_lock");
    }
    ShowStageStars(li_Star, stageId);
    go_Lock->SetActive(state == State::Lock);
    go_Current->SetActive(state == State::Current);
    // Scale goes back to 1 for other states, since this button may have been the enlarged one
    // before.
    GetNode()->SetScale(state == State::Current ? kCurrentStageScale : 1);
}

void StageContent::OnClick_Content() {
    PlayTouchSound();
    // Uses the state from the last Refresh; the player's progress is not read again here.
    if (state == State::Lock) {
        PopupCheck::Instance().Show(
            LanguageCsv::GetString("REGION_ENTER_DENY"),
            LanguageCsv::GetString("DIFFICULTY_LOCK_DESC_BEFORE", LanguageCsv::GetString("NORMAL")), true);
        return;
    }
    TutorialSteps::Next(TutorialStep::Click_Stage_1);
    PopupStageSelect::Instance().Show(stageId);
}

void RegionContent::Awake() {
    sp_BG = Bind<Image>("sp_BG");
    sp_MonsterBG = Bind<Image>("sp_MonsterBG");
    li_StageContent = BindChildren<StageContent>("Road");
    li_CharacterReward = BindChildren<StageCharacterRewardContent>("Road");
}

void RegionContent::Refresh(int regionType) {
    const int newestStage = PlayerManager::playerData.latestStageId_Normal;
    const std::vector<RegionCsv::Data> stages = RegionCsv::GetRegion(regionType);
    sp_BG->SetSprite(SpriteManager::Instance().LoadTexture("MapBG", stages.at(0).bgName));
    // The boss and both markers are hidden first because the loop only ever turns them on;
    // otherwise those of the previous region would remain.
    sp_MonsterBG->SetActive(false);
    for (StageCharacterRewardContent* marker : li_CharacterReward) marker->Hide();

    for (std::size_t i = 0; i < li_StageContent.size(); ++i) {
        // The region needs at least as many rows as the road has buttons, or at() throws.
        const RegionCsv::Data& stage = stages.at(i);
        li_StageContent[i]->SetData(stage.id);
        li_StageContent[i]->Refresh(newestStage);
        // A stage that merely foretells a Vorak adds no picture to the map. If several stages had
        // one present, the last would be shown.
        if (const auto boss = VorakBoss::Of(stage); boss && boss->isPresent) {
            sp_MonsterBG->SetActive(true);
            sp_MonsterBG->SetSprite(SpriteManager::Instance().LoadSprite("UI_Atlas", MapPictureOf(*boss)));
            sp_MonsterBG->SetColor(stage.id > newestStage ? VorakBoss::kShadow : Color::White());
        }
        if (StageCharacterRewardContent::GivesCharacter(stage.id)) {
            // Marker 0 belongs to the road's last stage and marker 1 to any earlier one: on a road
            // of five, i = 4 uses marker 0 and i = 2 uses marker 1. Two earlier gifts would share
            // marker 1, and the later would show.
            li_CharacterReward.at(i + 1 == li_StageContent.size() ? 0 : 1)->SetData(stage.id);
        }
    }
}

}  // namespace vorak
