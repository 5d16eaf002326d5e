/*
 * Sizes and places a node's participating children in two steps around its arrangement.
 * BeforeArrange hands out the sizes that a row or column decides, for stretched and growing
 * children. AfterArrange compares a fingerprint of the sizes with that of the last placement and
 * calls Place only when they differ. Place measures the children, lets the node hug them and only
 * then reads the inner room to put each child in position.
 */
#include "engine/widgets/Layout.h"

#include <bit>

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

bool TakesPart(const Node* child) {
    return child->IsActive() && !child->ignoreLayout;
}

// Start, Center and End are 0, 1 and 2 in both alignments.
template <class Alignment>
float Share(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    // Spread and Stretch have the value 3 and count as centred, which is where a single spread
    // child ends up.
    return place <= 2 ? static_cast<float>(place) / 2 : 0.5f;
}

float Extent(int count, float each, float gap) {
    // Three of 100 with gaps of 10 take 320. The max keeps an empty set from counting a negative
    // gap.
    return static_cast<float>(count) * each + static_cast<float>(std::max(count - 1, 0)) * gap;
}

void Resize(Node& node, int axis, float length) {
    Vec2 size = node.Size();
    if (std::abs(size[axis] - length) < 0.01f) return;
    size[axis] = length;
    node.SetSize(size);
}

}  // namespace

VORAK_COMPONENT(Row);
VORAK_COMPONENT(Column);
VORAK_COMPONENT(Grid);

void Layout::Configure(const Attributes& attributes) {
    gap = attributes.GetVec2("gap", {});
    padding = attributes.GetInsets("padding", {});
    justify_ = attributes.GetEnum("justify", {"start", "center", "end", "spread"}, justify_);
    const Node& node = *GetNode();
    for (const int axis : {0, 1}) {
        const bool stretches = node.AnchorMin()[axis] != node.AnchorMax()[axis];
        // An axis whose anchors stretch is sized by the parent, so it does not hug even when the
        // attribute asks for it.
        hug_.at(axis) = !stretches && attributes.GetBool("hug", node.SizeDelta()[axis] == 0);
    }
}

void Layout::AfterArrange() {
    if (Fingerprint() == placed_) return;
    Place(Items());
    // Taken again, since Place may have resized the node; the earlier value would make the next
    // pass place everything once more.
    placed_ = Fingerprint();
}

std::size_t Layout::Fingerprint() const {
    std::size_t hash = 1;
    const auto mix = [&hash](std::size_t value) { hash = (hash ^ value) * 0x100000001b3 + (hash >> 29); };
    const auto mixRect = [&](const Node* node) {
        // This rectangle leaves out the node's position, so moving a child does not cause a new
        // placement, while resizing it does.
        const Rect rect = node->LocalRect();
        mix(std::bit_cast<std::size_t>(node));
        mix(std::bit_cast<std::size_t>(rect.min));
        mix(std::bit_cast<std::size_t>(rect.max));
    };
    mix(std::bit_cast<std::size_t>(gap));
    mix(std::bit_cast<std::size_t>(Inner()));
    mixRect(GetNode());
    for (const Node* child : GetNode()->Children()) {
        if (TakesPart(child)) mixRect(child);
    }
    return hash;
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    std::ranges::copy_if(GetNode()->Children(), std::back_inserter(items), TakesPart);
    return items;
}

Vec2 Layout::Inner() const {
    return GetNode()->Size() - PaddingSize();
}

bool Layout::Hugs(int axis) const {
    // An axis that a parent layout has sized is not hugged, or the two would keep undoing each
    // other.
    return hug_.at(axis) && !GetNode()->sizedByLayout.at(axis);
}

void Layout::Hug(Vec2 content) const {
    for (const int axis : {0, 1}) {
        if (Hugs(axis)) Resize(*GetNode(), axis, (content + PaddingSize())[axis]);
    }
}

// The y axis points up, so the offset is taken down from the top edge. Subtracting the item's own
// edges makes its pivot irrelevant: in a node from (0, 0) to (300, 100) with padding 10, an item
// reaching from -25 to 25 at offset (20, 0) gets the position (55, 65).
void Layout::Put(Node* item, Vec2 offset) const {
    const Rect own = GetNode()->LocalRect();
    const Rect placed = item->LocalRect();
    item->SetLocalPosition(
        {own.min.x + padding.left + offset.x - placed.min.x, own.max.y - padding.top - offset.y - placed.max.y});
}

