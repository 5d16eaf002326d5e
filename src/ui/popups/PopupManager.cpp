/*
 * Keeps the open popups in li_Popup, bottom first, and derives from it who gets the back key and
 * where the dimming sits. Popup::Show and Popup::Hide feed it through PushList and PopList, and
 * RefreshDimming follows each change of the list. li_Show remembers what show-only popups put out
 * of sight, until the top one closes.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "ui/Layers.h"
#include "ui/SceneLoadManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupError.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

const std::string& NameOf(const Popup* popup) {
    return popup->GetNode()->Name();
}

// Only the player closes the fatal error box. Without it the game would run on, deaf to every later error.
bool IsErrorBox(const Popup* popup) {
    return popup == PopupError::Existing();
}

// Hiding the transition screen would stop its routine, and the scene's gate would never open.
bool MustStayShown(const Popup* popup) {
    return IsErrorBox(popup) || NameOf(popup) == "PopupSceneTransition";
}

bool SurvivesSceneChange(const Popup* popup) {
    return MustStayShown(popup) || NameOf(popup) == "PopupLoading";
}

}  // namespace

void PopupManager::Awake() {
    GetNode()->KeepAcrossScenes();
    canvas_main = Templates::Instantiate<Canvas>("Popup/PopupManager_Canvas", GetNode());
    canvas_main->order = Layers::kPopups;
    SetCamera();
    blackBG = Bind("BlackBG");
    RefreshDimming();
}

void PopupManager::SetCamera() {
    canvas_main->SetCamera(Camera::Main());
}

void PopupManager::PushList(Popup* popup) {
    popup->GetNode()->SetAsLastSibling();
    // Showing an open popup again moves it to the top instead of listing it twice.
    std::erase(li_Popup, popup);
    std::erase(li_Show, popup);
    if (popup->isShowOnly) {
        for (Popup* other : std::vector(li_Popup)) {
            if (!other->IsActive() || MustStayShown(other)) continue;
            other->SetActive(false);
            li_Show.push_back(other);
        }
    }
    // New popups go in below the error box: pushing B onto A, Error gives A, B, Error, so the back
    // key still reaches the error. Without an error box this appends.
    li_Popup.insert(std::ranges::find_if(li_Popup, IsErrorBox), popup);
    RefreshDimming();
}

void PopupManager::PopList(Popup* popup) {
    if (li_Popup.empty()) return;
    if (std::erase(li_Popup, popup) == 0) {
        Log::Warning("없는 팝업을 닫을려고 함! : " + NameOf(popup));
        return;
    }
    std::erase(li_Show, popup);
    if (popup->isShowOnly) {
        // Show calls PushList, which edits li_Show, so the list is emptied before the loop. Say
        // show-only B hid A, then show-only C hid B: closing C shows A, then B, which hides A
        // again and leaves just A in li_Show.
        for (Popup* hidden : std::exchange(li_Show, {})) hidden->Show();
    }
    RefreshDimming();
}

void PopupManager::RefreshDimming() {
    const auto top = std::find_if(li_Popup.rbegin(), li_Popup.rend(), [](Popup* popup) { return popup->isBlackBG; });
    const bool isDimmed = top != li_Popup.rend();
    // As first child of the topmost popup that wants it, the background lies behind that popup's
    // content and over the popups below.
    blackBG->SetParent(isDimmed ? (*top)->GetNode() : canvas_main->GetNode(), Keep::Local);
    blackBG->SetAsFirstSibling();
    blackBG->SetActive(isDimmed);
}

void PopupManager::AllHide() {
    Log::Info("모든 팝업 숨김");
    // Otherwise closing a show-only popup would bring back the ones it had hidden.
    li_Show.clear();
    // A Hide may run a callback that opens another popup. The count taken at the start bounds the
    // loop, and the search starts afresh each time because the list may have changed.
    for (std::size_t left = li_Popup.size(); left > 0; --left) {
        const auto bottom = std::ranges::find_if_not(li_Popup, MustStayShown);
        if (bottom == li_Popup.end()) return;
        Log::Info("팝업 Hide " + NameOf(*bottom));
        (*bottom)->Hide();
    }
}

void PopupManager::DestroyAll() {
    Log::Info("모든 팝업 파괴");
    std::erase_if(li_Popup, std::not_fn(IsErrorBox));
    li_Show.clear();
    // This must come before the loop: the background may be a child of a popup that is about to be
    // destroyed, and would go with it.
    RefreshDimming();
    for (Node* child : canvas_main->GetNode()->Children()) {
        auto* popup = child->Get<Popup>();
        if (!popup || SurvivesSceneChange(popup)) continue;
        // Until the end of the frame the node still exists. The flag makes Existing() return null,
        // so Instance() builds a new popup instead of reusing this one.
        popup->discarded_ = true;
        child->Destroy();
    }
}

bool PopupManager::CheckShowPopup(std::string_view name) const {
    return std::ranges::any_of(li_Popup, [name](const Popup* popup) { return NameOf(popup) == name; });
}

void PopupManager::Update() {
    const SceneType scene = SceneLoadManager::currentScene;
    if (!Input::KeyWentDown(Key::Back) || TutorialSteps::isTutorialPlaying || scene == SceneType::Loading) return;

    if (!li_Popup.empty()) {
        // Only the top popup hears the key; if it ignores it, nothing below gets a turn.
        li_Popup.back()->PressBackButton();
    } else if (scene == SceneType::Login || scene == SceneType::Lobby) {
        ExitGame();
    } else {
        pauseRequested.Emit();
    }
}

void PopupManager::ExitGame() {
    PlayTouchSound();
    PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("EXIT"), SubUtil::QuitApp);
}

void PopupManager::ShowLog() const {
    constexpr std::string_view kRule = "===================";
    Log::Info(kRule);
    for (std::size_t i = 0; i < li_Popup.size(); ++i) Log::Info(Format("{0}.{1}", i, NameOf(li_Popup[i])));
    Log::Info(kRule);
}

}  // namespace vorak
