/*
 * Demangles a runtime type name and strips the scopes in front of it; a name that cannot be
 * demangled is used raw.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vorak {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first '<' leaves template arguments whole: a::B<c::D> becomes
    // B<c::D>.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace vorak
