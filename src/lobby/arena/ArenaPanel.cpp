/*
 * Handles the taps common to the arena's panels: the panel itself leads to the mode, the rules
 * button to its rules.
 */
#include "lobby/arena/ArenaPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/SoundManager.h"

namespace vorak {

void ArenaPanel::Awake() {
    tx_Timer = Bind<Text>("tx_Timer");
    go_Block = Bind("go_Block");
    go_Details = Bind("Details");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
    OnClick("Rules", &ArenaPanel::OnClick_Info);
}

void ArenaPanel::SetBlocked(bool isBlocked) {
    // Cover and details take opposite states, so one call always swaps them together.
    go_Block->SetActive(isBlocked);
    go_Details->SetActive(!isBlocked);
}

void ArenaPanel::OnClick_Content() {
    PlayTouchSound();
    if (IsLocked()) return ShowRules(true);
    Open();
}

void ArenaPanel::OnClick_Info() {
    PlayTouchSound();
    ShowRules(false);
}

}  // namespace vorak
