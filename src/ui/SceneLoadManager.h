// Every change of scene goes through here: it tears down what must not survive, loads behind the transition screen and
// holds the gate that each scene's start sequence waits for.
#pragma once

#include "engine/scene/Singleton.h"
#include "foundation/GameTypes.h"
#include "player/CurrentScene.h"

namespace vorak {

class UISlider;

class SceneLoadManager : public Singleton<SceneLoadManager> {
public:
    // Each scene's manager names its scene when it arrives.
    static void SetCurrentScene(SceneType type) { currentScene = type; }
    // Changes to the template "Scene/<name of the type>".
    void LoadScene(SceneType type);
    Routine LoadAsyncScene(UISlider* progress);

    // co_await it at the top of a start sequence.
    static Wait WaitForGate();

    static inline SceneType& currentScene = CurrentScene::type;
    // The gate: false from the start of a change until the transition screen has faded.
    static inline bool isLoadScene = true;
    SceneType tansitionScene = SceneType::Login;

    // For the layers that outlive scenes: time to put away what they show, and time to bind to the new camera.
    static inline Signal<> changeBegan;
    static inline Signal<> sceneLoaded;

protected:
    void Awake() override { GetNode()->KeepAcrossScenes(); }
};

}  // namespace vorak
