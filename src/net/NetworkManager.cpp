/*
 * Sends one request at a time and brings its decoded answer to a callback. StartWebRequest stores
 * the request in webRequestsData, and BeginAttempt runs the Request routine, which ends in
 * WebRequestSuccess, in OfferRetry or in an error report. A retry sends the same stored request
 * again. On success the global part of the answer reaches the stores before the callback runs, and
 * central errors are dealt with here without calling it.
 */
#include "net/NetworkManager.h"

#include <charconv>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "player/EventManager.h"
#include "player/JsonRead.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

// Applies to each attempt on its own, as Request starts counting from 0 again.
constexpr float kTimeoutSeconds = 10;
// After this many plain retries the player is also offered to quit.
constexpr int kPlainRetries = 3;
constexpr int kHttpOk = 200;

// Errors that end or restart the session whatever the endpoint was. HandleCentralError takes
// these; other codes go to the request's callback.
enum CentralError {
    kMaintenance = 105,
    kReturnToLogin = 106,
    kUpdateRequired = 107,
    kRestartRequired = 108,
    kLoggedInElsewhere = 1000,
    kSessionExpired = 1001,
};

std::string ErrorKey(int errorCode) {
    // Code 105 gives "SERVER_ERROR_105", the key of its text.
    return fmt::format("SERVER_ERROR_{0}", errorCode);
}

std::string NewTransactionId() {
    const std::string guid = Crypto::NewGuid();
    // Keeps only what follows the last hyphen. Without a hyphen, npos + 1 wraps to 0 and the whole
    // text is used.
    return SubUtil::EncryptToBase64(guid.substr(guid.rfind('-') + 1));
}

void HideLoading() {
    // Asks for an existing popup, so that hiding does not create one.
    if (PopupLoading* loading = PopupLoading::Existing()) loading->Hide();
}

void ReturnToLogin() {
    SceneLoadManager::Instance().LoadScene(SceneType::Login);
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "105" gives 105, while "", "105x", " 105" and a value
    // beyond int give nothing.
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

// "start;end" in unix seconds, as local clock times. Empty when the message is anything else.
std::string MaintenanceWindow(std::string_view message) {
    const size_t separator = message.find(';');
    if (separator == std::string_view::npos) return {};
    const auto start = ParseInt(message.substr(0, separator));
    // A second ';' stays in this part and makes the parse fail, so "1;2;3" yields no window.
    const auto end = ParseInt(message.substr(separator + 1));
    if (!start || !end) return {};
    return Format("{0:HH:mm} ~ {1:HH:mm}", SubUtil::ConvertUtcToLocal(*start), SubUtil::ConvertUtcToLocal(*end));
}

// The answer as an object; nothing after a fatal report.
std::optional<Json> DecodeAnswer(const std::string& body) {
    std::string text;
    try {
        text = SubUtil::DecryptFromBase64(body);
    } catch (const CryptoError&) {
        SubUtil::LogError("Base64String WebServer Error :");
        return std::nullopt;
    }
    // The cipher has reported a body without any bytes itself.
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    // A body that decrypts to nothing counts as a success without content, not as a failure.
    if (text.empty()) return Json::object();

    // The false turns exceptions off. Malformed text then gives a discarded value, which is no
    // object and falls through to the report.
    Json answer = Json::parse(text, nullptr, false);
    if (answer.is_object()) return answer;
    SubUtil::LogError("Json Parsing NULL !");
    return std::nullopt;
}

// False when the error has no code, as a number or as the text of one.
bool ReadError(const Json& error, RequestData& request) {
    const Json* type = FindMember(error, "type");
    if (!type) return false;
    // dump() gives a number as plain digits, but would put quotes around a string, so a string is
    // taken out with get.
    const auto code = ParseInt(type->is_string() ? type->get<std::string>() : type->dump());
    if (!code) return false;

    // Written only once the code is known to be valid; a rejected error leaves the request as it
    // was.
    request.errorCode = *code;
    if (const Json* message = FindMember(error, "msg"); message && message->is_string()) {
        request.errorMsg = message->get<std::string>();
    }
    return true;
}

}  // namespace

void NetworkManager::Awake() {
    GetNode()->KeepAcrossScenes();
    // The slash lets BuildAttempt append the api directly. Without a configured address
    // serverDomain keeps its value.
    if (const std::string address = BuildSetting::WebAddress(); !address.empty()) serverDomain = address + "/";
    Listen(SubUtil::quitRequested, [this] {
        // Emptied before it is called, so one stored action runs for one quit only.
        if (const Del_Void action = std::exchange(Del_Quit, {})) action();
    });
}

