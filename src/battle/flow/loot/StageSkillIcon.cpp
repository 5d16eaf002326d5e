/*
 * Shows the active stage skills as a row of icons, animates the first and opens the full list on a
 * tap. The bar fills its cells through SetIcon, and PlayNewest then plays the entrance on what
 * Show has put there.
 */
#include "battle/flow/loot/StageSkillIcon.h"

#include "battle/flow/IngameManager.h"
#include "battle/flow/loot/Entrance.h"
#include "battle/flow/loot/PopupStageSkillInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(StageSkillIcon);
VORAK_COMPONENT(StageSkillBar);

void StageSkillIcon::Awake() {
    sp_icon = Bind<Image>("sp_icon");
    tx_count = Bind<Text>("Count");
    count = tx_count->GetNode()->Parent();
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void StageSkillIcon::SetIcon(const StageSkillCsv::Data& row) {
    // 3 shows the count, 0 hides it and greys the icon, and a negative value hides it but keeps
    // the colour.
    count->SetActive(row.skillTimeValue > 0);
    tx_count->SetText(std::to_string(row.skillTimeValue));
    sp_icon->SetSprite(SpriteManager::Instance().LoadSprite("SkillIcon_Atlas", row.resName));
    sp_icon->SetGrey(row.skillTimeValue == 0);
}

// The two effects run in sequence, about 0.6 + 0.7 = 1.3 seconds.
Routine StageSkillIcon::PlayTweenIn() {
    co_await Entrance::Land(sp_icon);
    co_await Entrance::Shine(GetNode());
}

void StageSkillIcon::OnClick_Content() {
    // Checked before the sound, so a refused tap is silent.
    if (!IngameManager::Instance().isMyTurn()) return;
    PlayTouchSound();
    PopupStageSkillInfo::Instance().Show();
}

void StageSkillBar::Show(const std::vector<StageSkillCsv::Data>& skills) {
    icons_.Show(skills, [](StageSkillIcon& icon, const StageSkillCsv::Data& row) { icon.SetIcon(row); });
}

Routine StageSkillBar::PlayNewest() {
    // Cell 0 is taken as the newest, so Show must be given that skill first. An empty bar finishes
    // at once.
    if (!icons_.empty()) co_await icons_.at(0).PlayTweenIn();
}

}  // namespace vorak
