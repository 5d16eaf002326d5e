// A shared library that loads when the program first calls one of its functions, not with the program. A file of stand-
// ins defines each of those functions under its own name and passes the call on:
//
//     #pragma GCC visibility push(hidden)
//     CURL* curl_easy_init() { return OnDemand<&curl_easy_init>("libcurl.so.4", "curl_easy_init")(); }
//
// The stand-ins must be hidden: exported, they would also take the calls that the libraries of the process make to one
// another, and so load a library early or pass a call to one that is not there.
#pragma once

#include <type_traits>

namespace vorak {

// Ends the program, naming what is missing, when the library or the function is.
void* FindOnDemand(const char* library, const char* function);

// The real function behind the stand-in `stub`.
template <auto stub>
auto* OnDemand(const char* library, const char* function) {
    using Function = std::remove_pointer_t<decltype(stub)>;
    static auto* const real = reinterpret_cast<Function*>(FindOnDemand(library, function));
    return real;
}

}  // namespace vorak