bool NetworkManager::StartWebRequest(std::string api, std::optional<Json> data, NetCallBack callBack,
                                     RequestOption requestOption) {
    // The refusal leaves the running request untouched. Callers must heed the result:
    // Endpoint::Send stores its callback only on true.
    if (IsBusy()) {
        Log::Warning("중복 API 호출");
        return false;
    }
    const bool isGet = !data;
    // The transaction id is made here once and not per attempt, so every retry carries the same id
    // and the server can recognise it.
    webRequestsData = std::make_unique<RequestData>(RequestData{
        .api = std::move(api),
        .data = std::move(data),
        .del = std::move(callBack),
        .isGet = isGet,
        .requestOption = requestOption,
        .transaction = NewTransactionId(),
    });
    BeginAttempt();
    return true;
}

void NetworkManager::BeginAttempt() {
    // Needed for each attempt, because OfferRetry hides the spinner.
    if (webRequestsData->ShowsLoading()) PopupLoading::Instance().Show();
    StartRoutine(Request());
}

HttpRequest NetworkManager::BuildAttempt() const {
    const RequestData& request = *webRequestsData;
    // The time-out runs on game time, so the transport must not give up while the game is paused.
    HttpRequest attempt{.url = serverDomain + request.api, .stallTimeout = std::chrono::hours(1)};
    // Even an empty object is sent as a form; only absent data makes a GET.
    if (!request.isGet) attempt.form.emplace_back("p", SubUtil::EncryptToBase64(request.data->dump()));
    if (!sessionId.empty()) attempt.headers.emplace_back("Authorization", sessionId);
    // RetryRequest raises the count before each new attempt, so the header is present on repeats
    // even after OfferRetry has set the count back to 0.
    if (request.retryCount != 0) {
        attempt.headers.emplace_back("Retry", SubUtil::EncryptToBase64(Settings::GetString("network.retryMarker")));
    }
    attempt.headers.emplace_back("Transaction", request.transaction);
    return attempt;
}

Routine NetworkManager::Request() {
    if (!Device::IsNetworkReachable()) {
        OfferRetry("NETWORK_NOT_CONNECT_RETRY");
        co_return;
    }

    // Shared with the response handler, so an answer that comes after this routine has ended still
    // has somewhere to be written.
    const auto arrived = std::make_shared<std::optional<HttpResponse>>();
    webRequestsData->req = Http::Send(BuildAttempt(), [arrived](const HttpResponse& response) { *arrived = response; });
    Log::Info("Request Call -> API : " + webRequestsData->api);

    for (float waited = 0; !*arrived;) {
        co_await NextFrame();
        waited += Time::Delta();
        // Checked before the loop looks at the answer again, so one that arrives in the very frame
        // that reaches the limit still counts as late.
        if (waited >= kTimeoutSeconds) {
            Log::Warning("타임아웃!");
            OfferRetry("NETWORK_SERVER_DELAY");
            co_return;
        }
    }

    const HttpResponse& response = **arrived;
    // Status 0 means that no HTTP answer came at all, which is worth another try.
    if (response.status == 0) {
        Log::Warning("WebServer ResponseCode 0");
        OfferRetry("NETWORK_SERVER_DELAY");
    } else if (response.status != kHttpOk) {
        SubUtil::LogError(fmt::format("HTTP WebServer Error : {0}", response.status));
    } else if (!response.Ok()) {
        // Cut off on its way. The server keeps the answer under the transaction id, so asking again is safe.
        Log::Warning("WebServer Error : " + response.error);
        OfferRetry("NETWORK_SERVER_DELAY");
    } else {
        WebRequestSuccess(response.body);
    }
}

void NetworkManager::OfferRetry(const std::string& textKey) {
    // Lets go of the old attempt before the player can start a new one.
    webRequestsData->req.Disconnect();
    HideLoading();

    const auto retry = [this] { RetryRequest(); };
    // The first failure finds a count of 0, so failures one to three get the plain popup. The
    // fourth finds 3 and offers to quit as well.
    if (webRequestsData->retryCount >= kPlainRetries) {
        webRequestsData->retryCount = 0;
        PopupYesNo::Instance().Show_NetworkFail(retry);
    } else {
        PopupCheck::Instance().ShowNetworkRetry(LanguageCsv::GetString(textKey), retry);
    }
}

void NetworkManager::RetryRequest() {
    ++webRequestsData->retryCount;
    BeginAttempt();
}

