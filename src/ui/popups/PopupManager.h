// Owns the popup layer, the stack of open popups, the dimming background that they share, and the back key.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/Singleton.h"
#include "ui/popups/Popup.h"

namespace vorak {

class PopupManager : public Singleton<PopupManager> {
public:
    // Closes every popup through its own Hide, bottom first. The error box and the transition screen stay.
    void AllHide();
    // For a scene change: no Hide runs.
    void DestroyAll();
    // By class name. A popup that a show-only one put out of sight counts as open.
    bool CheckShowPopup(std::string_view name) const;
    void SetCamera();
    static void ExitGame();
    void ShowLog() const;

    // Bottom first.
    const std::vector<Popup*>& OpenPopups() const { return li_Popup; }

    Ref<Canvas> canvas_main;

    // The back key, in a battle with no popup open.
    static inline Signal<> pauseRequested;

protected:
    void Awake() override;
    void Update() override;

private:
    friend class Popup;

    void PushList(Popup* popup);
    void PopList(Popup* popup);
    void RefreshDimming();

    Ref<Node> blackBG;
    std::vector<Popup*> li_Popup;
    // Those that the latest show-only popup put out of sight.
    std::vector<Popup*> li_Show;
};

}  // namespace vorak
