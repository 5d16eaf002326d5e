/*
 * Runs HTTP transfers from the main thread's pump without blocking it. Start lists a Transfer with
 * the shared Client, which holds it weakly, and gives the owning pointer to the caller's
 * Connection. At each pump, Poll lets libcurl move data into the body or a draft file, notes which
 * transfers ended, and last runs the progress and completion callbacks. What Fail notes reaches
 * the caller through that same completion, even when the transfer never started.
 */
#include "platform/Http.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Settings.h"

namespace vorak {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long kFirstErrorStatus = 400;
// This must be a long: libcurl reads its variadic options by their exact type.
constexpr long kMaxRedirects = 5;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    const std::string host = part;
    curl_free(part);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// Names and values are both escaped, so a value cannot break up the pairs: a field a with 1&2
// gives a=1%262.
std::string EncodeForm(const HttpRequest::Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return body;
}

class Transfer;

// Drives every transfer. The transfers share its ownership, so that it outlives them however the program ends.
class Client {
public:
    Client() : pumped_(MainThread::pumped.Connect([this] { Poll(); })) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() { curl_multi_cleanup(multi); }

    static std::shared_ptr<Client> Shared() {
        static const auto client = std::make_shared<Client>();
        return client;
    }

    CURLM* multi;
    // Weak, so that the list keeps no cancelled transfer alive; Poll clears out the dead entries.
    std::vector<std::weak_ptr<Transfer>> running;

private:
    void Poll();

    Connection pumped_;
};

// One request, from its options to its completion. libcurl's callbacks and Ended only note what
// happened; CompleteIfOver acts on it later, outside libcurl, where handles may be removed.
// libcurl holds this object's address, so it can be neither copied nor moved.
class Transfer {
public:
    Transfer(const HttpRequest& request, Http::Completion onDone);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        Release();
        DropDraft();
    }

    void SaveTo(const std::filesystem::path& file, Http::Progress onProgress);
    void Ended(CURLcode code);
    bool IsRunning() const { return !released_; }
    void ReportProgress();
    void CompleteIfOver();

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }
    void AddHeader(const std::string& name, const std::string& value);
    void Fail(std::string error);
    void KeepDraft();
    void DropDraft();
    void Release();

    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self);
    static int OnTraffic(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent);

    // Must stay ahead of easy_: making the Client runs curl_global_init, which has to come before
    // the first handle. As the first member it also goes last, after the handle has left its
    // multi.
    std::shared_ptr<Client> client_ = Client::Shared();
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    bool released_ = false;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::optional<MainThread::Awaiting> awaiting_;

    Http::Completion onDone_;
    Http::Progress onProgress_;
    HttpResponse response_;
    // Set once the result is settled; released_ follows when the handles are gone.
    bool over_ = false;

    std::filesystem::path file_;
    std::filesystem::path draftFile_;
    std::ofstream draft_;
    int percent_ = 0;
    int reportedPercent_ = 0;

    std::chrono::milliseconds stallTimeout_;
    std::uint64_t maxBytes_;
    std::uint64_t bodyBytes_ = 0;
    // Counts from construction, so a server that never answers also runs into the stall timeout.
    SteadyClock::time_point lastTraffic_ = SteadyClock::now();
    curl_off_t traffic_ = 0;
};

Transfer::Transfer(const HttpRequest& request, Http::Completion onDone)
    : onDone_(std::move(onDone)), stallTimeout_(request.stallTimeout), maxBytes_(request.maxBytes) {
    if (stallTimeout_.count() == 0) stallTimeout_ = std::chrono::seconds(Settings::GetInt("network.stallSeconds"));
    if (Http::holdsClock) awaiting_.emplace();
    // libcurl gives none when it is missing, which has been reported, or out of memory.
    if (!easy_) Fail("The transfer cannot start");

    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    Set(CURLOPT_WRITEFUNCTION, OnData);
    Set(CURLOPT_WRITEDATA, this);
    // Without this libcurl would never call OnTraffic, and a long transfer would count as stalled
    // while its data still flows.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, OnTraffic);
    Set(CURLOPT_XFERINFODATA, this);
    if (IsLoopback(request.url)) {
        Set(CURLOPT_PROXY, "");
        // A new connection costs next to nothing on the loopback.
        Set(CURLOPT_FORBID_REUSE, 1L);
    }
    // libcurl must copy the body, since the string is gone after this line. Setting it also turns
    // the request into a POST; an empty form leaves a GET.
    if (!request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());

    // A header without a value after its colon is left out. Otherwise libcurl may announce a large
    // body with Expect and wait for the server's consent.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(name, value);
    Set(CURLOPT_HTTPHEADER, headers_);
    // A request that has already failed is never handed to libcurl; the next Poll completes it
    // with its error.
    if (!over_) curl_multi_add_handle(client_->multi, easy_);
}

void Transfer::AddHeader(const std::string& name, const std::string& value) {
    // "Name;" is libcurl's way to send a header without a value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    if (line.find_first_of("\r\n") != std::string::npos) return Fail("A request header holds a line break");
    headers_ = curl_slist_append(headers_, line.c_str());
}

void Transfer::SaveTo(const std::filesystem::path& file, Http::Progress onProgress) {
    onProgress_ = std::move(onProgress);
    file_ = file;
    draftFile_ = file.string() + ".part";
    draft_.open(draftFile_, std::ios::binary | std::ios::trunc);
    if (!draft_) Fail("Cannot write " + file.string());
    // Only downloads follow redirects; for Send, the redirect itself is the answer.
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
}