void NetworkManager::WebRequestSuccess(const std::string& body) {
    const std::optional<Json> answer = DecodeAnswer(body);
    // DecodeAnswer gives nothing only after the failure has been reported, by itself or by the
    // cipher.
    if (!answer) return;

    // The callback receives an object in any case; a missing "ret", or one that is no object,
    // leaves it empty.
    Json result = Json::object();
    if (const Json* error = FindMember(*answer, "err")) {
        if (!ReadError(*error, *webRequestsData)) return SubUtil::LogError("Request Result Error Parse : ");
        // A refused request's callback gets the error object itself, along with the errorCode that
        // ReadError stored.
        result = *error;
        Log::Info(fmt::format("Request Result - Fail : {}", webRequestsData->errorCode));
    } else {
        if (const Json* returned = FindMember(*answer, "ret"); returned && returned->is_object()) result = *returned;
        Log::Info("Request Result - Success");
        // Comes before the callback, so a screen that refreshes there already sees the new
        // missions, mails and events.
        if (const Json* global = FindMember(*answer, "global")) ParseGlobalData(*webRequestsData, *global);
    }

    // Idle from here on, so that the callback may start the next request.
    HideLoading();
    const std::unique_ptr<RequestData> request = std::move(webRequestsData);
    request->req.Disconnect();
    // A central error ends the matter here: the endpoint gets neither its Refused nor its Apply
    // step.
    if (!HandleCentralError(*request) && request->del) request->del(*request, result);
}

void NetworkManager::ParseGlobalData(const RequestData& requestData, const Json& resultData) {
    // Each parser below is handed the whole global object.
    if (requestData.errorCode != 0) return;
    PlayerManager::ParseTimeInfo(resultData);
    MissionManager::ParseMissionData(resultData);
    MissionManager::ParseDailyRewardData(resultData);
    SeasonManager::ParseSeasonData(resultData);
    PostManager::ParsePost(resultData);
    ShopManager::ParseMarketDaily(resultData);
    EventManager::ParseEventData(resultData);
    PlayerManager::ParseDailySurvivalInfo(resultData);
    QuestManager::ParseQuest(resultData);
    QuestManager::ParseRuneQuest(resultData);
}

// Returns true when the code was central and its popup is up. Code 0, a success, takes the default
// branch.
bool NetworkManager::HandleCentralError(const RequestData& request) {
    const std::string key = ErrorKey(request.errorCode);
    // Borrows key by reference, so it may be used only within this call; the close action is moved
    // into the popup.
    const auto tell = [&key](Del_Void onClose) {
        PopupCheck::Instance().Show(LanguageCsv::GetString(key), true, std::move(onClose));
    };

    switch (request.errorCode) {
        case kMaintenance:
            PopupCheck::Instance().Show(LanguageCsv::GetString(key, MaintenanceWindow(request.errorMsg)), true,
                                        SubUtil::QuitApp);
            return true;
        case kReturnToLogin:
        case kRestartRequired: tell(ReturnToLogin); return true;
        case kUpdateRequired:
            tell([this] {
                // Set before QuitApp, since the listener from Awake runs whatever is stored when
                // the quit is requested.
                Del_Quit = OpenStorePage;
                SubUtil::QuitApp();
            });
            return true;
        case kLoggedInElsewhere:
            Log::Info("세션 중복 로그인 팝업");
            tell(SubUtil::QuitApp);
            return true;
        case kSessionExpired:
            Log::Info("세션 만료 팝업");
            tell(ReturnToLogin);
            return true;
        default: return false;
    }
}

void NetworkManager::ShowErrorPopup(int errorCode, bool isQuitApp) {
    // Without the quit the popup gets an empty callback, and closing it does nothing more.
    ShowErrorPopupThen(errorCode, isQuitApp ? Del_Void(SubUtil::QuitApp) : Del_Void());
}

void NetworkManager::ShowErrorPopupThen(int errorCode, Del_Void onClose) {
    PopupCheck::Instance().Show(LanguageCsv::GetString(ErrorKey(errorCode)), true, std::move(onClose));
}

void NetworkManager::OpenStorePage() {
    // Platforms without a case of their own take the default link.
    switch (PlayerManager::platform) {
        case StorePlatform::WebShop: return Device::OpenURL(Settings::GetString("links.storeWeb"));
        case StorePlatform::Apple: return Device::OpenURL(Settings::GetString("links.storeApple"));
        default: return Device::OpenURL(Settings::GetString("links.storeGoogle"));
    }
}

}  // namespace vorak
