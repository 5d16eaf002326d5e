// The part of TestEngine that draws.
#include "engine/core/Screen.h"
#include "engine/render/Display.h"
#include "support/engine/TestEngine.h"

namespace vorak {

Display& TestEngine::GetDisplay() {
    if (!display_ || displaySize_ != Screen::PixelSize()) {
        display_.reset();
        displaySize_ = Screen::PixelSize();
        display_ = std::make_shared<Display>(Display::Options{.size = displaySize_, .offscreen = true});
    }
    return *display_;
}

void TestEngine::DrawEveryFrame() {
    drawing_ = stepped.Connect([this](float /*seconds*/) { GetDisplay().Draw(); });
}

void TestEngine::Screenshot(const std::string& name) {
    const char* folder = std::getenv("VORAK_SCREENSHOTS");
    if (!folder || !*folder) return;
    const auto file = std::filesystem::path(folder) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Scene::Root()->Arrange();
    GetDisplay().SaveScreenshot(file);
}

}  // namespace vorak
