/*
 * Runs the overlay that dims the game, lights one control and points at it. A step begins with
 * ResetUI, after which the setters only record targets and switch parts on; LateUpdate then moves
 * the parts to wherever their targets are in that frame. Whether the overlay is seen depends on
 * two separate flags, the step's wish and a message box in front, which RefreshShown joins.
 * Touches leave through the click handlers, which move TutorialSteps on or, for a skip, ask the
 * server and then emit a signal.
 */
#include "app/tutorial/TutorialUI.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/figure/SkeletonView.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/squad/SquadUI.h"
#include "net/endpoints/AccountEndpoints.h"
#include "roster/CharacterContent.h"
#include "tables/text/LanguageCsv.h"
#include "ui/Layers.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"

namespace vorak {
namespace {

// Added to the whole size, so a hole centred on its target stands out by 6 units on each side.
constexpr Vec2 kHoleMargin{12, 12};
// How far the hand reaches above and below its fingertip.
constexpr float kPingerReach = 130;
constexpr float kTextBoxGap = 24;
// The skip button's strip at the top, and as much at the bottom.
constexpr float kScreenMargin = 100;

// A node without a size, such as a monster, is as large as what it shows.
std::optional<Rect> BoundsOf(const Node& node) {
    // A node with a size of its own answers at once, even if its children reach beyond it.
    if (!node.CanvasRect().IsEmpty()) return node.CanvasRect();
    std::optional<Rect> all;
    for (const Node* child : node.Children()) {
        // Hidden children do not count. The first bounds found are joined with themselves, so no
        // empty rectangle at the origin can stretch the result.
        if (const auto bounds = child->IsActive() ? BoundsOf(*child) : std::nullopt)
            all = bounds->Union(all.value_or(*bounds));
    }
    return all;
}

void PlaceAt(Node* node, Vec2 canvasPoint) {
    node->SetLocalPosition(node->Parent()->FromCanvas(canvasPoint));
}

// Whether a press there would reach a control of the screens below the overlay. A control as large as a good part of
// the screen is a backdrop that catches stray taps, such as a popup's dimming.
bool ReachesControl(Vec2 point) {
    // The topmost hit may be a picture or label inside a button, so the search climbs until it
    // meets one. That first button decides: on a 1280 by 720 screen the limit is 230400, so one of
    // 300 by 100 counts and one of 600 by 400 is a backdrop.
    for (const Node* hit = Input::HitTest(point, Layers::kTutorial); hit; hit = hit->Parent()) {
        if (!hit->traits.button) continue;
        const Vec2 size = hit->CanvasRect().Size();
        return size.x * size.y < Screen::Size().x * Screen::Size().y / 4;
    }
    return false;
}

// How many of the points along the area's upper and lower edges, closer than a finger's width, reach a control below.
int ControlsCovered(const Rect& area) {
    constexpr int kColumns = 5;
    int covered = 0;
    for (const float row : {0.1f, 0.9f}) {
        for (int column = 0; column < kColumns; ++column) {
            // The shares run 0, 0.25, 0.5, 0.75 and 1, which needs the cast, as whole numbers
            // would divide to 0. With two rows the result lies between 0 and 10, and a wide
            // control counts once for each point that meets it.
            const Vec2 share{static_cast<float>(column) / (kColumns - 1), row};
            covered += ReachesControl(area.min + area.Size() * share) ? 1 : 0;
        }
    }
    return covered;
}

}  // namespace

VORAK_COMPONENT(TutorialUI);

// The target must not be null; callers test it first. A target that shows nothing falls back to
// its own empty rectangle.
Vec2 TutorialUI::Spot::Position() const {
    return BoundsOf(*target).value_or(target->CanvasRect()).Center() + offset;
}

void TutorialUI::Awake() {
    go_Main = Bind("Main");
    go_Cover = Bind("Cover");
    go_Skip = Bind("SkipTutorial");
    tr_SkipSpots = Bind("SkipSpots");
    go_CheatButton = Bind("CheatButton");
    // The lit control is drawn one layer above the overlay and Front one above that, so what Front
    // holds stays visible over the control.
    highlightLayer_ = Bind<Canvas>("Highlight");
    highlightLayer_->order = Layers::kTutorial + 1;
    Bind<Canvas>("Front")->order = Layers::kTutorial + 2;
    spine_Pinger = Bind<SkeletonView>("Pinger");
    go_TextBox = Bind("TextBox");
    tx_TextBox = Bind<Text>("tx_TextBox");
    tr_Arrow = Bind("Arrow");
    rt_Hole = Bind("Hole");
    rt_HoleButton = Bind("HoleButton");
    go_CommandInfo = Bind("CommandInfo");
    go_UserInfo = Bind("UserInfo");
    go_SquadInfo = Bind("SquadInfo");
    sp_CommandInfo = Bind<Image>("CommandInfo/Picture");
    sp_SquadInfo = Bind<Image>("SquadInfo/Picture");

    OnClick("TouchArea", [this] { OnClick_Next(); });
    OnClick("HoleButton", OnClick_HoleButton);
    for (const char* next : {"CommandInfo/Next", "UserInfo/Next", "SquadInfo/Next"})
        OnClick(next, OnClick_ImageInfoNext);
    for (const char* skip : {"SkipTutorial", "CheatButton"}) OnClick(skip, &TutorialUI::OnClick_SkipTutorial);
}

void TutorialUI::Show() {
    isShown_ = true;
    RefreshShown();
}

void TutorialUI::Hide() {
    isShown_ = false;
    RefreshShown();
}

// hasStoodAside_ stays set when the overlay comes back and is cleared only by the next step.
// Repeating the same value refreshes nothing.
void TutorialUI::StandAside(bool isAside) {
    hasStoodAside_ |= isAside;
    if (std::exchange(isAside_, isAside) != isAside) RefreshShown();
}

void TutorialUI::RefreshShown() {
    SetActive(isShown_ && !isAside_);
    // The layer has its guest only while the overlay is active. tr_HighlightObject keeps the
    // control meanwhile, so coming back lights it again.
    highlightLayer_->SetGuest(IsActive() ? tr_HighlightObject.Get() : nullptr);
}

// Undoes what any step may have set, including the cover that SetHole removes and the main part
// that HideMain removes. isAside_ is left alone, so an open message box still keeps the new step
// out of sight.
void TutorialUI::ResetUI() {
    RestoreHighlight();
    isTouchNext = hasStoodAside_ = false;
    isFresh_ = true;
    pinger_ = hole_ = {};
    for (Node* part : {rt_Hole, rt_HoleButton, go_TextBox, go_CommandInfo, go_UserInfo, go_SquadInfo})
        part->SetActive(false);
    spine_Pinger->SetAlpha(0);
    go_Cover->SetActive(true);
    go_Main->SetActive(true);
    Show();
}

void TutorialUI::HideMain() {
    go_Main->SetActive(false);
}

void TutorialUI::SetTextBox(float y, const std::string& key) {
    go_TextBox->SetActive(true);
    // Only a wish; FollowTargets sets the real height every time it runs.
    textBoxY_ = y;
    tx_TextBox->SetText(LanguageCsv::GetString(key));
    // The new text may change the height of the box, which FreeTextBoxY measures.
    go_TextBox->Arrange();
    if (bobbing_.IsPlaying()) return;
    // A change of scene ends the tween wherever it is.
    tr_Arrow->SetLocalPosition({});
    bobbing_ = Tweens::LocalMoveY(tr_Arrow, 5, 0.8f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialUI::SetHighLight(Node* target) {
    tr_HighlightObject = target;
    RefreshShown();
}

void TutorialUI::SetPinger(std::string_view animation, Node* target, Vec2 offset) {
    pinger_ = {target, offset};
    spine_Pinger->Play(animation, true);
}

// The size is fixed here while the position keeps following. A target of 200 by 80 gets a hole of
// 212 by 92; one without a size of its own needs `size`, or only the margin would be left.
void TutorialUI::SetHole(Node* target, std::optional<Vec2> size, Vec2 offset) {
    hole_ = {target, offset};
    // The hole brings the dimming around it along.
    go_Cover->SetActive(false);
    rt_Hole->SetActive(true);
    rt_Hole->SetSize(size ? *size : target->CanvasRect().Size() + kHoleMargin);
}

void TutorialUI::SetHoleButton(Node* target) {
    SetHole(target);
    rt_HoleButton->SetActive(true);
    // Without the margin, so the rim of the hole does not count as the control.
    rt_HoleButton->SetSize(target->CanvasRect().Size());
}

void TutorialUI::LateUpdate() {
    const bool isFresh = std::exchange(isFresh_, false);
    // The player's own finger takes over from the drawn one, and nothing chases a card that it drags.
    const bool isHeld = Input::IsPointerHeld();
    // A new step is laid out even under a held finger, or its text would stay where the last step
    // had it. The hand waits one more frame before it appears.
    if (isFresh || !isHeld) FollowTargets();
    spine_Pinger->SetAlpha(pinger_.target && !isFresh && !isHeld ? 1 : 0);
    tr_Arrow->SetActive(isTouchNext);
    // A step that hides the main part hides this button too, unless the overlay has stood aside
    // during it.
    go_Skip->SetActive(SceneLoadManager::isLoadScene && (go_Main->IsActive() || hasStoodAside_));
    if (go_Skip->IsActive()) PlaceSkip();
}

void TutorialUI::PlaceSkip() {
    const Node* best = nullptr;
    int leastCovered = std::numeric_limits<int>::max();
    for (const Node* spot : tr_SkipSpots->Children()) {
        // Strictly fewer, so the earlier spot wins a tie: counts of 3, 1 and 1 give the second.
        // There must be at least one spot, since the best one is used without a test.
        if (const int covered = ControlsCovered(spot->CanvasRect()); covered < leastCovered) {
            best = spot;
            leastCovered = covered;
        }
        if (leastCovered == 0) break;
    }
    PlaceAt(go_Skip, best->CanvasRect().Center());
}

void TutorialUI::FollowTargets() {
    if (pinger_.target) PlaceAt(spine_Pinger->GetNode(), pinger_.Position());
    if (hole_.target) {
        for (Node* part : {rt_Hole, rt_HoleButton}) PlaceAt(part, hole_.Position());
    }
    // Comes last because FreeTextBoxY reads the rectangle of the hole as it has just been placed.
    if (go_TextBox->IsActive()) go_TextBox->SetLocalPosition({0, FreeTextBoxY()});
}

// Collects the heights that are taken, then tries the wished height and the places just above and
// below each taken area, nearest first. With a box 100 high, a wish of 0 and an area from -40 to
// 60, the choices are 134 and -114, so the box goes to -114. If nothing is free it keeps the
// wished height.
float TutorialUI::FreeTextBoxY() const {
    std::vector<Rect> taken;
    if (const auto lit = tr_HighlightObject ? BoundsOf(*tr_HighlightObject) : std::nullopt) taken.push_back(*lit);
    if (hole_.target) taken.push_back(rt_Hole->CanvasRect());
    if (pinger_.target) {
        const Vec2 reach{0, kPingerReach};
        // Has no width, which does no harm as only heights are compared.
        taken.push_back({pinger_.Position() - reach, pinger_.Position() + reach});
    }
    if (go_Skip->IsActive()) taken.push_back(go_Skip->CanvasRect());

    const float half = go_TextBox->Size().y / 2;
    const auto isFree = [&](float y) {
        const auto overlaps = [&](const Rect& area) { return y + half > area.min.y && y - half < area.max.y; };
        // On a screen 720 high, a box 100 high may lie at most 210 from the middle.
        return std::abs(y) + half + kScreenMargin <= Screen::Size().y / 2 && std::ranges::none_of(taken, overlaps);
    };
    std::vector places{textBoxY_};
    for (const Rect& area : taken) {
        places.push_back(area.max.y + kTextBoxGap + half);
        places.push_back(area.min.y - kTextBoxGap - half);
    }
    std::ranges::stable_sort(places, {}, [this](float y) { return std::abs(y - textBoxY_); });
    const auto place = std::ranges::find_if(places, isFree);
    return place != places.end() ? *place : textBoxY_;
}

// During other steps a stray touch is swallowed here and changes nothing.
void TutorialUI::OnClick_Next() const {
    if (isTouchNext) TutorialSteps::Next(TutorialSteps::step);
}

void TutorialUI::OnClick_ImageInfoNext() {
    using enum TutorialStep;
    PlayTouchSound();
    TutorialSteps::Next({SquadInfomation, UserInfomation, CardInfomation});
}

// The button covers the real control, so the control's action is carried out here by hand before
// the step moves on.
void TutorialUI::OnClick_HoleButton() {
    if (TutorialSteps::IsAt(TutorialStep::TouchNewCharacter)) {
        auto* squad = LobbySceneManager::Instance().squadUI->GetNode()->As<SquadUI>();
        squad->GetChracterContent(kNewCharacter)->OnClick_Content();
    } else if (TutorialSteps::IsAt(TutorialStep::TouchSquad)) {
        LobbySceneManager::Instance().MoveSquad();
    }
    TutorialSteps::Next(TutorialSteps::step);
}

void TutorialUI::OnClick_SkipTutorial() {
    PlayTouchSound();
    // The signal waits for the server's answer; the press alone ends nothing.
    NetTutorialEnd::Request(WhileAlive([this] { skipped.Emit(); }));
}

}  // namespace vorak
