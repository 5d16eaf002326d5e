/*
 * Owns the tree of nodes under a single root and exchanges its contents when the scene changes.
 * Open must run before anything that needs the root, and Close takes the tree down and resets the
 * shared state. Nodes handed to Doom stay in the tree until EndFrame frees them. EndFrame then
 * moves a waiting load one step on: one call preloads the template, a later one makes the change
 * through Load.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "platform/Log.h"

namespace vorak {
namespace {

Node* root = nullptr;
std::string sceneName;
std::vector<Ref<Node>> doomed;
std::shared_ptr<SceneLoad> waitingLoad;

std::string TemplateOf(const std::string& scene) {
    return "Scene/" + scene;
}

void CollectLayers(const Node& node, std::vector<Node*>& layers) {
    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        if (child->traits.canvas) layers.push_back(child);
        CollectLayers(*child, layers);
    }
}

}  // namespace

Node* Scene::Root() {
    if (!root) throw std::logic_error("the engine is not running");
    return root;
}

const std::string& Scene::Name() {
    return sceneName;
}

void Scene::Load(const std::string& name) {
    // What a dying object asks for on its way out belongs to the old scene too.
    const auto isMortal = [](const Node* node) { return !node->persistent_; };
    while (true) {
        const auto mortal = std::ranges::find_if(Root()->children_, isMortal);
        if (mortal == root->children_.end()) break;
        Free(*mortal);
    }
    // The name changes before the template is built, so objects that wake during the build already
    // see the new one.
    sceneName = name;
    Templates::Instantiate(TemplateOf(name));
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string name) {
    // The replaced load is marked done although its scene was not made, so that code waiting for
    // isDone stops waiting.
    if (waitingLoad) waitingLoad->isDone = true;
    waitingLoad = std::make_shared<SceneLoad>(std::move(name));
    return waitingLoad;
}

std::vector<Node*> Scene::Layers() {
    std::vector<Node*> layers{Root()};
    CollectLayers(*root, layers);
    // Equal orders keep their tree order, parents first. The root counts as 0 unless it has a
    // canvas, so a layer of order -1 is drawn before it.
    std::ranges::stable_sort(layers, {},
                             [](const Node* layer) { return layer->traits.canvas ? layer->traits.canvas->order : 0; });
    return layers;
}

int Scene::NodeCount() {
    int count = 0;
    Root()->Visit([&count](const Node&) { ++count; });
    return count;
}

void Scene::Open() {
    if (root) throw std::logic_error("there is an engine already");
    root = new Node("Root");
    root->SetSizeDelta(Screen::Size());
}

void Scene::Close() {
    while (!root->children_.empty()) Free(root->children_.back());
    delete std::exchange(root, nullptr);
    doomed.clear();
    waitingLoad.reset();
    sceneName.clear();
}

void Scene::Doom(Node* node) {
    doomed.emplace_back(node);
}

void Scene::Free(Node* node) {
    // Dismantling comes first, while the node still hangs on its parent. The root has no parent
    // and must not come here.
    node->Dismantle();
    std::erase(node->parent_->children_, node);
    delete node;
}

void Scene::EndFrame() {
    while (!doomed.empty()) {
        // The batch is moved out before the loop, so a node doomed during a Free lands in a fresh
        // list and is taken by the next round. An entry whose node has gone meanwhile is skipped.
        for (const Ref<Node>& node : std::exchange(doomed, {})) {
            if (node) Free(node);
        }
    }

    if (!waitingLoad) return;
    if (waitingLoad->progress < SceneLoad::kReady) {
        // Raised before the preload, so one that throws is not tried again in the next frame.
        waitingLoad->progress = SceneLoad::kReady;
        Log::Guard("a scene load", [] { Templates::Preload(TemplateOf(waitingLoad->name)); });
    } else if (waitingLoad->allowActivation) {
        // Taken out before loading, so a LoadAsync called by the new scene's objects starts a wait
        // of its own.
        const auto load = std::exchange(waitingLoad, nullptr);
        Log::Guard("a scene load", [&] { Load(load->name); });
        load->progress = 1;
        load->isDone = true;
    }
}

}  // namespace vorak
