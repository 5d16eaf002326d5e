/*
 * Implements small, independent components that are set up by template attributes or by a call
 * from their owner. Configure reads the attributes, and the work is done in the later callbacks:
 * on waking, at the start, on being shown or in each frame. SyncScale and FollowObject find their
 * sibling by name through the parent, so their node needs one.
 */
#include "ui/widgets/Behaviours.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(SafeArea);

void SafeArea::Refresh() {
    const Vec2 screen = Screen::Size();
    const Insets& edges = Screen::unsafeEdges;
    // Anchors are fractions of the screen, so the insets are divided by its size. On a screen 2000
    // high, a top inset of 100 puts the upper anchor at 0.95.
    GetNode()->SetAnchors({edges.left / screen.x, edges.bottom / screen.y},
                          {1 - edges.right / screen.x, 1 - edges.top / screen.y});
}

VORAK_COMPONENT(SyncScale);

void SyncScale::Configure(const Attributes& attributes) {
    target = attributes.GetString("target");
}

void SyncScale::Refresh() {
    const Node* model = GetNode()->Parent()->Require(target);
    // Only the size is compared, so a repeated Refresh copies the position again only if the size
    // has changed too.
    if (model->Size() == lastValue) return;
    lastValue = model->Size();
    GetNode()->SetSize(lastValue);
    GetNode()->SetLocalPosition(model->LocalPosition());
}

VORAK_COMPONENT(FollowObject);

void FollowObject::Configure(const Attributes& attributes) {
    target = attributes.GetString("target");
}

void FollowObject::Update() {
    if (Scene::Name() != "Work" || target.empty()) return;
    GetNode()->SetWorldPosition(GetNode()->Parent()->Require(target)->WorldPosition());
}

VORAK_COMPONENT(UILocalizeText);

void UILocalizeText::Configure(const Attributes& attributes) {
    languageKey = attributes.GetString("languageKey");
}

void UILocalizeText::OnEnable() {
    if (languageKey.empty()) {
        Log::Warning("빈 랭긔지 키값");
        return;
    }
    const std::string text = LanguageCsv::GetString(languageKey);
    // A text equal to its key is taken for a missing translation; it is logged but still shown.
    if (text == languageKey) Log::Warning("랭기지 잘못 들어간 오브젝트 : " + GetNode()->Name());
    GetNode()->As<Text>()->SetText(text);
}

VORAK_COMPONENT(Spin);

void Spin::Configure(const Attributes& attributes) {
    turnSeconds_ = attributes.GetFloat("turnSeconds", turnSeconds_);
}

void Spin::Update() {
    constexpr float kFullTurn = 360;
    // Subtracting turns clockwise: at 4 seconds a turn, a frame of 0.1 seconds takes off 9
    // degrees. fmod keeps the angle small, so that it loses no precision over time.
    GetNode()->SetRotation(std::fmod(GetNode()->Rotation() - kFullTurn * Time::Delta() / turnSeconds_, kFullTurn));
}

VORAK_COMPONENT(CountBadge);

void CountBadge::SetCount(int count) {
    constexpr int kLargestShown = 99;
    SetActive(count > 0);
    // 99 reads "99", 100 reads "99+".
    Bind<Text>("Count")->SetText(std::to_string(std::min(count, kLargestShown)) + (count > kLargestShown ? "+" : ""));
}

}  // namespace vorak
