#include "server/web/WebConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <utility>

#include <fmt/format.h>

#include "server/web/TcpProgress.h"
#include "server/web/WebFraming.h"

namespace vorak::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::beast::error_code;
using namespace std::chrono_literals;

// A whole request, and the start of one that follows it at once.
constexpr std::size_t kMostBuffered = 2 * (kLongestWebHead + kMostWebBodyBytes);
constexpr std::size_t kDiscardStep = 4096;
constexpr std::size_t kReadStep = 65536;
// What is read after the last answer, as much as a request may hold.
constexpr std::size_t kMostDiscarded = kLongestWebHead + kMostWebBodyBytes;
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";

// HTTP/1.0 has no such interim answer, and its clients would take it for the last.
bool AsksToGoOn(const http::request<http::string_body>& request) {
    return request.version() >= 11 && boost::beast::iequals(request[http::field::expect], "100-continue");
}

bool IsBrokenRequest(const error_code& error) {
    static const auto& kParsing = make_error_code(http::error::bad_method).category();
    // The client only went away.
    if (error == http::error::end_of_stream || error == http::error::partial_message) return false;
    return error.category() == kParsing;
}

}  // namespace

WebConnection::WebConnection(asio::ip::tcp::socket socket, const asio::ip::address& address, WebHall& hall)
    : socket_(std::move(socket)),
      address_(address),
      hall_(hall),
      timer_(socket_.get_executor()),
      buffer_(kMostBuffered) {
    hall_.open.insert(this);
}

WebConnection::~WebConnection() {
    Close();
}

void WebConnection::Start() {
    Wait();
}

void WebConnection::Close() {
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Closed;
    hall_.admission.Leave(admissionPlace, address_);
    hall_.open.erase(this);
    timer_.cancel();
    error_code ignored;
    (void)socket_.close(ignored);
    if (hall_.isStopping && hall_.open.empty() && hall_.whenAllClosed) hall_.whenAllClosed();
}

void WebConnection::Stop() {
    keepsAlive_ = false;
    if (phase_ == Phase::Waiting || phase_ == Phase::Receiving) Close();
}

void WebConnection::Wait() {
    phase_ = Phase::Waiting;
    since_.reset();
    Check();
    if (phase_ != Phase::Waiting) return;
    hall_.admission.Moves(*this, address_);
    // It may have come with the last.
    if (buffer_.size() > 0) return Receive();
    buffer_.shrink_to_fit();
    socket_.async_wait(asio::ip::tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
        if (self->phase_ != Phase::Waiting) return;
        if (error) return self->Close();
        self->Receive();
    });
}

void WebConnection::Receive() {
    phase_ = Phase::Receiving;
    since_ = Clock::now();
    hall_.admission.Moves(*this, address_);
    Check();
    SkipEmptyLines(0, 0);
}

// They count in the request's time and in its head, so that empty lines keep no connection open.
void WebConnection::SkipEmptyLines(int lines, std::uint32_t skipped) {
    for (; lines < kMostEmptyLinesBeforeARequest; ++lines) {
        const auto line = EmptyLineAt({static_cast<const char*>(buffer_.data().data()), buffer_.size()});
        if (!line) {
            return socket_.async_read_some(
                buffer_.prepare(boost::beast::read_size(buffer_, kReadStep)),
                [self = shared_from_this(), lines, skipped](error_code error, std::size_t count) {
                    if (self->phase_ != Phase::Receiving) return;
                    if (error) return self->Close();
                    self->buffer_.commit(count);
                    self->SkipEmptyLines(lines, skipped);
                });
        }
        if (*line == 0) break;
        buffer_.consume(*line);
        skipped += *line;
    }
    LimitWebRequest(parser_.emplace());
    parser_->header_limit(kLongestWebHead - skipped);
    http::async_read_header(socket_, buffer_, *parser_,
                            [self = shared_from_this()](error_code error, std::size_t) { self->OnHeader(error); });
}