void LinearLayout::Configure(const Attributes& attributes) {
    Layout::Configure(attributes);
    align_ = attributes.GetEnum("items", {"start", "center", "end", "stretch"}, align_);
}

void LinearLayout::BeforeArrange() {
    const int across = 1 - axis_;
    const bool stretches = align_ == Align::Stretch && !Hugs(across);
    const Vec2 inner = Inner();
    // One gap too many, because the loop takes one off per child. For a length of 300, gaps of 10,
    // one child of 100 and two that grow equally: 310 - 110 - 10 - 10 = 180, so each gets 90.
    float spare = inner[axis_] + gap[axis_];
    float shares = 0;
    for (Node* item : GetNode()->Children()) {
        if (!TakesPart(item)) continue;
        item->sizedByLayout.at(across) = stretches;
        if (stretches) Resize(*item, across, inner[across]);
        shares += item->grow;
        spare -= gap[axis_] + (item->grow > 0 ? 0 : item->Size()[axis_]);
    }
    // A hugging node takes its length from its children, so it has no spare room to share out.
    if (shares <= 0 || Hugs(axis_)) return;
    for (Node* item : GetNode()->Children()) {
        if (!TakesPart(item) || item->grow <= 0) continue;
        item->sizedByLayout.at(axis_) = true;
        Resize(*item, axis_, std::max(spare, 0.f) * item->grow / shares);
    }
}

void LinearLayout::Place(const std::vector<Node*>& items) {
    const int across = 1 - axis_;
    const int count = static_cast<int>(items.size());
    Vec2 content;
    content[axis_] = Extent(count, 0, gap[axis_]);
    for (const Node* item : items) {
        content[axis_] += item->Size()[axis_];
        content[across] = std::max(content[across], item->Size()[across]);
    }
    // Must come before Inner is read below, as it can change the node's size.
    Hug(content);

    const Vec2 inner = Inner();
    // Negative when the children do not fit: at -20, centred children start at -10 and stick out
    // equally at both ends.
    const float spare = inner[axis_] - content[axis_];
    const bool spreads = justify_ == Justify::Spread && count > 1;
    // With three children and 60 to spare, Spread adds 30 to each of the two gaps.
    const float step = gap[axis_] + (spreads ? spare / static_cast<float>(count - 1) : 0);
    Vec2 offset;
    offset[axis_] = spreads ? 0 : spare * Share(justify_);
    for (Node* item : items) {
        offset[across] = (inner[across] - item->Size()[across]) * Share(align_);
        Put(item, offset);
        offset[axis_] += item->Size()[axis_] + step;
    }
}

void Grid::Configure(const Attributes& attributes) {
    Layout::Configure(attributes);
    cell_ = attributes.GetVec2("cell", {});
    columns_ = attributes.GetInt("columns", 0);
    centerLast_ = attributes.GetBool("centerLast", false);
}

void Grid::Place(const std::vector<Node*>& items) {
    const int count = static_cast<int>(items.size());
    const Vec2 cell = cell_ != Vec2{} || items.empty() ? cell_ : items.front()->Size();
    const Vec2 pitch = cell + gap;
    // The last column needs no gap, so one is added to the room: (320 + 10 + 0.5) / 110 gives 3
    // columns of 100. The half absorbs rounding, and the max prevents a division by zero.
    const int fitting = static_cast<int>((Inner().x + gap.x + 0.5f) / std::max(pitch.x, 1.f));
    const int columns = std::max(columns_ > 0 ? columns_ : fitting, 1);
    // The row count rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    Hug({Extent(columns, cell.x, gap.x), Extent((count + columns - 1) / columns, cell.y, gap.y)});

    for (int index = 0; Node * item : items) {
        const int row = index / columns;
        // In that case the last row has min(3, 7 - 6) = 1 child, and its indent is worked out for
        // that one.
        const int inRow = centerLast_ ? std::min(columns, count - row * columns) : columns;
        const float indent = (Inner().x - Extent(inRow, cell.x, gap.x)) * Share(justify_);
        const Vec2 corner = pitch * Vec2{static_cast<float>(index % columns), static_cast<float>(row)};
        Put(item, Vec2{indent, 0} + corner + (cell - item->Size()) / 2);
        ++index;
    }
}

}  // namespace vorak
