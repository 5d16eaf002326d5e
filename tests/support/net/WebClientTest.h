// The web client inside the real UI, and a server for it that answers whatever the test has scripted.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/Json.h"
#include "support/platform/LoopbackServer.h"
#include "support/player/SignalLog.h"
#include "support/ui/RecordingStage.h"
#include "support/ui/TestUi.h"

namespace vorak {

// `log` hears "quit" and "open <address>" from the start.
class WebClientTest : public testing::Test {
protected:
    WebClientTest();

    // Runs until the request in flight has been answered.
    void AwaitAnswer();
    // A callback that notes its name in `log`.
    Del_Void Noting(const std::string& name);
    // What the open message box or question says.
    std::string Message() const;

    TestUi ui;
    RecordingStage stage;
    SignalLog log;
};

class ScriptedServerTest : public WebClientTest {
protected:
    ScriptedServerTest();

    // From now on every path gives this answer, this "ret", or this error.
    void Answer(const Json& answer);
    void Return(const Json& result) { Answer({{"ret", result}}); }
    void Refuse(int errorCode) { Answer({{"err", {{"type", errorCode}}}}); }

    // The latest request: its path, then its parameters if it was a POST.
    std::string LastRequest() const;

    LoopbackServer server;
};

}  // namespace vorak
