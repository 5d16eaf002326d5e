// The engine with the UI started on it: the real tables, texts, templates and sounds, and an empty data folder. The
// scene counts as the lobby. A fatal report that the test has not taken fails it.
#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"
#include "support/engine/TestEngine.h"
#include "support/foundation/FatalReports.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {

class TestUi : public TestEngine {
public:
    explicit TestUi(int language = SystemLanguage::English, Vec2 pixels = {720, 1280});

    // The class names of the open popups, bottom first.
    static std::vector<std::string> OpenPopups();
    // The clips that were started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds_, {}); }

    FatalReports fatalReports;

private:
    TempDataFolder dataFolder_;
    std::vector<std::string> sounds_;
    Connection played_;
};

}  // namespace vorak
