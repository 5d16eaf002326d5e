// Cells of one template under a parent, usually a Column or a Grid. They are made when first needed and hidden, never
// destroyed, when the list gets shorter.
//
//     li_Content = {Bind("Content"), "Content/QuestContent"};
//     li_Content.Show(quests, [](QuestContent& cell, const Quest& quest) { cell.SetData(quest); });
#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/templates/Templates.h"

namespace vorak {

// T is a component on the template's root, or Node.
template <class T = Node>
class CellList {
public:
    CellList() = default;
    CellList(Node* parent, std::string templatePath) : parent_(parent), templatePath_(std::move(templatePath)) {}

    // Shows the first `count` cells and hides the rest.
    void Resize(std::size_t count) {
        while (cells_.size() < count) cells_.push_back(Templates::Instantiate<T>(templatePath_, parent_));
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetActive(i < count);
        shown_ = count;
    }
    // One cell for each item, filled by bind(cell, item).
    template <class Items, class Bind>
    void Show(const Items& items, Bind bind) {
        Resize(std::size(items));
        std::size_t index = 0;
        for (const auto& item : items) bind(at(index++), item);
    }
    // Shows one more cell.
    T& Add() {
        if (shown_ == cells_.size()) cells_.push_back(Templates::Instantiate<T>(templatePath_, parent_));
        cells_[shown_]->SetActive(true);
        return *cells_[shown_++];
    }
    void Clear() { Resize(0); }

    // These see only the shown cells; iteration gives pointers.
    std::size_t size() const { return shown_; }
    bool empty() const { return shown_ == 0; }
    T& at(std::size_t index) const {
        if (index >= shown_) throw std::out_of_range(templatePath_ + " has no cell " + std::to_string(index));
        return *cells_[index];
    }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.begin() + static_cast<std::ptrdiff_t>(shown_); }

private:
    Node* parent_ = nullptr;
    std::string templatePath_;
    std::vector<T*> cells_;
    std::size_t shown_ = 0;
};

}  // namespace vorak
