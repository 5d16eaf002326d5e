// The name of a class as its source spells it, without namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace vorak {

std::string TypeName(const std::type_info& type);

}  // namespace vorak
