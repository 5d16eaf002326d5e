// The part of TestEngine that draws.
#include <unistd.h>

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
    // Journeys that run side by side may photograph a screen of the same name: each writes a picture of its own and
    // puts it in place whole, so that the one that stays is never a mix of two.
    const auto partial = file.parent_path() / fmt::format(".{}.{}.png", file.stem().string(), ::getpid());
    GetDisplay().SaveScreenshot(partial);
    std::filesystem::rename(partial, file);
}

}  // namespace vorak
