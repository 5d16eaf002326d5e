/*
 * Lets a test send web requests from inside the UI, wait for the answer, and read back what the
 * player was shown or what the server received. ScriptedServerTest points the client's setting at
 * its own loopback server and starts with an empty object as the answer.
 */
#include "support/net/WebClientTest.h"

#include <stdexcept>

#include "foundation/SubUtil.h"
#include "net/NetworkManager.h"
#include "platform/Settings.h"

namespace vorak {

WebClientTest::WebClientTest() {
    log.Watch(SubUtil::quitRequested, "quit");
    Device::overrides.openUrl = [this](const std::string& url) { log.Note("open " + url); };
}

void WebClientTest::AwaitAnswer() {
    if (!ui.RunUntil([] { return !NetworkManager::Instance().IsBusy(); }, 5)) {
        throw std::runtime_error("the request is still in flight");
    }
}

Del_Void WebClientTest::Noting(const std::string& name) {
    // The name is captured by copy, so the callback may outlive the argument.
    return [this, name] { log.Note(name); };
}

std::string WebClientTest::Message() const {
    return ui.Shown("lb_desc") ? ui.TextOf("lb_desc") : "";
}

ScriptedServerTest::ScriptedServerTest() {
    Settings::Set("servers.Local.web", server.Url());
    Answer(Json::object());
}

void ScriptedServerTest::Answer(const Json& answer) {
    server.Serve("", {.body = SubUtil::EncryptToBase64(answer.dump())});
}

std::string ScriptedServerTest::LastRequest() const {
    const auto requests = server.Requests();
    // With no request yet, 0 - 1 wraps to the largest index, so at() throws.
    const LoopbackServer::Request& request = requests.at(requests.size() - 1);
    if (request.method == "GET") return request.path;
    return request.path + " " + SubUtil::DecryptFromBase64(request.fields.at("p"));
}

}  // namespace vorak
