// libcurl, and the two dozen libraries that it brings, load when the game first goes online, well after its first
// frame, instead of with the program. These stand in for the functions of libcurl that the game calls, and pass each
// call on to the real one.
#include <dlfcn.h>

#include <cstdarg>
#include <stdexcept>

// The type checks are macros named like the functions that this file defines.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/format.h>

namespace vorak {
namespace {

void* Library() {
    static void* const library = [] {
        void* opened = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!opened) throw std::runtime_error(fmt::format("cannot load libcurl: {}", dlerror()));
        return opened;
    }();
    return library;
}

template <class Function>
Function* Real(const char* name) {
    void* found = dlsym(Library(), name);
    if (!found) throw std::runtime_error(fmt::format("libcurl has no {}", name));
    return reinterpret_cast<Function*>(found);
}

// The real function that stands behind one of those below.
template <auto stub>
auto* RealOf(const char* name) {
    static auto* const real = Real<std::remove_pointer_t<decltype(stub)>>(name);
    return real;
}

}  // namespace
}  // namespace vorak

using vorak::RealOf;

// libcurl's own declarations end in an enumeration before the values, which is of the size of an int and so passes as
// one.
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

CURLcode curl_global_init(long flags) {
    return RealOf<&curl_global_init>("curl_global_init")(flags);
}

CURLM* curl_multi_init() {
    return RealOf<&curl_multi_init>("curl_multi_init")();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return RealOf<&curl_multi_cleanup>("curl_multi_cleanup")(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return RealOf<&curl_multi_add_handle>("curl_multi_add_handle")(multi, easy);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return RealOf<&curl_multi_remove_handle>("curl_multi_remove_handle")(multi, easy);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return RealOf<&curl_multi_perform>("curl_multi_perform")(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    return RealOf<&curl_multi_info_read>("curl_multi_info_read")(multi, queued);
}

CURL* curl_easy_init() {
    return RealOf<&curl_easy_init>("curl_easy_init")();
}

void curl_easy_cleanup(CURL* easy) {
    RealOf<&curl_easy_cleanup>("curl_easy_cleanup")(easy);
}

// Every option takes one value, whose type its number tells.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    auto* const real = RealOf<&curl_easy_setopt>("curl_easy_setopt");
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
    auto* const real = RealOf<&curl_easy_getinfo>("curl_easy_getinfo");
    va_list values;
    va_start(values, info);
    const CURLcode code = real(easy, info, va_arg(values, void*));
    va_end(values);
    return code;
}

const char* curl_easy_strerror(CURLcode code) {
    return RealOf<&curl_easy_strerror>("curl_easy_strerror")(code);
}

char* curl_easy_escape(CURL* easy, const char* text, int length) {
    return RealOf<&curl_easy_escape>("curl_easy_escape")(easy, text, length);
}

void curl_free(void* memory) {
    RealOf<&curl_free>("curl_free")(memory);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return RealOf<&curl_slist_append>("curl_slist_append")(list, text);
}

void curl_slist_free_all(curl_slist* list) {
    RealOf<&curl_slist_free_all>("curl_slist_free_all")(list);
}

CURLU* curl_url() {
    return RealOf<&curl_url>("curl_url")();
}

void curl_url_cleanup(CURLU* url) {
    RealOf<&curl_url_cleanup>("curl_url_cleanup")(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
    return RealOf<&curl_url_set>("curl_url_set")(url, part, text, flags);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** text, unsigned int flags) {
    return RealOf<&curl_url_get>("curl_url_get")(url, part, text, flags);
}

}  // extern "C"
