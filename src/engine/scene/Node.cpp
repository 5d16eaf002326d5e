// The tree: making, finding, moving and showing nodes. Their rectangles are in NodePlacement.cpp.
#include "engine/scene/Node.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace vorak {
namespace {

// The scale and rotation that a node has with all its ancestors' applied.
std::pair<Vec2, float> WorldPose(const Node* node) {
    // Scales multiply per axis and rotations add up: a node at scale 0.5 and 10 degrees in a
    // parent at 2 and 30 gives 1 and 40.
    Vec2 scale{1, 1};
    float rotation = 0;
    for (; node; node = node->Parent()) {
        scale = scale * node->Scale();
        rotation += node->Rotation();
    }
    return {scale, rotation};
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Comes before the children go, while this node is still whole. The destructor does not take
    // the node out of its parent's list, so whoever deletes a single node has to unlink it.
    MarkDead();
    for (const Node* child : children_) delete child;
}

Node* Node::Create(std::string name, Node* parent) {
    auto* node = new Node(std::move(name));
    // A new node has no place in the world to keep, so its local values stand as they are.
    node->SetParent(parent, Keep::Local);
    if (!parent) node->Stretch();
    return node;
}

void Node::Destroy() {
    Scene::Doom(this);
}

std::string Node::Path() const {
    // The root is left out: a node right below it gives just its own name.
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // Every flag is set before the first callback runs, since a callback may change the tree.
    std::vector<Node*> changed;
    CollectActivationChanges(changed);
    for (const Node* node : changed) {
        // By index, with the size read anew each time, because a callback may add components and
        // so move the vector's storage. The components themselves stay where they are.
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            // Routines end before OnDisable runs. Timers are left alone.
            if (!node->activeInHierarchy_) component.StopAllRoutines();
            component.RefreshLive();
        }
    }
}

void Node::CollectActivationChanges(std::vector<Node*>& changed) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Where the result is the same, the whole subtree is skipped: a child that is itself switched
    // off stays hidden when its parent is shown, and so does everything below it.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    changed.push_back(this);
    for (Node* child : children_) child->CollectActivationChanges(changed);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = Scene::Root();
    if (parent == parent_) return;
    if (parent == this || parent->IsDescendantOf(this)) throw std::logic_error(Path() + " cannot be its own ancestor");

    // World values are read while the old parent still holds the node; after the move they could
    // no longer be worked out.
    const Vec2 worldPosition = keep == Keep::World ? WorldPosition() : Vec2{};
    if (keep == Keep::World) {
        const auto [scale, rotation] = WorldPose(this);
        const auto [parentScale, parentRotation] = WorldPose(parent);
        // The local scale is what remains after the new parent's: 2 in the world under a parent at
        // 4 becomes 0.5. A parent scaled to nothing on either axis cannot be divided by, so the
        // local scale is then kept.
        if (parentScale.x != 0 && parentScale.y != 0) scale_ = {scale.x / parentScale.x, scale.y / parentScale.y};
        rotation_ = rotation - parentRotation;
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    parent->children_.push_back(this);
    // The old parent's row or column no longer decides any size here.
    sizedByLayout = {};
    Invalidate();
    // Only now, since the position has to be turned into one relative to the new parent, with the
    // new scale and rotation in place.
    if (keep == Keep::World) SetWorldPosition(worldPosition);
    RefreshActive();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

// Needs a parent. The index counts without this node, which is taken out before the clamp:
// SetAsLastSibling among three siblings passes 3, which becomes 2, the end of the remaining two.
void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent_->ChildCount());
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->IsDescendantOf(ancestor));
}

Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : *found;
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Searched level by level, so the nearest match comes first, and among equals in depth the
    // earlier one in the queue.
    std::vector<Node*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name_ == name) {
            if (slash == std::string_view::npos) return node;
            // The rest of the path may lie at any depth below the match. If it is not there, the
            // search goes on to the next node of the same name.
            if (Node* found = node->Find(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), node->children_.begin(), node->children_.end());
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view path, const std::type_info* component) const {
    // A missing component is reported on the node that was found, a missing child on the node
    // where the search began. As passes an empty path to mean this node itself.
    const Node* node = component && !path.empty() ? Find(path) : this;
    const std::string what = component ? "component " + TypeName(*component) : fmt::format("child \"{}\"", path);
    throw std::runtime_error(
        fmt::format("{}{}{} has no {}", node->origin_, node->origin_.empty() ? "" : ": ", node->Path(), what));
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = components_.emplace_back(std::move(component)).get();
    // OnAttach already uses GetNode, so the node is set first.
    attached->node_ = this;
    attached->OnAttach();
    return attached;
}

void Node::Wake(Component& component) {
    component.Wake();
    component.RefreshLive();
}

void Node::Dismantle() {
    // First, so that live components get OnDisable before OnDestroy.
    SetActive(false);
    // Gathered before any OnDestroy runs, since one may change the tree during the walk.
    std::vector<Component*> all;
    Visit([&all](const Node& node) {
        for (const auto& component : node.components_) all.push_back(component.get());
    });
    for (Component* component : all) {
        // Cut before OnDestroy, for this component only: those later in the list still hear
        // signals that it sends. One whose Awake failed gets no OnDestroy.
        component->connections_.clear();
        if (component->awake_) Log::Guard("OnDestroy", [component] { component->OnDestroy(); });
    }
}

}  // namespace vorak
