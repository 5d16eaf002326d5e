// One object of the scene tree: a named rectangle that owns its components and its children.
//
// The rectangle hangs between two anchors (fractions of the parent), is `SizeDelta` larger than their span, and has its
// pivot at `AnchoredPosition` from them. Local values are canvas units; world positions are world units
// (Screen::kUnitsPerWorldUnit canvas units each) from the middle of the screen. Later siblings are drawn on top.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace vorak {

class Button;
class Canvas;
class Component;
class FadeGroup;
class Graphic;
class Mask;

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

class Node final : public Object {
public:
    // A new, shown node of size 0 in the middle of `parent`; without one, a top-level node that fills the screen.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;
    // Takes effect at the end of the frame.
    void Destroy();
    // A top-level node that survives scene changes.
    void KeepAcrossScenes() { persistent_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Top/Child/This", for messages.
    std::string Path() const;

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    Node* Parent() const { return parent_; }
    void SetParent(Node* parent, Keep keep = Keep::World);
    // Copy it before a loop that adds, moves or reorders children.
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Node* ancestor) const;

    // The direct child of that name, or null.
    Node* FindChild(std::string_view name) const;
    // The nearest descendant of that name, shown or not, or null. "A/B" looks for B below A.
    Node* Find(std::string_view path) const;
    // As Find, giving the node or its component T. What is missing is an error that names the template and line.
    template <class T = Node>
    T* Require(std::string_view path) const {
        Node* found = Find(path);
        T* result = found ? found->Get<T>() : nullptr;
        if (!result) ThrowMissing(path, found ? &typeid(T) : nullptr);
        return result;
    }

    // Attaches a new component and wakes it.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Wake(*Attach(std::move(component)));
        return added;
    }
    // The first component that is a T, or null.
    template <class T>
    T* Get() {
        if constexpr (std::is_same_v<T, Node>) {
            return this;
        } else {
            for (const auto& component : components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
            }
            return nullptr;
        }
    }
    // As Get, but a missing component is an error.
    template <class T>
    T* As() {
        T* found = Get<T>();
        if (!found) ThrowMissing("", &typeid(T));
        return found;
    }
    // Every T on this node and below it, shown or not, in drawing order.
    template <class T>
    std::vector<T*> GetInChildren() {
        std::vector<T*> all;
        Visit([&all](Node& node) {
            if (T* found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position) { Change(position_, position); }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    // Places the corners at these distances from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Anchors it to all four edges of the parent.
    void Stretch(Insets margin = {});

    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // The rectangle around the pivot, in its own units.
    Rect LocalRect() const;

    // The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { Change(scale_, scale); }
    void SetScale(float scale) { SetScale(Vec2{scale, scale}); }
    // Degrees, anticlockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { Change(rotation_, degrees); }

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    // From its own units to the canvas.
    const Transform& ToCanvas() const { return Placed().toCanvas; }
    Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }
    // A canvas point in its own units; the pivot when it is scaled to nothing.
    Vec2 FromCanvas(Vec2 point) const;

    // Lays out this subtree now. The engine does so for everything shown, once a frame.
    void Arrange();

    // Stops the pointer even though nothing on it handles one: window frames, dimming backgrounds.
    bool blocksPointer = false;
    // In a row or column: its share of the room that the others leave, and whether it is left where it is.
    float grow = 0;
    bool ignoreLayout = false;
    // The axes on which the parent's row or column decides its size.
    std::array<bool, 2> sizedByLayout{};

    // The components that drawing and hit testing ask every node for. They enter themselves.
    struct Traits {
        Graphic* graphic = nullptr;
        FadeGroup* fade = nullptr;
        Mask* mask = nullptr;
        Canvas* canvas = nullptr;
        Button* button = nullptr;
    } traits;

private:
    friend class Scene;
    friend class Templates;

    struct Placement {
        Vec2 size;
        Transform toCanvas;
    };

    explicit Node(std::string name);

    template <class Visitor>
    void Visit(const Visitor& visit) {
        visit(*this);
        for (Node* child : children_) child->Visit(visit);
    }
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Placement& Placed() const {
        if (stale_) Place();
        return placement_;
    }
    void Place() const;
    void Invalidate();
    Vec2 AnchorPoint() const;
    void ArrangeOnce();
    Component* Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    void RefreshActive();
    void CollectActivationChanges(std::vector<Node*>& changed);
    void Dismantle();
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info* component) const;

    std::string name_;
    // "file:line" of the element it was made from.
    std::string_view origin_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 sizeDelta_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Placement placement_;
    mutable bool stale_ = true;

    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
};

}  // namespace vorak
