// Writes down which signals were emitted, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Signal.h"

namespace vorak {

class SignalLog {
public:
    template <class... Args>
    void Watch(Signal<Args...>& signal, const std::string& name) {
        connections_.push_back(signal.Connect([this, name](Args...) { Note(name); }));
    }
    void Note(std::string name) { heard_.push_back(std::move(name)); }
    // What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
    std::vector<Connection> connections_;
};

}  // namespace vorak
