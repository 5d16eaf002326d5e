/*
 * Lines up the content's children as pages, records where the content must stand to show each, and
 * moves it between those positions. SetPage jumps there, while LerpToPage only sets the target and
 * lets Update glide to it. Both go through MoveTo, which also refreshes the page icons. A drag
 * stops the glide, and its end picks the next target from the speed and length of the movement.
 * Until the pages are laid out, startingPage stands in for the current page.
 */
#include "ui/widgets/ScrollRectSnap.h"

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Format.h"
#include "platform/Log.h"

namespace vorak {
namespace {

// Each frame covers only a part of the remaining way, so a glide closer than this is ended by a
// jump to the target.
constexpr float kArrivalDistance = 0.5f;

// Centres the node on `axis`, at this position and length, and stretches it across.
void Span(Node* node, int axis, float position, float length) {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    Vec2 place;
    Vec2 size;
    min[axis] = max[axis] = 0.5f;
    place[axis] = position;
    size[axis] = length;
    node->SetAnchors(min, max);
    node->SetPivot({0.5f, 0.5f});
    node->SetAnchoredPosition(place);
    node->SetSizeDelta(size);
}

}  // namespace

VORAK_COMPONENT(ScrollRectSnap);

void ScrollRectSnap::Configure(const Attributes& attributes) {
    startingPage = attributes.GetInt("startingPage", startingPage);
    fastSwipeThresholdTime = attributes.GetFloat("fastSwipeThresholdTime", fastSwipeThresholdTime);
    fastSwipeThresholdDistance = attributes.GetFloat("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    decelerationRate = attributes.GetFloat("decelerationRate", decelerationRate);
    prevButton = attributes.GetString("prevButton");
    nextButton = attributes.GetString("nextButton");
    pageSelectionIcons = attributes.GetString("pageSelectionIcons");
    if (attributes.Has("selectedPage")) selectedPage = Sprites::Require(attributes.GetString("selectedPage"));
    if (attributes.Has("unselectedPage")) unselectedPage = Sprites::Require(attributes.GetString("unselectedPage"));
}

void ScrollRectSnap::Awake() {
    scrollView_ = GetNode()->As<ScrollView>();
    container_ = Bind("Content");
    // Equal flags mean that both directions are on or neither is, so there is no single axis to
    // follow.
    if (scrollView_->horizontal == scrollView_->vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    axis_ = scrollView_->vertical && !scrollView_->horizontal ? 1 : 0;
}

void ScrollRectSnap::Start() {
    if (pagePositions_.empty()) SetPagePositions();
    InitPageSelection();
    // The layout may have chosen the page before the icons were collected, so they are brought up
    // to date here.
    SetPageSelection(currentPage_);

    const Node* screen = GetNode()->Parent();
    if (!nextButton.empty()) Listen(screen->Require<Button>(nextButton)->clicked, [this] { NextScreen(); });
    if (!prevButton.empty()) Listen(screen->Require<Button>(prevButton)->clicked, [this] { PreviousScreen(); });
}

void ScrollRectSnap::BeforeArrange() {
    // Lengths are compared in whole units, so a change of less than one may cause no new layout.
    // Before the first layout there is nothing to redo.
    if (!pagePositions_.empty() && PageLength() != pageLength_) SetPagePositions();
}

void ScrollRectSnap::SetPagePositions() {
    // Read before the positions are cleared, because CurrentPage falls back to startingPage while
    // there are none.
    const int page = CurrentPage();
    pageLength_ = PageLength();
    const int total = container_->ChildCount() * pageLength_;
    Span(container_, axis_, 0, static_cast<float>(total));

    pagePositions_.clear();
    // Three pages of 400 have their centres at -400, 0 and 400 around the middle of the content.
    int offset = pageLength_ / 2 - total / 2;
    for (Node* child : container_->Children()) {
        // Pages run to the right, or down.
        const auto position = static_cast<float>(axis_ == 0 ? offset : -offset);
        Span(child, axis_, position, static_cast<float>(pageLength_));
        // The content moves against the page: to show the one at -400 it stands at 400.
        pagePositions_.push_back(-position);
        offset += pageLength_;
    }
    SetPage(page);
}

int ScrollRectSnap::Clamp(int pageIndex) const {
    // Needs at least one page, as the upper bound would otherwise be below the lower one. Both
    // callers check this first.
    return std::clamp(pageIndex, 0, static_cast<int>(pagePositions_.size()) - 1);
}

void ScrollRectSnap::MoveTo(float position) {
    Vec2 place = container_->AnchoredPosition();
    place[axis_] = position;
    container_->SetAnchoredPosition(place);
    // Speed left over from a drag would carry the content on past the position set here.
    scrollView_->velocity = {};
    // The icons follow the nearest page and not the target, so they change about halfway through a
    // glide to the neighbouring page.
    SetPageSelection(GetNearestPage());
}

void ScrollRectSnap::SetPage(int pageIndex) {
    if (pagePositions_.empty()) {
        // Kept for the first layout, which reads it through CurrentPage.
        startingPage = pageIndex;
        return;
    }
    currentPage_ = Clamp(pageIndex);
    lerp_ = false;
    MoveTo(pagePositions_.at(currentPage_));
}

void ScrollRectSnap::LerpToPage(int pageIndex) {
    if (pagePositions_.empty()) SetPagePositions();
    if (pagePositions_.empty()) return;
    currentPage_ = Clamp(pageIndex);
    lerp_ = true;
    scrollEndEvent.Emit(currentPage_);
}

void ScrollRectSnap::Update() {
    if (scrollView_->IsDragging()) SetPageSelection(GetNearestPage());
    if (!lerp_) return;
    const float target = pagePositions_.at(currentPage_);
    // At a rate of 10, a frame of 0.02 seconds covers a fifth of the remaining way. The cap at 1
    // keeps a frame longer than 0.1 seconds from overshooting.
    const float position = Lerp(Position(), target, std::min(decelerationRate * Time::Delta(), 1.f));
    lerp_ = std::abs(target - position) >= kArrivalDistance;
    MoveTo(lerp_ ? position : target);
}

int ScrollRectSnap::GetNearestPage() const {
    if (pagePositions_.empty()) return CurrentPage();
    // Halfway between two pages the lower index wins, as min_element returns the first of equals.
    const auto nearest =
        std::ranges::min_element(pagePositions_, {}, [this](float page) { return std::abs(page - Position()); });
    return static_cast<int>(nearest - pagePositions_.begin());
}

bool ScrollRectSnap::WantsDrag(Vec2 direction) const {
    return scrollView_->IsLive() && scrollView_->WantsDrag(direction);
}

void ScrollRectSnap::OnBeginDrag(const PointerEvent& /*event*/) {
    // Otherwise Update would keep pulling the content to the old target during the drag.
    lerp_ = false;
    timeStamp_ = Time::RealNow();
    startPosition_ = Position();
}

void ScrollRectSnap::OnEndDrag(const PointerEvent& /*event*/) {
    // Positive toward higher pages.
    const float distance = axis_ == 0 ? startPosition_ - Position() : Position() - startPosition_;
    // With pages of 400, a quick drag of 120 turns the page although the old one is still nearest.
    // A drag of a whole page or more is settled by the nearest page instead.
    const bool isFlick = Time::RealNow() - timeStamp_ < fastSwipeThresholdTime &&
                         std::abs(distance) > fastSwipeThresholdDistance &&
                         std::abs(distance) < static_cast<float>(pageLength_);
    // Dragging leaves currentPage_ alone, so a flick counts from the page that was current when it
    // began. LerpToPage clamps a flick past either end.
    LerpToPage(isFlick ? currentPage_ + (distance > 0 ? 1 : -1) : GetNearestPage());
}

void ScrollRectSnap::InitPageSelection() {
    if (!selectedPage || !unselectedPage) return;
    const Node* icons = pageSelectionIcons.empty() ? nullptr : GetNode()->Parent()->Find(pageSelectionIcons);
    if (!icons || icons->ChildCount() != container_->ChildCount()) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
        return;
    }
    for (Node* icon : icons->Children()) {
        // A missing Image is kept as null, so that the icons' indices still match the pages';
        // SetPageSelection skips it.
        pageSelectionImages_.push_back(icon->Get<Image>());
        if (!pageSelectionImages_.back()) {
            Log::Warning(
                Format("Page selection icon at position {0} is missing Image component", icon->SiblingIndex()));
        }
    }
}

void ScrollRectSnap::SetPageSelection(int pageIndex) {
    for (int page = 0; Image * icon : pageSelectionImages_) {
        if (icon) icon->SetSprite(page == pageIndex ? selectedPage : unselectedPage);
        ++page;
    }
}

}  // namespace vorak
