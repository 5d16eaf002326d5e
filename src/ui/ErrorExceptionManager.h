// Sends every error in the log down the fatal error path, shows that path's box and quits when it is closed.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Singleton.h"
#include "platform/Log.h"

namespace vorak {

class ErrorExceptionManager : public Singleton<ErrorExceptionManager> {
public:
    static void HandleProcess(const LogEntry& entry);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // A report can come in the middle of a walk over the scene, so its box waits for the frame's LateUpdate.
    std::optional<std::string> unshown_;
};

}  // namespace vorak
