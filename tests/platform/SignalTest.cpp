/*
 * Checks that disconnecting a listener takes effect within the announcement that is still running.
 */
#include "platform/Signal.h"

#include <gtest/gtest.h>

namespace vorak {
namespace {

TEST(Signal, AListenerRemovedDuringAnAnnouncementIsNotCalled) {
    Signal<int> changed;
    std::vector<int> heard;
    // Declared before the first listener, which captures it; if it were still called, -7 would
    // follow the 7.
    Connection second;
    const Connection first = changed.Connect([&](int value) {
        heard.push_back(value);
        second.Disconnect();
    });
    second = changed.Connect([&](int value) { heard.push_back(-value); });

    changed.Emit(7);

    EXPECT_EQ(heard, std::vector{7});
}

}  // namespace
}  // namespace vorak
