// Bars that show a value against a maximum. Each has an Image "Filled" and may have a Text "Text" and a marker
// "EdgePos".
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class Image;
class Text;

// Attributes: colors ("0.3 #f00 1.01 #0f0": each colour holds below its fill), fullSprite.
class UISlider : public Component {
public:
    struct ColorPreset {
        float percent = 0;
        Color color;
    };

    virtual void SetFillAmount(float current, float max);
    float FillAmount() const;
    void SetText(std::string text);
    // Fills and labels it at once: "3 / 10", or full with "MAX".
    void ShowProgress(int current, int max);
    void ShowMax();
    void SetTextColor(std::string_view hex);
    // Moves the marker to the end of the fill and gives its world position; zero without a marker.
    Vec2 GetEdgePosition();

    Image* img_Filled = nullptr;
    Text* tx_Label = nullptr;
    std::vector<ColorPreset> li_Color;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    Text& Label() const;

    Node* edgeRect = nullptr;
    const Sprite* sp_FullImg = nullptr;
    const Sprite* sp_NormalImg = nullptr;
};

// What was lost drains away in the Image "Filled_Anim" behind the bar. Attributes: speed (fill per second), lossColor,
// gainColor.
class UIAnimBar : public UISlider {
public:
    void SetFillAmount(float current, float max) override;
    // Both are fills from 0 to 1.
    void SetDestination(float start, float end);
    // Previews a heal up to `current`.
    void SetHealAmount(float current, float max);

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;

private:
    Image* img_Filled_Anim = nullptr;
    Color color_minus_anim_100;
    Color color_plus_anim_100;
    float speed = 0.5f;
    float currentValue = 0;
    float endValue = 0;
};

// Moves from an old value to a new one within a second.
class UIMoveSlider : public UISlider {
public:
    // `onUpdate` runs on every frame that moved the bar, `onFull` once when it rises to `max`.
    void SetDestination(float before, float current, float max, Del_Void onUpdate = {}, Del_Void onFull = {});
    // Stops the movement.
    void SetFillAmount(float current, float max) override;

    // The value that the bar shows now, the one it moves to, and what they are measured against.
    float startValue = 0;
    float endValue = 0;
    float maxValue = 0;

protected:
    void Update() override;

private:
    enum class Direction { Left, Right, None };

    Direction dir = Direction::None;
    float tick = 0;
    Del_Void del_FullGage;
    Del_Void del_Update;
};

}  // namespace vorak
