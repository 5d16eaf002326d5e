// Components that place a node's shown children in a row, a column or a grid. They act when a size or the set of
// children changes, so a child may be animated in between.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

// Attributes: gap, padding, justify="start|center|end|spread" (along the flow), hug (the node takes its children's
// extent; the default on an axis where it has no size of its own).
class Layout : public Component {
public:
    enum class Justify { Start, Center, End, Spread };

    Vec2 gap;
    Insets padding;

protected:
    void Configure(const Attributes& attributes) override;
    void AfterArrange() override;
    virtual void Place(const std::vector<Node*>& items) = 0;

    std::vector<Node*> Items() const;
    // The room inside the padding.
    Vec2 Inner() const;
    bool Hugs(int axis) const;
    // Takes the size of content this large on the axes that hug.
    void Hug(Vec2 content) const;
    // Puts an item's upper left corner this far right of and below the padding's.
    void Put(Node* item, Vec2 offset) const;

    Justify justify_ = Justify::Center;

private:
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    std::size_t Fingerprint() const;

    std::array<bool, 2> hug_{};
    std::size_t placed_ = 0;
};

// Attribute: items="start|center|end|stretch" (across the flow). A child's `grow` shares out the spare room.
class LinearLayout : public Layout {
public:
    enum class Align { Start, Center, End, Stretch };

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

    void Configure(const Attributes& attributes) override;
    void BeforeArrange() override;
    void Place(const std::vector<Node*>& items) override;

private:
    int axis_;
    Align align_ = Align::Center;
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
};

class Column : public LinearLayout {
public:
    Column() : LinearLayout(1) {}
};

// Fills rows from the top. Attributes: cell (the room that each child is centred in; by default the first child's
// size), columns (by default as many as fit), centerLast (a short last row is centred).
class Grid : public Layout {
protected:
    void Configure(const Attributes& attributes) override;
    void Place(const std::vector<Node*>& items) override;

private:
    Vec2 cell_;
    int columns_ = 0;
    bool centerLast_ = false;
};

}  // namespace vorak