void WebConnection::OnHeader(error_code error) {
    if (phase_ != Phase::Receiving) return;
    if (error) {
        if (error == http::error::header_limit || error == http::error::buffer_overflow) {
            return Refuse(http::status::request_header_fields_too_large);
        }
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
        return IsBrokenRequest(error) ? Refuse(http::status::bad_request) : Close();
    }
    if (const auto refusal = WhyRefused(*parser_)) return Refuse(*refusal);
    if (parser_->is_done() || !AsksToGoOn(parser_->get())) return ReadBody();
    asio::async_write(socket_, asio::buffer(kGoAhead.data(), kGoAhead.size()),
                      [self = shared_from_this()](error_code error, std::size_t) {
                          if (self->phase_ != Phase::Receiving) return;
                          if (error) return self->Close();
                          self->ReadBody();
                      });
}

void WebConnection::ReadBody() {
    http::async_read(socket_, buffer_, *parser_,
                     [self = shared_from_this()](error_code error, std::size_t) { self->OnRequest(error); });
}

void WebConnection::OnRequest(error_code error) {
    if (phase_ != Phase::Receiving) return;
    if (error) {
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large);
        return IsBrokenRequest(error) ? Refuse(http::status::bad_request) : Close();
    }
    ++answered_;
    version_ = parser_->get().version();
    keepsAlive_ = keepsAlive_ && parser_->keep_alive() && answered_ < kMostRequests && !hall_.isStopping;
    auto routed = hall_.routes.Route(parser_->get(), address_);
    parser_.reset();
    if (const auto* answer = std::get_if<WebAnswer>(&routed)) return Send(*answer);

    phase_ = Phase::Answering;
    hall_.admission.Moves(*this, address_);
    timer_.cancel();
    // So that the stop waits for the worker.
    answering_.emplace(socket_.get_executor());
    asio::post(hall_.workers, [self = shared_from_this(), executor = socket_.get_executor(),
                               call = std::get<ApiRequest>(std::move(routed))]() mutable {
        WebAnswer answer = self->hall_.routes.Call(call);
        // The connection is only ever touched, and let go of, on its own thread.
        asio::post(executor, [self = std::move(self), answer = std::move(answer)] {
            self->answering_.reset();
            if (self->phase_ == Phase::Answering) self->Send(answer);
        });
    });
}

void WebConnection::Refuse(http::status status) {
    keepsAlive_ = false;
    parser_.reset();
    Send({.status = status});
}

void WebConnection::Send(const WebAnswer& answer) {
    static const auto kNothing = std::make_shared<const std::string>();
    phase_ = Phase::Sending;
    hasTakenAll_ = false;
    body_ = answer.body ? answer.body : kNothing;
    auto& response = response_.emplace(answer.status, version_);
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    if (answer.status == http::status::method_not_allowed) response.set(http::field::allow, "GET, POST");
    response.body() = {body_->data(), body_->size()};
    response.keep_alive(keepsAlive_);
    if (keepsAlive_) {
        const auto idle = std::chrono::duration_cast<std::chrono::seconds>(hall_.limits.idle).count();
        response.set(http::field::keep_alive, fmt::format("timeout={}, max={}", idle, kMostRequests - answered_));
    }
    response.prepare_payload();

    // While some of an earlier answer still waits, its time goes on: asking again is no sign of taking it.
    const auto progress = ReadTcpProgress(socket_.native_handle());
    if (!progress || progress->waiting == 0 || progress->acknowledged != acknowledged_) lastProgress_ = Clock::now();
    if (progress) acknowledged_ = progress->acknowledged;
    hall_.admission.Moves(*this, address_);
    Check();
    http::async_write(socket_, response,
                      [self = shared_from_this()](error_code error, std::size_t) { self->OnSent(error); });
}

void WebConnection::OnSent(error_code error) {
    if (phase_ != Phase::Sending) return;
    response_.reset();
    body_.reset();
    if (error) return Close();
    if (keepsAlive_) return Wait();
    End();
}

