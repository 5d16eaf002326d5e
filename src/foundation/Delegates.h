// The callback types of popups, requests, timers and gauges. Any of them may be empty.
#pragma once

#include <functional>
#include <string>

namespace vorak {

using Del_Void = std::function<void()>;
using Del_Int = std::function<void(int)>;
using Del_String = std::function<void(const std::string&)>;
using Del_ExpAnim = std::function<void(int level, int exp, int nextExp)>;

}  // namespace vorak
