// A shared library that loads when the program first calls one of its functions, not with the program. A file of stand-
// ins defines each of those functions under its own name and passes the call on:
//
//     #pragma GCC visibility push(hidden)
//     CURL* curl_easy_init() { return OnDemand<&curl_easy_init>("libcurl.so.4", "curl_easy_init")(); }
//     CURLcode curl_global_init(long flags) {
//         return OnDemand<&curl_global_init, CURLE_FAILED_INIT>("libcurl.so.4", "curl_global_init")(flags);
//     }
//
// The stand-ins must be hidden: exported, they would also take the calls that the libraries of the process make to one
// another, and so load a library early or pass a call to one that is not there.
//
// A library or function that cannot be found ends the program, naming it, as long as nothing hears the log: then not
// even the error box could tell the player. Once the game listens, it is an error in the log, which the game turns into
// a fatal report, and the stand-in returns its second argument, or else a result of zeros, for its caller to go on
// with.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace vorak {

// The file that a library is loaded from, when not the one of its name. Tests point one at a file that is not there.
inline std::map<std::string, std::string, std::less<>> onDemandFiles;

// The real function, or null once what is missing has been reported. A library is reported once.
void* FindOnDemand(const char* library, const char* function);

namespace detail {

template <class Result, auto... failed>
Result Failed() {
    if constexpr (!std::is_void_v<Result>) return Result{failed...};
}

// What a stand-in calls in place of a function that cannot be found.
template <class Function, auto... failed>
struct Unavailable;

template <class Result, class... Args, auto... failed>
struct Unavailable<Result(Args...), failed...> {
    static Result Call(Args...) { return Failed<Result, failed...>(); }
};

template <class Result, class... Args, auto... failed>
struct Unavailable<Result(Args..., ...), failed...> {
    static Result Call(Args..., ...) { return Failed<Result, failed...>(); }
};

}  // namespace detail

// The real function behind the stand-in `stub`, or one that returns `failed` when there is none.
template <auto stub, auto... failed>
auto* OnDemand(const char* library, const char* function) {
    static_assert(sizeof...(failed) <= 1);
    using Function = std::remove_pointer_t<decltype(stub)>;
    static Function* const real = [&] {
        void* found = FindOnDemand(library, function);
        return found ? reinterpret_cast<Function*>(found) : &detail::Unavailable<Function, failed...>::Call;
    }();
    return real;
}

}  // namespace vorak
