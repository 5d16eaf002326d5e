/*
 * Filters the log down to errors and exceptions, and parks a fatal report in unshown_ until
 * LateUpdate shows it.
 */
#include "ui/ErrorExceptionManager.h"

#include "engine/Engine.h"
#include "foundation/SubUtil.h"
#include "ui/popups/PopupError.h"

namespace vorak {

void ErrorExceptionManager::HandleProcess(const LogEntry& entry) {
    if (entry.type != LogType::Error && entry.type != LogType::Exception) return;
    SubUtil::LogError(entry.message + "\n" + entry.stackTrace);
}

void ErrorExceptionManager::Awake() {
    GetNode()->KeepAcrossScenes();
    Listen(Log::written, HandleProcess);
    Listen(SubUtil::fatalErrorRaised, [this](const std::string& text) { unshown_ = text; });
    Listen(SubUtil::quitRequested, Engine::Quit);
}

void ErrorExceptionManager::LateUpdate() {
    // The exchange empties unshown_ first, so one report opens one box; of several in a frame, the
    // last wins.
    if (const auto text = std::exchange(unshown_, std::nullopt)) PopupError::Instance().Show(*text, SubUtil::QuitApp);
}

}  // namespace vorak
