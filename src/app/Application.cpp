#include "app/Application.h"

#include "engine/scene/Scene.h"
#include "services/desktop/DesktopScreens.h"
#include "ui/UiStartUp.h"

namespace vorak {

void StartApplication(const std::string& scene) {
    StartUpUi();
    DesktopScreens::Instance();
    Scene::Load(scene);
}

}  // namespace vorak
