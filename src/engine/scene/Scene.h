// The one scene tree, and the change from one scene to the next. A scene is the template "Scene/<name>".
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorak {

class Node;

// A scene on its way. `progress` stops at kReady until `allowActivation` is set.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

class Scene {
public:
    // The parent of all top-level nodes, as large as the canvas.
    static Node* Root();
    static const std::string& Name();

    // Destroys every top-level node that is not kept across scenes and makes the new scene. Not from inside a frame.
    static void Load(const std::string& name);
    // The same, at the end of a later frame. A newer load replaces one that is still waiting.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    // The root and every shown node with a Canvas, in drawing order. A layer's subtree leaves out the other layers.
    static std::vector<Node*> Layers();
    static int NodeCount();

private:
    friend class Engine;
    friend class Node;

    static void Open();
    static void Close();
    static void Doom(Node* node);
    static void Free(Node* node);
    static void EndFrame();
};

}  // namespace vorak
