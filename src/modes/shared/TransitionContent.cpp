/*
 * Draws one cell of the wave map and, in debug builds, lets a tap jump the battle to that wave.
 * SetData keeps the wave's index and looks up its row through the selected region; a later tap
 * writes the kept index into the running battle. Both rely on the widgets that Awake binds.
 */
#include "modes/shared/TransitionContent.h"

#include "battle/flow/IngameManager.h"
#include "battle/units/StageSkillManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "modes/shared/PopupTransition.h"
#include "platform/Log.h"
#include "player/DungeonManager.h"

namespace vorak {

VORAK_COMPONENT(TransitionContent);

void TransitionContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    sp_StartRoad = Bind<Image>("sp_StartRoad");
    sp_EndRoad = Bind<Image>("sp_EndRoad");
    sp_SelectEventIcon = Bind<Image>("sp_SelectEventIcon");
    tx_Wave = Bind<Text>("tx_Wave");
    go_HaveStageEvent = Bind("go_HaveStageEvent");
    go_Arrow = Bind("go_Arrow");
    go_SelectWave = Bind("go_SelectWave");
    OnClick("go_SelectWave", &TransitionContent::OnClick_SelectWave);
}

void TransitionContent::SetData(int index, int currentWave) {
    waveIndex = index;
    const std::vector<int>& waves = DungeonManager::selectRegion.wave;
    const WaveSetCsv::Data& data = WaveSetCsv::GetData(waves.at(index));
    const bool isPassed = index < currentWave;
    // Only waves already passed are drawn in colour: with currentWave 2, cells 0 and 1 are
    // coloured and cell 2, the one being entered, is still gray but has the arrow.
    const std::string look = isPassed ? "" : "_gray";

    tx_Wave->SetText(std::to_string(index + 1));
    sp_Icon->SetSprite((data.isBoss ? "wave_boss" : "wave") + look);
    for (Image* road : {sp_StartRoad, sp_EndRoad}) road->SetSprite("seasonpass_lock_bar" + look);
    sp_StartRoad->SetActive(index > 0);
    sp_EndRoad->SetActive(index + 1 < std::ssize(waves));
    go_Arrow->SetActive(index == currentWave && index > 0);
    go_SelectWave->SetActive(BuildSetting::isUseDebugMode);

    const bool hasEvents = !data.GetSubEvent(DungeonManager::selectDifficulty).empty();
    go_HaveStageEvent->SetActive(hasEvents);
    sp_SelectEventIcon->SetActive(false);
    // A choice can exist only for a wave that is behind the squad. A missing record is not fatal:
    // the icon stays hidden and the gap is logged.
    if (!isPassed || !hasEvents) return;
    if (const auto* taken = StageSkillManager::Instance().GetStageSkillHistory(index)) {
        sp_SelectEventIcon->SetSprite(taken->iconSprite);
        sp_SelectEventIcon->SetActive(true);
    } else {
        Log::Warning(fmt::format("No stage event choice is recorded for wave {}", index + 1));
    }
}

void TransitionContent::OnClick_SelectWave() {
    IngameManager& battle = IngameManager::Instance();
    // The index goes in first, then the wave's data, then the map, as between ordinary waves.
    battle.wave = waveIndex;
    battle.SetWaveData();
    battle.SetMap();
    PopupTransition::Instance().OnClick_Next();
}

}  // namespace vorak
