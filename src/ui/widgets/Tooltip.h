// The scene's tooltip panel, and the component that shows it for as long as its node is pressed.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Singleton.h"

namespace vorak {

class Text;

class Tooltip : public Singleton<Tooltip> {
public:
    // Where the panel lies, seen from its target.
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, Left, Center, Right, LowerLeft, LowerCenter, LowerRight };

    void Show(const Node* target, Anchor anchor, Vec2 distance, const std::string& title, const std::string& desc);
    void Hide() { rt_Main->SetActive(false); }

protected:
    void Awake() override;

private:
    Node* rt_Main = nullptr;
    Text* tx_Title = nullptr;
    Text* tx_Desc = nullptr;
};

// Attributes: localizeTitle and localizeDesc (keys), side (an anchor's name, such as "top" or "bottom-left"), spacing.
class TooltipContent : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Tooltip::Instance().Hide(); }

    std::string localizeTitle;
    std::string localizeDesc;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Tooltip::Anchor anchor = Tooltip::Anchor::UpperCenter;
    Vec2 spacing;
};

}  // namespace vorak
