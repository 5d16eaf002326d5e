/*
 * Starts the UI for a test in a fixed order: tables, then the language, then the UI and its
 * sounds. From then on the name of each clip played is added to a list that the test takes and
 * empties.
 */
#include "support/ui/TestUi.h"

#include "engine/audio/AudioSource.h"
#include "support/tables/TestTables.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/UiStartUp.h"
#include "ui/popups/PopupManager.h"

namespace vorak {

TestUi::TestUi(int language, Vec2 pixels) : TestEngine(pixels) {
    LoadBuiltInTables();
    LanguageCsv::SetLanguage(language);
    StartUpUi();
    SoundManager::Instance().Init();
    SceneLoadManager::SetCurrentScene(SceneType::Lobby);
    // The handler writes to sounds_, so played_ is declared after it and is destroyed first.
    played_ = AudioSource::played.Connect([this](const AudioClip& clip) { sounds_.push_back(clip.name); });
}

std::vector<std::string> TestUi::OpenPopups() {
    std::vector<std::string> names;
    for (const Popup* popup : PopupManager::Instance().OpenPopups()) names.push_back(popup->GetNode()->Name());
    return names;
}

}  // namespace vorak
