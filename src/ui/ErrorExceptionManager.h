// Sends every error in the log down the fatal error path, shows that path's box and quits when it is closed.
#pragma once

#include "engine/scene/Singleton.h"
#include "platform/Log.h"

namespace vorak {

class ErrorExceptionManager : public Singleton<ErrorExceptionManager> {
public:
    static void HandleProcess(const LogEntry& entry);

protected:
    void Awake() override;
};

}  // namespace vorak
