/*
 * Subscribes the tutorial to the lobby's signal before loading the first scene, and keeps the
 * connection in a static so that it outlives this call.
 */
#include "app/Application.h"

#include "app/tutorial/TutorialManager.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbySceneManager.h"
#include "services/desktop/DesktopScreens.h"
#include "ui/UiStartUp.h"

namespace vorak {

void StartApplication(const std::string& scene) {
    StartUpUi();
    DesktopScreens::Instance();
    static const Connection tutorial =
        LobbySceneManager::tutorialDue.Connect([] { TutorialManager::Instance().ArriveInLobby(); });
    Scene::Load(scene);
}

}  // namespace vorak