// Closed at once, the connection would be reset, which may destroy the answer before the client has read it; so
// what the client still sends is thrown away until it closes or its time is up. But no more than a request may hold,
// so that a client that keeps sending cannot keep this thread from every other connection; past that, nothing more is
// read, and the connection is closed once the client has taken its answers.
void WebConnection::End() {
    phase_ = Phase::Ending;
    readsNoMore_ = false;
    since_.reset();
    hall_.admission.Moves(*this, address_);
    error_code ignored;
    (void)socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    buffer_.shrink_to_fit();
    Check();
    if (phase_ == Phase::Ending) Discard(0);
}

void WebConnection::Discard(std::size_t discarded) {
    if (discarded >= kMostDiscarded) {
        readsNoMore_ = true;
        return Check();
    }
    buffer_.clear();
    socket_.async_read_some(buffer_.prepare(std::min(kDiscardStep, kMostDiscarded - discarded)),
                            [self = shared_from_this(), discarded](error_code error, std::size_t count) {
                                if (self->phase_ != Phase::Ending) return;
                                if (error) return self->Close();
                                self->Discard(discarded + count);
                            });
}

WebStanding WebConnection::Standing() const {
    using enum WebStanding::Stage;
    switch (phase_) {
        // Until the client's side has all of its answer, that is still on its way.
        case Phase::Waiting:
        case Phase::Ending:
            if (!hasTakenAll_) return {.stage = Sending, .since = lastProgress_};
            return {.stage = Idle, .since = since_.value_or(lastProgress_)};
        case Phase::Receiving: return {.stage = Receiving, .since = since_.value_or(lastProgress_)};
        case Phase::Sending: return {.stage = Sending, .since = lastProgress_};
        case Phase::Answering:
        case Phase::Closed: break;
    }
    return {.stage = Answering};
}

void WebConnection::Check() {
    const auto now = Clock::now();
    const WebLimits& limits = hall_.limits;
    bool hasAll = true;
    switch (phase_) {
        case Phase::Waiting:
        case Phase::Ending: {
            // Before its first answer, nothing is on its way.
            const bool isTaking = (phase_ == Phase::Waiting && answered_ == 0) || IsTaking(now, hasAll);
            const bool hadTakenAll = std::exchange(hasTakenAll_, hasAll);
            // Its time to idle begins once it has taken its answer.
            if (!hasAll) {
                since_.reset();
                if (hadTakenAll) hall_.admission.Moves(*this, address_);
                return isTaking ? CheckAt(now + ProgressTick()) : Close();
            }
            if (readsNoMore_) return Close();
            if (!since_) since_ = now;
            if (!hadTakenAll) hall_.admission.Moves(*this, address_);
            const auto deadline = *since_ + (phase_ == Phase::Waiting ? limits.idle : limits.request);
            return now >= deadline ? Close() : CheckAt(deadline);
        }
        case Phase::Receiving: {
            const auto deadline = *since_ + limits.request;
            return now >= deadline ? Close() : CheckAt(deadline);
        }
        case Phase::Sending: return IsTaking(now, hasAll) ? CheckAt(now + ProgressTick()) : Close();
        case Phase::Answering:
        case Phase::Closed: return;
    }
}

void WebConnection::CheckAt(Clock::time_point moment) {
    timer_.expires_at(moment);
    timer_.async_wait([self = shared_from_this()](error_code error) {
        if (!error) self->Check();
    });
}

std::chrono::milliseconds WebConnection::ProgressTick() const {
    // The idle time begins once the client has all of its answer, which is seen at the next look.
    const auto shorter = std::min(hall_.limits.idle, hall_.limits.send);
    return std::clamp(shorter / 5, std::chrono::milliseconds(50ms), std::chrono::milliseconds(1s));
}

bool WebConnection::IsTaking(Clock::time_point now, bool& hasAll) {
    const auto progress = ReadTcpProgress(socket_.native_handle());
    // Without the kernel's count, the answer has that long in all from its start, or from the last count there was.
    if (!progress) return now - lastProgress_ < hall_.limits.send;
    hasAll = progress->waiting == 0;
    if (progress->acknowledged != acknowledged_) {
        acknowledged_ = progress->acknowledged;
        lastProgress_ = now;
    }
    return hasAll || now - lastProgress_ < hall_.limits.send;
}

}  // namespace vorak::server
