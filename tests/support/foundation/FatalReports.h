// Records the fatal reports made while it lives. A report that the test has not taken by the end fails the test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/SubUtil.h"

namespace vorak {

class FatalReports {
public:
    // Arms the error box again, as a new process would find it.
    FatalReports() { SubUtil::m_isError = false; }
    ~FatalReports() {
        for (const std::string& message : messages_) ADD_FAILURE() << "Unexpected fatal report: " << message;
    }

    // Every report since the last call, in order; the player would see only the first.
    std::vector<std::string> Take() { return std::exchange(messages_, {}); }
    bool Empty() const { return messages_.empty(); }

private:
    std::vector<std::string> messages_;
    Connection reported_ =
        SubUtil::errorReported.Connect([this](const auto& message) { messages_.push_back(message); });
};

}  // namespace vorak
