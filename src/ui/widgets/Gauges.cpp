/*
 * Fills gauges in three ways. UISlider sets the fill at once, along with its colour, sprite and
 * edge marker. UIAnimBar does the same and keeps a second image that shrinks after a loss.
 * UIMoveSlider moves the fill over time and reports through callbacks; its own SetFillAmount ends
 * such a movement. Both build on UISlider::SetFillAmount, which in turn relies on the images bound
 * in Awake.
 */
#include "ui/widgets/Gauges.h"

#include <sstream>

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"

namespace vorak {
namespace {

// So that a change of a point or two does not crawl.
constexpr float kSlowestMove = 5;

float Fraction(float current, float max) {
    // Avoids a division by zero: 0 of 0 counts as full.
    if (max == 0) return current < 0 ? 0 : 1;
    return std::clamp(current / max, 0.f, 1.f);
}

}  // namespace

VORAK_COMPONENT(UISlider);

void UISlider::Configure(const Attributes& attributes) {
    if (attributes.Has("fullSprite")) sp_FullImg = Sprites::Require(attributes.GetString("fullSprite"));

    std::istringstream presets(attributes.GetString("colors"));
    float percent = 0;
    // Reads pairs of a threshold and a colour. Thresholds are compared with the fill, which runs
    // from 0 to 1, so 30 percent is written 0.3. They must ascend, because SetFillAmount takes the
    // first match.
    for (std::string word; presets >> percent >> word;) {
        const auto color = Color::Parse(word);
        if (!color) attributes.Fail("colors: \"" + word + "\" is no colour");
        li_Color.push_back({percent, *color});
    }
}

void UISlider::Awake() {
    img_Filled = Bind<Image>("Filled");
    // Kept so that SetFillAmount can put it back when the gauge is no longer full.
    sp_NormalImg = img_Filled->GetSprite();
    if (Node* label = GetNode()->FindChild("Text")) tx_Label = label->As<Text>();
    edgeRect = GetNode()->FindChild("EdgePos");
}

void UISlider::SetFillAmount(float current, float max) {
    const float fill = Fraction(current, max);
    img_Filled->SetFillAmount(fill);
    // The first threshold above the fill wins: with 0.3 and 0.7, a fill of 0.2 takes the first
    // colour, and 0.3 already the second. At 0.7 or more none matches and the colour stays as it
    // is.
    const auto preset = std::ranges::find_if(li_Color, [fill](const ColorPreset& step) { return step.percent > fill; });
    if (preset != li_Color.end()) img_Filled->SetColor(preset->color);
    if (sp_FullImg) img_Filled->SetSprite(fill >= 1 ? sp_FullImg : sp_NormalImg);
    // Called for its side effect, which moves the edge marker to the new end of the fill.
    GetEdgePosition();
}

float UISlider::FillAmount() const {
    return img_Filled->FillAmount();
}

Text& UISlider::Label() const {
    return tx_Label ? *tx_Label : *Bind<Text>("Text");
}

void UISlider::SetText(std::string text) {
    Label().SetText(std::move(text));
}

void UISlider::ShowProgress(int current, int max) {
    SetFillAmount(static_cast<float>(current), static_cast<float>(max));
    SetText(std::to_string(current) + " / " + std::to_string(max));
}

void UISlider::ShowMax() {
    SetFillAmount(1, 1);
    SetText("<color=#FFAE00>MAX</color>");
}

void UISlider::SetTextColor(std::string_view hex) {
    Label().SetColor(SubUtil::GetHexColor(hex));
}

Vec2 UISlider::GetEdgePosition() {
    if (!edgeRect) return {};
    // By its anchor, so that it stays at the end of the fill when a layout resizes the gauge.
    const Vec2 edge{FillAmount(), 0.5f};
    edgeRect->SetAnchors(edge, edge);
    edgeRect->SetAnchoredPosition({});
    return edgeRect->WorldPosition();
}

VORAK_COMPONENT(UIAnimBar);

void UIAnimBar::Configure(const Attributes& attributes) {
    UISlider::Configure(attributes);
    speed = attributes.GetFloat("speed", speed);
    color_minus_anim_100 = attributes.GetColor("lossColor", color_minus_anim_100);
    color_plus_anim_100 = attributes.GetColor("gainColor", color_plus_anim_100);
}

void UIAnimBar::Awake() {
    UISlider::Awake();
    img_Filled_Anim = Bind<Image>("Filled_Anim");
}

void UIAnimBar::SetFillAmount(float current, float max) {
    // Must be read before the base call overwrites it.
    const float before = FillAmount();
    UISlider::SetFillAmount(current, max);
    SetDestination(before, FillAmount());
}

void UIAnimBar::SetDestination(float start, float end) {
    if (start == end) return;
    endValue = end;
    // After a loss from 0.8 to 0.5 the second image starts at 0.8, and Update shrinks it to 0.5.
    // After a gain it stands at the new end at once, and Update has nothing to do.
    currentValue = std::max(start, end);
    img_Filled_Anim->SetFillAmount(currentValue);
    img_Filled_Anim->SetColor(end > start ? color_plus_anim_100 : color_minus_anim_100);
}

void UIAnimBar::SetHealAmount(float current, float max) {
    img_Filled_Anim->SetFillAmount(Fraction(current, max));
    img_Filled_Anim->SetColor(color_plus_anim_100);
}

void UIAnimBar::Update() {
    if (currentValue <= endValue) return;
    // `speed` is a share of the whole bar per second, and max() stops the image exactly at the end
    // value.
    currentValue = std::max(endValue, currentValue - speed * Time::Delta());
    img_Filled_Anim->SetFillAmount(currentValue);
}

VORAK_COMPONENT(UIMoveSlider);

void UIMoveSlider::SetDestination(float before, float current, float max, Del_Void onUpdate, Del_Void onFull) {
    del_Update = std::move(onUpdate);
    del_FullGage = std::move(onFull);
    startValue = before;
    endValue = current;
    maxValue = max;
    dir = before < current ? Direction::Right : Direction::Left;
    // Units per second, so a change of 5 or more takes one second: 10 to 40 moves at 30. A change
    // from 10 to 12 moves at 5 and takes 0.4 seconds.
    tick = std::max(std::abs(current - before), kSlowestMove);
    // The base method is named because this class's own SetFillAmount would reset `dir` and cancel
    // the movement just set up.
    UISlider::SetFillAmount(before, max);
}

void UIMoveSlider::SetFillAmount(float current, float max) {
    dir = Direction::None;
    UISlider::SetFillAmount(current, max);
}

void UIMoveSlider::Update() {
    if (dir == Direction::None) return;
    const bool isRising = dir == Direction::Right;
    const float step = tick * Time::Delta();
    startValue = isRising ? std::min(startValue + step, endValue) : std::max(startValue - step, endValue);
    // Cleared before the callbacks run, so that a movement started by one of them is not wiped
    // out.
    if (startValue == endValue) dir = Direction::None;
    UISlider::SetFillAmount(startValue, maxValue);

    // Either callback may start the next movement.
    const Del_Void onUpdate = del_Update;
    // Taken out of the member, so it runs once per movement, even if the value goes on past the
    // maximum. From 3 to 12 of 10 it runs on reaching 10, while the count continues to 12. It is
    // fetched before onUpdate runs, which might set a new one.
    const Del_Void onFull = isRising && startValue >= maxValue ? std::exchange(del_FullGage, {}) : Del_Void();
    if (onUpdate) onUpdate();
    if (onFull) onFull();
}

}  // namespace vorak