std::size_t Transfer::OnData(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Counted before the limit is tested, so that Ended can tell from the total why the transfer
    // broke off. A limit of 0 means none.
    transfer.bodyBytes_ += size;
    // Returning less than was given ends the transfer with an error, which Ended reports.
    if (transfer.maxBytes_ > 0 && transfer.bodyBytes_ > transfer.maxBytes_) return 0;
    if (!transfer.file_.empty()) return transfer.draft_.write(data, static_cast<std::streamsize>(size)) ? size : 0;
    transfer.response_.body.append(data, size);
    return size;
}

int Transfer::OnTraffic(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(self);
    // libcurl calls this while nothing moves, too, so only a changed byte count renews the time.
    if (std::exchange(transfer.traffic_, received + sent) != received + sent)
        transfer.lastTraffic_ = SteadyClock::now();
    // The total is 0 while the length is unknown, and the percentage then stays as it was; 512 of
    // 2048 bytes give 25.
    if (total > 0) transfer.percent_ = static_cast<int>(received * 100 / total);
    return 0;
}

void Transfer::Fail(std::string error) {
    if (response_.Ok()) response_.error = std::move(error);
    over_ = true;
}

void Transfer::Ended(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    over_ = true;
    // The order picks the message: passing the limit also makes libcurl report a write error, and
    // Fail replaces no earlier reason.
    if (maxBytes_ > 0 && bodyBytes_ > maxBytes_) Fail(fmt::format("The answer passes {} bytes", maxBytes_));
    if (code != CURLE_OK) Fail(errorText_[0] ? errorText_.data() : curl_easy_strerror(code));
    if (status >= kFirstErrorStatus) Fail(fmt::format("HTTP {}", status));
    // Poll reports progress before completion, so a download whose length was never known still
    // gets to 100.
    if (response_.Ok()) percent_ = 100;
}

void Transfer::ReportProgress() {
    if (std::exchange(reportedPercent_, percent_) != percent_ && onProgress_) onProgress_(percent_);
}

void Transfer::CompleteIfOver() {
    if (!over_ && SteadyClock::now() - lastTraffic_ > stallTimeout_) Fail("The transfer stalled");
    if (!over_) return;
    // Released before the callback runs, so IsRunning is already false and the completion cannot
    // come twice, whatever the callback does.
    Release();
    if (response_.Ok() && !file_.empty()) KeepDraft();
    DropDraft();
    if (onDone_) onDone_(response_);
}

void Transfer::KeepDraft() {
    // Closing writes out what is still buffered, and its failure shows in draft_, so the stream is
    // tested only afterwards. Until the rename, an earlier file stays untouched.
    draft_.close();
    std::error_code error;
    if (draft_) std::filesystem::rename(draftFile_, file_, error);
    if (!draft_ || error) Fail("Cannot write " + file_.string());
}

void Transfer::DropDraft() {
    std::error_code ignored;
    // The path is emptied so that this happens once. The completion may start another download to
    // the same file, whose draft the destructor of this transfer must not delete.
    if (!draftFile_.empty()) std::filesystem::remove(std::exchange(draftFile_, {}), ignored);
}

void Transfer::Release() {
    // Both CompleteIfOver and the destructor come here; the second call does nothing.
    if (std::exchange(released_, true)) return;
    if (easy_) {
        // The handle must leave the multi before its cleanup, and the header list is freed last
        // because libcurl uses it without a copy.
        curl_multi_remove_handle(client_->multi, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }
    curl_slist_free_all(headers_);
    awaiting_.reset();
}

void Client::Poll() {
    std::erase_if(running, [](const auto& entry) {
        const auto transfer = entry.lock();
        return !transfer || !transfer->IsRunning();
    });
    if (running.empty()) return;

    int count = 0;
    // Runs before the stall check, so bytes that arrived during a long pause between pumps can
    // still renew lastTraffic_.
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Ended leaves the handle in place, since removing it would invalidate the message.
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Ended(message->data.result);
    }

    // Any callback may start or cancel transfers, its own included.
    for (const auto& entry : std::vector(running)) {
        for (const auto step : {&Transfer::ReportProgress, &Transfer::CompleteIfOver}) {
            // Locked anew for each step: a progress callback may drop its own Connection, and then
            // no completion follows. The lock keeps the transfer alive while its callback runs.
            const auto transfer = entry.lock();
            if (transfer && transfer->IsRunning()) Log::Guard("an HTTP callback", [&] { (*transfer.*step)(); });
        }
    }
}

Connection Start(std::shared_ptr<Transfer> transfer) {
    Client::Shared()->running.push_back(transfer);
    return Connection(std::move(transfer));
}

}  // namespace

Connection Http::Send(const HttpRequest& request, Completion onDone) {
    return Start(std::make_shared<Transfer>(request, std::move(onDone)));
}

Connection Http::Download(const HttpRequest& request, const std::filesystem::path& file, Completion onDone,
                          Progress onProgress) {
    // Nothing moves before the next Poll, so SaveTo can still set options and open the draft.
    auto transfer = std::make_shared<Transfer>(request, std::move(onDone));
    transfer->SaveTo(file, std::move(onProgress));
    return Start(std::move(transfer));
}

std::string Http::Escape(std::string_view text) {
    // For a length of 0 libcurl would measure the text itself, up to a null that a string_view
    // need not have.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("A text is too long for a URL");
    return escaped.get();
}

}  // namespace vorak
