// The tutorial's overlay. It takes every touch but those on the one control that is lifted above its cover. What it
// points at may move, so the pointer, the hole and the text box follow their targets.
#pragma once

#include <optional>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace vorak {

class Image;
class SkeletonView;
class Text;

class TutorialUI : public Component {
public:
    // The hero whom the first mail brings.
    static constexpr int kNewCharacter = 200012;

    void Show();
    void Hide();
    // While a message box waits for the player the overlay is away; it comes back as it was, shown or hidden.
    void StandAside(bool isAside);
    void ResetUI();
    // Leaves an unseen layer that takes every touch.
    void HideMain();

    // At height `y`, or as near to it as leaves the lit control, the hole and the pointer in sight.
    void SetTextBox(float y, const std::string& key);
    void SetHighLight(Node* target);
    void RestoreHighlight() { SetHighLight(nullptr); }
    void SetPinger(std::string_view animation, Node* target, Vec2 offset = {});
    // Without a size the hole fits its target.
    void SetHole(Node* target, std::optional<Vec2> size = {}, Vec2 offset = {});
    // A hole that can be tapped.
    void SetHoleButton(Node* target);
    // Nothing is dimmed.
    void SetHoleOverScreen() { go_Cover->SetActive(false); }

    bool isTouchNext = false;
    Ref<Node> tr_HighlightObject;
    Node* go_CommandInfo = nullptr;
    Node* go_UserInfo = nullptr;
    Node* go_SquadInfo = nullptr;
    Image* sp_CommandInfo = nullptr;
    Image* sp_SquadInfo = nullptr;
    Node* go_CheatButton = nullptr;

    // The server has taken note of the player's wish to skip.
    Signal<> skipped;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Spot {
        // In canvas units.
        Vec2 Position() const;

        Ref<Node> target;
        Vec2 offset;
    };

    void RefreshShown();
    void FollowTargets();
    float FreeTextBoxY() const;
    // The first of the skip button's spots that covers the fewest controls of the screens below, and none if it can.
    void PlaceSkip();

    void OnClick_Next() const;
    static void OnClick_ImageInfoNext();
    static void OnClick_HoleButton();
    void OnClick_SkipTutorial();

    Node* go_Main = nullptr;
    Node* go_Cover = nullptr;
    Node* go_Skip = nullptr;
    Node* tr_SkipSpots = nullptr;
    Canvas* highlightLayer_ = nullptr;
    SkeletonView* spine_Pinger = nullptr;
    Node* go_TextBox = nullptr;
    Text* tx_TextBox = nullptr;
    Node* tr_Arrow = nullptr;
    Node* rt_Hole = nullptr;
    Node* rt_HoleButton = nullptr;

    Spot pinger_;
    Spot hole_;
    float textBoxY_ = 0;
    Tween bobbing_;
    bool isShown_ = false;
    bool isAside_ = false;
    // In this step. What the step waits for may have been refused, so the skip button stays as a way out.
    bool hasStoodAside_ = false;
    // The step was drawn in this frame.
    bool isFresh_ = false;
};

}  // namespace vorak
