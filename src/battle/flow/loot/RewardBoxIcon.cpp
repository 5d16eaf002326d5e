/*
 * Plays the arrival of a won box, shows how many are held and opens their list on a tap. The count
 * is read from StageRewardManager, so a box has to be added there before Show runs.
 */
#include "battle/flow/loot/RewardBoxIcon.h"

#include "battle/flow/IngameManager.h"
#include "battle/flow/loot/Entrance.h"
#include "battle/flow/loot/PopupRewardInfo.h"
#include "battle/flow/loot/StageRewardManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace vorak {

VORAK_COMPONENT(RewardBoxIcon);

void RewardBoxIcon::Awake() {
    sp_RewardBox = Bind<Image>("sp_RewardBox");
    sp_AnimIcon = Bind<Image>("sp_AnimIcon");
    tx_RewardBox = Bind<Text>("Count");
    btn = GetNode()->As<Button>();
    btn->SetOnClick([this] { OnClick_Content(); });
}

Routine RewardBoxIcon::Show() {
    SetActive(true);
    // Taps stay off until both effects have finished.
    btn->SetEnabled(false);
    sp_AnimIcon->SetActive(true);
    co_await Entrance::Land(sp_AnimIcon);
    sp_AnimIcon->SetActive(false);
    sp_RewardBox->SetActive(true);
    tx_RewardBox->GetNode()->Parent()->SetActive(true);
    // Read after the landing: two boxes held plus one just added shows 3.
    tx_RewardBox->SetText(std::to_string(StageRewardManager::Instance().li_RewardBox.size()));
    co_await Entrance::Shine(GetNode());
    btn->SetEnabled(true);
}

void RewardBoxIcon::Hide() {
    SetActive(false);
    // Switched off separately so that the next Show starts with just the falling picture.
    sp_RewardBox->SetActive(false);
    tx_RewardBox->GetNode()->Parent()->SetActive(false);
}

void RewardBoxIcon::OnClick_Content() {
    if (IngameManager::Instance().isMyTurn()) PopupRewardInfo::Instance().Show();
}

}  // namespace vorak
