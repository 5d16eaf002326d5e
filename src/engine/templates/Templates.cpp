/*
 * Makes live nodes from expanded Blueprints. Build creates a node, places it, attaches and
 * configures its components and goes on to the children, collecting the components made. Make
 * wakes them after the whole tree stands, and then refreshes whether they are live. Component
 * factories come from a table filled by Register, which must hold a name before a template using
 * it is built.
 */
#include "engine/templates/Templates.h"

#include <map>

#include <fmt/format.h>

#include "engine/templates/Blueprint.h"

namespace vorak {
namespace {

std::map<std::string, Templates::Factory, std::less<>>& Factories() {
    // Built at first use, so a Register that runs while other static objects are being initialised
    // finds it ready.
    static std::map<std::string, Templates::Factory, std::less<>> factories;
    return factories;
}

Rect AnchorsOf(const Attributes& attributes, Rect fallback) {
    static const std::map<std::string, Rect> kNamed = {
        {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
        {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, .5f}, {1, .5f}}},  {"fill-y", {{.5f, 0}, {.5f, 1}}},
        {"top-fill", {{0, 1}, {1, 1}}},       {"bottom-fill", {{0, 0}, {1, 0}}}, {"left-fill", {{0, 0}, {0, 1}}},
        {"right-fill", {{1, 0}, {1, 1}}},
    };
    const std::string name = attributes.GetString("anchor");
    // Four explicit numbers win over a named anchor. The name has been read by then, so giving
    // both is no unread attribute.
    if (const auto n = attributes.GetFloats("anchors"); !n.empty()) {
        if (n.size() != 4) attributes.Fail("anchors takes four numbers");
        return {{n[0], n[1]}, {n[2], n[3]}};
    }
    if (name.empty()) return fallback;
    const auto named = kNamed.find(name);
    if (named == kNamed.end()) attributes.Fail(fmt::format("there is no anchor \"{}\"", name));
    return named->second;
}

void PlaceNode(Node& node, const Attributes& attributes) {
    Vec2 size = attributes.GetVec2("size", {});
    // Width and height override their half of size, so size="100" with height="40" gives 100 by
    // 40.
    size = {attributes.GetFloat("width", size.x), attributes.GetFloat("height", size.y)};
    // A top-level node fills the screen until it is given a size.
    constexpr Vec2 kMiddle{0.5f, 0.5f};
    const Rect anchors =
        AnchorsOf(attributes, size == Vec2{} ? Rect{node.AnchorMin(), node.AnchorMax()} : Rect{kMiddle, kMiddle});
    // A named anchor is its own pivot: "top-left" gives {0, 1}, so the node lies inside that
    // corner. Explicit anchors take the middle instead.
    const Vec2 pivot = attributes.GetVec2("pivot", attributes.Has("anchors") ? kMiddle : anchors.Center());
    const Insets margin = attributes.GetInsets("margin", {});
    const Vec2 before{margin.left, margin.bottom};
    const Vec2 after{margin.right, margin.top};

    Vec2 position{attributes.GetFloat("x", 0), attributes.GetFloat("y", 0)};
    // On a stretched axis the margins set the size, and width or height has no effect. With 10
    // before, 30 after and a pivot of 0.5, the size delta is -40 and the position 10 - 20 = -10,
    // to which x or y is added.
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        size[axis] = -before[axis] - after[axis];
        position[axis] += before[axis] + size[axis] * pivot[axis];
    }
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    node.SetScale(attributes.GetVec2("scale", {1, 1}));
    node.SetRotation(attributes.GetFloat("rotation", 0));
    node.blocksPointer = attributes.GetBool("blocks", false);
    node.grow = attributes.GetFloat("grow", 0);
    node.ignoreLayout = attributes.GetBool("ignoreLayout", false);
    node.SetActive(attributes.GetBool("active", true));
}

// Keeps the order of first mention and drops repeats. An alpha or order attribute brings in the
// component it needs, unless that is listed already.
std::vector<std::string> ComponentsOf(const Blueprint& blueprint) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    std::ranges::for_each(blueprint.components, add);
    if (blueprint.attributes.Has("alpha")) add("FadeGroup");
    if (blueprint.attributes.Has("order")) add("Canvas");
    return names;
}

}  // namespace

Node* Templates::Instantiate(std::string_view path, Node* parent) {
    return Make(Blueprint::Load(path), parent);
}

Node* Templates::InstantiateText(std::string_view xml, Node* parent) {
    return Make(Blueprint::Parse(xml), parent);
}

void Templates::Define(const std::string& path, std::string_view xml) {
    Blueprint::Define(path, xml);
}

bool Templates::Exists(std::string_view path) {
    return Blueprint::Exists(path);
}

void Templates::Preload(std::string_view path) {
    // The result is dropped; what counts is that Load keeps it, so a later Instantiate finds it
    // expanded.
    Blueprint::Load(path);
}

bool Templates::Register(std::string name, Factory factory) {
    // The first factory under a name stays; a second is turned down with false.
    return Factories().emplace(std::move(name), factory).second;
}

Node* Templates::Make(const Blueprint& blueprint, Node* parent) {
    std::vector<Component*> made;
    Node* root = Build(blueprint, parent, made);
    // Waking waits until the whole tree is built and configured, so a component can find the
    // others from its Wake. One that was woken in the meantime is not woken twice.
    for (Component* component : made) {
        if (!component->awake_) component->Wake();
    }
    for (Component* component : made) component->RefreshLive();
    return root;
}

Node* Templates::Build(const Blueprint& blueprint, Node* parent, std::vector<Component*>& made) {
    const Attributes& attributes = blueprint.attributes;
    Node* node = Node::Create(attributes.GetString("name", blueprint.name), parent);
    node->origin_ = attributes.origin;
    try {
        PlaceNode(*node, attributes);
        for (const std::string& name : ComponentsOf(blueprint)) {
            const auto factory = Factories().find(name);
            if (factory == Factories().end()) attributes.Fail("there is no piece or component " + name);
            // Attached first, so Configure runs on a component that already has its node.
            node->Attach(factory->second())->Configure(attributes);
        }
        // Placement and all components have had their chance to read by now. Empty values pass,
        // since they stand for parameters that were not given.
        for (const auto& entry : attributes.entries) {
            if (!entry.read && !entry.value.empty()) attributes.Fail("nothing reads the attribute " + entry.name);
        }
        for (const Blueprint& child : blueprint.children) Build(child, node, made);
    } catch (const TemplateError&) {
        // Each level destroys its own node as the exception travels up, so a failed template
        // leaves no half-built tree.
        node->Destroy();
        throw;
    } catch (const std::exception& error) {
        node->Destroy();
        // Other exceptions gain this element's file and line; a TemplateError already has its own
        // and passes unchanged.
        attributes.Fail(error.what());
    }
    // Added after the children's, so components deeper in the tree wake before those of their
    // parents.
    for (const auto& component : node->Components()) made.push_back(component.get());
    return node;
}

}  // namespace vorak
