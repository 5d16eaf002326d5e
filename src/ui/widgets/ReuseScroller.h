// A list of any length that keeps only as many cells as cover its view: a cell that scrolls out at one end comes back
// at the other, bound to the next item. The controller sits on a ScrollView's node, as the kit's ReuseList has it.
//
//     class RankContent : public ReuseScroller::BaseCell<Rank> { void UpdateContent(const Rank& rank) override; };
//     class RankController : public ReuseScroller::BaseController<Rank> {};
//
// Attributes: cellObject (the cell's template), defaultCellSize, spacing, contentPadding, activePadding, scrollReverse.
// The direction is the ScrollView's.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vorak {

class ScrollView;

namespace ReuseScroller {

// The part that does not depend on the items' type. Edges are distances from the head of the list.
class Recycler : public Component {
public:
    // After a change of the items. A reset makes the cells anew and scrolls to the head.
    void ReloadData(bool isReset);

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void AfterArrange() override;

    // It is also asked about indices outside the list.
    virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }
    virtual int ItemCount() const = 0;
    virtual void BindCell(Node& cell, int index) = 0;

private:
    struct Cell {
        Node* node = nullptr;
        int index = 0;
        double head = 0;
        float length = 0;

        double Tail() const { return head + length; }
    };

    float ViewLength() const { return GetNode()->Size()[axis_]; }
    // Whether the head is the end with the greater coordinate.
    bool IsHeadHigh() const { return (axis_ == 1) != scrollReverse; }
    float HeadInset() const;
    double Offset() const;
    void ResizeContent();
    void OnScrolled();
    void ReuseCells(double movement);
    void FillCells();
    void UpdateCell(Cell& cell, int index);
    void Append(Cell cell);
    void Place(Cell& cell, double head) const;

    std::string cellObject;
    float defaultCellSize = 200;
    float spacing = 20;
    Insets contentPadding;
    float activePadding = 0;
    bool scrollReverse = false;

    ScrollView* scrollRect = nullptr;
    Node* content_ = nullptr;
    int axis_ = 1;
    float viewLength_ = 0;
    double scrollPosition = 0;
    std::deque<Cell> cells;
};

// On the root of the cell's template.
template <class T>
class BaseCell : public Component {
public:
    virtual void UpdateContent(const T& item) = 0;

    // Of the item that it showed last.
    int dataIndex = -1;
};

template <class T>
class BaseController : public Recycler {
public:
    // Call ReloadData after changing them.
    std::vector<T>& CellData() { return cellData; }
    void SetCellData(std::vector<T> items) {
        cellData = std::move(items);
        ReloadData(true);
    }

private:
    int ItemCount() const final { return static_cast<int>(cellData.size()); }
    void BindCell(Node& node, int index) final {
        auto* cell = node.As<BaseCell<T>>();
        cell->dataIndex = index;
        cell->UpdateContent(cellData.at(static_cast<std::size_t>(index)));
    }

    std::vector<T> cellData;
};

}  // namespace ReuseScroller
}  // namespace vorak
