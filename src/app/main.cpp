// vorak: the game.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "foundation/BuildSetting.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Version.h"

namespace {

using namespace vorak;

struct Options {
    std::string dataDir = Paths::DefaultData().string();
    std::string settings;
    std::string size;
    bool workScene = false;
};

void Declare(CLI::App& app, Options& options) {
    // CLI11 takes an empty string from a check as success and any other text as the error message.
    const auto checkSize = [](const std::string& text) {
        return Display::ParseSize(text) ? std::string() : "expected a size such as 540x960";
    };
    app.set_version_flag("--version", ApplicationVersion());
    app.add_option("--data-dir", options.dataDir, "Where the login and the downloads are kept")->type_name("DIR");
    app.add_option("--settings", options.settings, "Overrides single values of config/settings.json")
        ->type_name("FILE");
    app.add_option("--size", options.size, "The window's size in pixels")->type_name("WxH")->check(checkSize);
    app.add_flag("--work-scene", options.workScene, "Opens the developers' test scene in place of the game");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vorak: {}\n", error.what()); });
}

// Without these not even the error box could be shown.
void CheckAssets() {
    // Either throw is caught in main, so the message reaches stderr with exit code 1 before a
    // window is made.
    if (!Templates::Exists("Scene/Login"))
        throw std::runtime_error("the assets are missing from " + Paths::Assets().string());
    if (!Sprites::HasAtlas("UI_Atlas"))
        throw std::runtime_error("the pictures are missing from " + Paths::Baked().string());
}

// The order matters: the settings come first since the log level below reads them, and the data
// folder is set before the log file is opened inside it.
void Play(const Options& options) {
    BuildSetting::Load(options.settings);
    CheckAssets();
    Paths::SetData(options.dataDir);
    Log::OpenFile(Paths::Data() / "vorak.log");
    Log::SetVerbose(BuildSetting::isUseDebugLog);

    // Display is built before Engine and so destroyed after it. Both are locals, so an exception
    // from the run unwinds them before main prints it.
    Display display({.title = "Vorak", .size = Display::ParseSize(options.size)});
    Engine engine;
    StartApplication(options.workScene ? "Work" : "Login");
    display.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Vorak, a turn-based card-battle game", "vorak");
        Options options;
        Declare(app, options);
        // On a parse error, and likewise for --help and --version, the macro returns from main
        // with CLI11's own exit code, so Play is never reached.
        CLI11_PARSE(app, argc, argv);
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorak: {}\n", error.what());
        return 1;
    }
}
