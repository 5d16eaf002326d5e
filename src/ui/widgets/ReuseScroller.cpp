/*
 * Lays out a scrolling list with a small set of cells kept in a deque, ordered by index and by
 * distance from the head. ReloadData sizes the content for all the items and then rebuilds or
 * rebinds the cells. Each scroll first moves cells from the end that was left behind to the other,
 * then makes new ones while the view is not covered. Positions are computed as distances from the
 * head, and only Offset and Place turn them from or into coordinates.
 */
#include "ui/widgets/ReuseScroller.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/ScrollView.h"

namespace vorak::ReuseScroller {
namespace {

// Hangs the node from one end of `axis`, stretched across the other axis.
void AnchorToEnd(Node* node, int axis, bool isHighEnd) {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    // For a vertical axis and its high end this gives anchors (0, 1) to (1, 1) and the pivot (0.5,
    // 1).
    min[axis] = max[axis] = pivot[axis] = isHighEnd ? 1 : 0;
    node->SetAnchors(min, max);
    node->SetPivot(pivot);
}

}  // namespace

void Recycler::Configure(const Attributes& attributes) {
    cellObject = attributes.GetString("cellObject");
    defaultCellSize = attributes.GetFloat("defaultCellSize", defaultCellSize);
    spacing = attributes.GetFloat("spacing", spacing);
    contentPadding = attributes.GetInsets("contentPadding", contentPadding);
    activePadding = attributes.GetFloat("activePadding", activePadding);
    scrollReverse = attributes.GetBool("scrollReverse", scrollReverse);
    // FillCells loops until the cells pass the end of the view, so each default cell has to move
    // that end forward.
    if (defaultCellSize + spacing <= 0) attributes.Fail("cells that take no room never fill the view");
}

void Recycler::Awake() {
    scrollRect = GetNode()->As<ScrollView>();
    axis_ = scrollRect->horizontal ? 0 : 1;
    content_ = Bind("Content");
    AnchorToEnd(content_, axis_, IsHeadHigh());
    content_->SetAnchoredPosition({});
    content_->SetSizeDelta({});
    Listen(scrollRect->scrolled, [this](Vec2 /*position*/) { OnScrolled(); });
}

void Recycler::AfterArrange() {
    if (!cells.empty() && ViewLength() != viewLength_) ReloadData(false);
}

float Recycler::HeadInset() const {
    if (axis_ == 1) return scrollReverse ? contentPadding.bottom : contentPadding.top;
    return scrollReverse ? contentPadding.right : contentPadding.left;
}

double Recycler::Offset() const {
    const float position = content_->AnchoredPosition()[axis_];
    // Scrolling away from a high head moves the content up the axis, and away from a low one down
    // it, so the result grows toward the tail in both cases.
    return IsHeadHigh() ? position : -position;
}

void Recycler::ResizeContent() {
    double length =
        axis_ == 1 ? contentPadding.top + contentPadding.bottom : contentPadding.left + contentPadding.right;
    // Three items of 200 with a spacing of 20 take 640, plus the padding.
    for (int i = 0; i < ItemCount(); ++i) length += GetCellSize(i) + (i > 0 ? spacing : 0);

    viewLength_ = ViewLength();
    Vec2 size = content_->SizeDelta();
    size[axis_] = std::max(static_cast<float>(length), viewLength_);
    content_->SetSizeDelta(size);
}

void Recycler::ReloadData(bool isReset) {
    ResizeContent();
    // The deque has to be empty here, so that the first cell appended again keeps its index and
    // head while the others line up behind it with their new sizes.
    const std::deque<Cell> before = std::exchange(cells, {});
    if (isReset) {
        for (const Cell& cell : before) {
            cell.node->SetActive(false);
            cell.node->Destroy();
        }
        scrollRect->velocity = {};
        content_->SetAnchoredPosition({});
        // This reaches OnScrolled, which finds no cells, makes them from the head on and brings
        // scrollPosition up to date.
        scrollRect->scrolled.Emit(scrollRect->NormalizedPosition());
    } else {
        for (const Cell& cell : before) Append(cell);
        FillCells();
    }
}

void Recycler::OnScrolled() {
    ReuseCells(Offset() - scrollPosition);
    FillCells();
    scrollPosition = Offset();
}

void Recycler::ReuseCells(double movement) {
    if (cells.empty()) return;
    const double activeHead = Offset() - activePadding;
    const double activeTail = Offset() + ViewLength() + activePadding;

    while (movement > 0 && activeHead >= cells.front().head + GetCellSize(cells.front().index)) {
        // Append takes a copy and needs the last cell's index and tail, so the front is removed
        // only afterwards. This also holds when there is a single cell.
        Append(cells.front());
        cells.pop_front();
    }
    while (movement < 0 && activeTail <= cells.back().Tail() - GetCellSize(cells.back().index)) {
        Cell cell = cells.back();
        // The cell takes its new length before it is placed, as its head depends on it: before a
        // front at 440, a cell of 200 with a spacing of 20 starts at 220.
        UpdateCell(cell, cells.front().index - 1);
        Place(cell, cells.front().head - spacing - cell.length);
        cells.push_front(cell);
        cells.pop_back();
    }
}

void Recycler::FillCells() {
    const double activeTail = Offset() + ViewLength() + activePadding;
    // A view of 600 with cells of 200 and a spacing of 20 gets heads at 0, 220 and 440; the next
    // would be at 660. Cells are also made past the last item, and stay hidden there.
    while (cells.empty() || activeTail >= cells.back().Tail() + spacing) {
        Node* node = Templates::Instantiate(cellObject, content_);
        AnchorToEnd(node, axis_, IsHeadHigh());
        Append({.node = node, .head = HeadInset(), .length = defaultCellSize});
    }
}

// The first cell keeps its index and place; any other follows the last.
void Recycler::Append(Cell cell) {
    UpdateCell(cell, cells.empty() ? cell.index : cells.back().index + 1);
    Place(cell, cells.empty() ? cell.head : cells.back().Tail() + spacing);
    cells.push_back(cell);
}

void Recycler::UpdateCell(Cell& cell, int index) {
    cell.index = index;
    // Past either end of the list a cell keeps its former length and its place in the deque but is
    // hidden, so BindCell gets only valid indices.
    const bool isItem = index >= 0 && index < ItemCount();
    if (isItem) {
        cell.length = GetCellSize(index);
        BindCell(*cell.node, index);
    }
    cell.node->SetActive(isItem);
}

void Recycler::Place(Cell& cell, double head) const {
    cell.head = head;
    Vec2 min{contentPadding.left, contentPadding.bottom};
    Vec2 max{-contentPadding.right, -contentPadding.top};
    // Offsets count from the anchored end, so below a high head they are negative: head 220 and
    // length 200 give -420 to -220.
    min[axis_] = static_cast<float>(IsHeadHigh() ? -cell.Tail() : head);
    max[axis_] = min[axis_] + cell.length;
    cell.node->SetOffsets(min, max);
}

}  // namespace vorak::ReuseScroller
