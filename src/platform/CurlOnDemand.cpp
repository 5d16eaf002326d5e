// libcurl, and the two dozen libraries that it brings, load when the game first goes online, well after its first
// frame, instead of with the program. These stand in for the functions of libcurl that the game calls, and pass each
// call on to the real one. Without libcurl they give errors and nulls, which the HTTP client takes for failed
// transfers.
#include <cstdarg>

// The type checks are macros named like the functions that this file defines.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/OnDemand.h"

namespace {

constexpr const char* kLibrary = "libcurl.so.4";
constexpr char kNoText[] = "";

}  // namespace

using vorak::OnDemand;

// libcurl's own declarations end in an enumeration before the values, which is of the size of an int and so passes as
// one.
#pragma clang diagnostic ignored "-Wvarargs"

#pragma GCC visibility push(hidden)
extern "C" {

CURLcode curl_global_init(long flags) {
    return OnDemand<&curl_global_init, CURLE_FAILED_INIT>(kLibrary, "curl_global_init")(flags);
}

CURLM* curl_multi_init() {
    return OnDemand<&curl_multi_init>(kLibrary, "curl_multi_init")();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return OnDemand<&curl_multi_cleanup, CURLM_BAD_HANDLE>(kLibrary, "curl_multi_cleanup")(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return OnDemand<&curl_multi_add_handle, CURLM_BAD_HANDLE>(kLibrary, "curl_multi_add_handle")(multi, easy);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return OnDemand<&curl_multi_remove_handle, CURLM_BAD_HANDLE>(kLibrary, "curl_multi_remove_handle")(multi, easy);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return OnDemand<&curl_multi_perform, CURLM_BAD_HANDLE>(kLibrary, "curl_multi_perform")(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    return OnDemand<&curl_multi_info_read>(kLibrary, "curl_multi_info_read")(multi, queued);
}

CURL* curl_easy_init() {
    return OnDemand<&curl_easy_init>(kLibrary, "curl_easy_init")();
}

void curl_easy_cleanup(CURL* easy) {
    OnDemand<&curl_easy_cleanup>(kLibrary, "curl_easy_cleanup")(easy);
}

// Every option takes one value, whose type its number tells.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    auto* const real = OnDemand<&curl_easy_setopt, CURLE_FAILED_INIT>(kLibrary, "curl_easy_setopt");
    va_list values;
    va_start(values, option);
    CURLcode code = CURLE_OK;
    // long and curl_off_t are one type on some systems only.
    if (option < CURLOPTTYPE_OBJECTPOINT) {  // NOLINT(bugprone-branch-clone)
        code = real(easy, option, va_arg(values, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        code = real(easy, option, va_arg(values, curl_off_t));
    } else {
        code = real(easy, option, va_arg(values, void*));
    }
    va_end(values);
    return code;
}

// Every piece of information is written through one pointer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    auto* const real = OnDemand<&curl_easy_getinfo, CURLE_FAILED_INIT>(kLibrary, "curl_easy_getinfo");
    va_list values;
    va_start(values, info);
    const CURLcode code = real(easy, info, va_arg(values, void*));
    va_end(values);
    return code;
}

const char* curl_easy_strerror(CURLcode code) {
    return OnDemand<&curl_easy_strerror, kNoText>(kLibrary, "curl_easy_strerror")(code);
}

char* curl_easy_escape(CURL* easy, const char* text, int length) {
    return OnDemand<&curl_easy_escape>(kLibrary, "curl_easy_escape")(easy, text, length);
}

void curl_free(void* memory) {
    OnDemand<&curl_free>(kLibrary, "curl_free")(memory);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return OnDemand<&curl_slist_append>(kLibrary, "curl_slist_append")(list, text);
}

void curl_slist_free_all(curl_slist* list) {
    OnDemand<&curl_slist_free_all>(kLibrary, "curl_slist_free_all")(list);
}

CURLU* curl_url() {
    return OnDemand<&curl_url>(kLibrary, "curl_url")();
}

void curl_url_cleanup(CURLU* url) {
    OnDemand<&curl_url_cleanup>(kLibrary, "curl_url_cleanup")(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
    return OnDemand<&curl_url_set, CURLUE_BAD_HANDLE>(kLibrary, "curl_url_set")(url, part, text, flags);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** text, unsigned int flags) {
    return OnDemand<&curl_url_get, CURLUE_BAD_HANDLE>(kLibrary, "curl_url_get")(url, part, text, flags);
}

}  // extern "C"
#pragma GCC visibility pop
