// The web request client. It carries one request at a time, lets the player retry it when the network fails, reads the
// shared part of every answer into the stores, and deals with the error codes that concern the whole game.
// Bodies and the session never go to the log.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Singleton.h"
#include "foundation/Delegates.h"
#include "net/RequestData.h"

namespace vorak {

struct HttpRequest;
struct HttpResponse;

class NetworkManager : public Singleton<NetworkManager> {
public:
    // False when another request is in flight: this one is dropped, and its callback never runs.
    bool StartWebRequest(std::string api, std::optional<Json> data, NetCallBack callBack,
                         RequestOption requestOption = RequestOption::None);
    bool IsBusy() const { return webRequestsData != nullptr; }

    static void ShowErrorPopup(int errorCode, bool isQuitApp);
    static void ShowErrorPopupThen(int errorCode, Del_Void onClose);
    static void ParseGlobalData(const RequestData& requestData, const Json& resultData);
    // The game's page in the store that this build is sold in.
    static void OpenStorePage();

    std::string serverDomain;
    // Empty until the first login, and never cleared.
    std::string sessionId;
    // Runs when the application quits.
    Del_Void Del_Quit;

protected:
    void Awake() override;

private:
    // One attempt.
    Routine Request();
    HttpRequest BuildAttempt() const;
    void BeginAttempt();
    void OfferRetry(const std::string& textKey);
    void RetryRequest();
    void WebRequestSuccess(const std::string& body);
    // False for a code that is the endpoint's business.
    bool HandleCentralError(const RequestData& request);

    std::unique_ptr<RequestData> webRequestsData;
};

}  // namespace vorak
