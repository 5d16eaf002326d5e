// Turns the ScrollView on its node into a pager. The children that the content has on the first frame become pages as
// large as the view, and every drag ends in a glide to a whole one.
//
// Attributes: startingPage, fastSwipeThresholdTime, fastSwipeThresholdDistance, decelerationRate; prevButton,
// nextButton and pageSelectionIcons (names of nodes below the pager's parent); selectedPage and unselectedPage (the
// icons' sprites).
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vorak {

class Image;
class ScrollView;

class ScrollRectSnap : public Component, public DragHandler {
public:
    // Jumps, without the event.
    void SetPage(int pageIndex);
    void LerpToPage(int pageIndex);
    void NextScreen() { LerpToPage(CurrentPage() + 1); }
    void PreviousScreen() { LerpToPage(CurrentPage() - 1); }
    // The page that is shown or being glided to.
    int CurrentPage() const { return pagePositions_.empty() ? startingPage : currentPage_; }
    int GetNearestPage() const;
    // Lays out the pages, for a screen that has just added some. The pager does so itself when it is resized.
    void SetPagePositions();

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int startingPage = 0;
    // With the target, at the start of every glide.
    Signal<int> scrollEndEvent;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void BeforeArrange() override;

private:
    int Clamp(int pageIndex) const;
    int PageLength() const { return static_cast<int>(GetNode()->Size()[axis_]); }
    float Position() const { return container_->AnchoredPosition()[axis_]; }
    void MoveTo(float position);
    void InitPageSelection();
    void SetPageSelection(int pageIndex);

    // A flick is shorter than this many real seconds and longer than this many units.
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    std::string prevButton;
    std::string nextButton;
    std::string pageSelectionIcons;
    const Sprite* unselectedPage = nullptr;
    const Sprite* selectedPage = nullptr;

    ScrollView* scrollView_ = nullptr;
    Node* container_ = nullptr;
    int axis_ = 0;
    int pageLength_ = 0;
    // Where the content stands to show each page.
    std::vector<float> pagePositions_;
    int currentPage_ = 0;
    bool lerp_ = false;
    double timeStamp_ = 0;
    float startPosition_ = 0;
    std::vector<Image*> pageSelectionImages_;
};

}  // namespace vorak
