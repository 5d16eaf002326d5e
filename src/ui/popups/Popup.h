// The base of every dialog and overlay. A popup class derives from PopupOf<itself> and is made, on first use, from the
// template "Popup/<class>". Every Button named "Close" in it calls OnClick_Hide. docs/kit.md has the recipe.
//
// Attributes: isBlackBG, isShowOnly, isBackButtonClose, startAnimScale.
#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class Popup : public Component {
public:
    // Once, after Awake. Finds the direct child "AnimBG", which scales in.
    virtual void Init();
    virtual void Show();
    virtual void PressBackButton();
    // Also cancels the popup's timed calls.
    virtual void Hide();
    virtual void OnClick_Hide();
    // The scale-in has ended.
    virtual void Del_ScaleAnimation() {}

    // The screen is dimmed below it.
    bool isBlackBG = true;
    // The other open popups are out of sight for as long as it is open.
    bool isShowOnly = false;
    bool isBackButtonClose = true;
    // Null for no scale-in.
    Node* animBG = nullptr;
    Vec2 startAnimScale;

protected:
    void Configure(const Attributes& attributes) override;

    // The base Hide, and then `del`, which may show the popup again with another callback.
    void HideThen(Del_Void del);

    static Node* MakePopup(const std::string& name);
    // A scene change has given it up, and it goes at the end of the frame.
    bool IsDiscarded() const { return discarded_; }

private:
    friend class PopupManager;

    void ScaleAnimation();

    bool discarded_ = false;
};

template <class T>
class PopupOf : public Popup {
public:
    static T& Instance() {
        if (!Existing()) {
            T* popup = MakePopup(TypeName(typeid(T)))->template As<T>();
            _instance = popup;
            popup->Init();
        }
        return *Existing();
    }
    // Null unless this scene has made it.
    static T* Existing() {
        auto* popup = static_cast<PopupOf*>(_instance.Get());
        return popup && !popup->IsDiscarded() ? static_cast<T*>(popup) : nullptr;
    }

private:
    static inline Ref<Popup> _instance;
};

}  // namespace vorak
