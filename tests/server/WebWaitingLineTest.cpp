#include "server/web/WebWaitingLine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// While above zero, the allocations of this thread count down to one that fails.
thread_local int allocationsUntilOneFails = 0;

// The thread sanitizer's runtime brings an operator new of its own.
#if __has_feature(thread_sanitizer)
constexpr bool kAllocationsCanFail = false;
#else
constexpr bool kAllocationsCanFail = true;
#endif

}  // namespace

#if !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
    if (allocationsUntilOneFails > 0 && --allocationsUntilOneFails == 0) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The rest of the plain forms, so that nothing that this one frees comes from the runtime's own.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace vorak::server {
namespace {

namespace ip = boost::asio::ip;

// Lines of real descriptors, since the line closes those that still wait when it goes; each is known by the address it
// came from and its number from that address.
class Line {
public:
    explicit Line(int most) : line_(most) {}
    // Those still waiting first, which the line would close once more.
    ~Line() {
        Empty();
        for (const auto& [descriptor, name] : names_) close(descriptor);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // With `failing` above zero, that allocation of the line's fails.
    WebWaitingLine::Added Add(const std::string& address, int failing = 0) {
        const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
        names_.emplace_back(descriptor, fmt::format("{}#{}", address, ++counts_[address]));
        const ip::tcp::endpoint from{ip::make_address(address), 1};
        allocationsUntilOneFails = failing;
        WebWaitingLine::Added added;
        try {
            added = line_.Add({.descriptor = descriptor, .from = from});
        } catch (...) {
            allocationsUntilOneFails = 0;
            throw;
        }
        const bool failed = allocationsUntilOneFails == 0 && failing > 0;
        allocationsUntilOneFails = 0;
        if (failed) throw std::logic_error("the failure was caught within");
        if (added.left) left_.push_back(NameOf(added.left->descriptor));
        return added;
    }

    // The names of all that the line hands over, in its order, until it is empty.
    std::vector<std::string> Empty() {
        std::vector<std::string> order;
        while (const auto next = line_.Next()) order.push_back(NameOf(next->descriptor));
        return order;
    }

    // Those that it turned away.
    const std::vector<std::string>& Left() const { return left_; }

private:
    std::string NameOf(int descriptor) const {
        for (const auto& [own, name] : names_) {
            if (own == descriptor) return name;
        }
        return "unknown";
    }

    WebWaitingLine line_;
    std::vector<std::pair<int, std::string>> names_;
    std::map<std::string, int> counts_;
    std::vector<std::string> left_;
};

TEST(WebWaitingLine, EachAddressHasItsTurnAndIpv6CountsByItsSixtyFour) {
    Line line(100);
    EXPECT_TRUE(line.Add("10.0.0.1").wasEmpty);
    for (int more = 0; more < 3; ++more) EXPECT_FALSE(line.Add("10.0.0.1").wasEmpty);
    line.Add("2001:db8::1");
    line.Add("10.0.0.2");
    line.Add("2001:db8::2");
    EXPECT_EQ(line.Empty(), (std::vector<std::string>{"10.0.0.1#1", "2001:db8::1#1", "10.0.0.2#1", "10.0.0.1#2",
                                                      "2001:db8::2#1", "10.0.0.1#3", "10.0.0.1#4"}));
    EXPECT_TRUE(line.Add("10.0.0.1").wasEmpty) << "found empty, so the next is told again";
    EXPECT_EQ(line.Empty(), std::vector<std::string>{"10.0.0.1#5"});
}

// When it is full, the address with the most waiting gives way to one with at least two fewer; else the newcomer goes.
TEST(WebWaitingLine, AFullLineTurnsAwayTheNewestOfTheAddressWithTheMost) {
    Line line(4);
    for (int count = 0; count < 3; ++count) line.Add("10.0.0.1");
    EXPECT_FALSE(line.Add("10.0.0.2").left) << "not full yet";
    EXPECT_TRUE(line.Add("10.0.0.3").left) << "3 against none";
    EXPECT_TRUE(line.Add("10.0.0.1").left) << "its own, 2 against 2";
    EXPECT_TRUE(line.Add("10.0.0.4").left) << "2 against none";
    EXPECT_TRUE(line.Add("10.0.0.5").left) << "1 against none: the newcomer";
    EXPECT_EQ(line.Left(), (std::vector<std::string>{"10.0.0.1#3", "10.0.0.1#4", "10.0.0.1#2", "10.0.0.5#1"}));
    EXPECT_EQ(line.Empty(), (std::vector<std::string>{"10.0.0.1#1", "10.0.0.2#1", "10.0.0.3#1", "10.0.0.4#1"}));
}

// Out of memory at any step of an add, the line is as it was: the newcomer is not in it, those waiting come out once
// each in their turns, none is turned away for it, and the next to come to an empty line is told of.
TEST(WebWaitingLine, AnAddThatFindsNoMemoryLeavesTheLineAsItWas) {
    if (!kAllocationsCanFail) GTEST_SKIP() << "no allocation can be made to fail in this build";
    struct Case {
        const char* name;
        int most;
        std::vector<const char*> before;
        const char* newcomer;
    };
    const std::vector<const char*> three{"10.0.0.1", "10.0.0.1", "10.0.0.2"};
    for (const auto& [name, most, before, newcomer] : {Case{"a new address, to an empty line", 3, {}, "10.0.0.3"},
                                                       Case{"a new address, to a full line", 3, three, "10.0.0.3"},
                                                       Case{"an address that waits already", 10, three, "10.0.0.1"}}) {
        SCOPED_TRACE(name);
        bool isAdded = false;
        for (int failing = 1; !isAdded; ++failing) {
            SCOPED_TRACE(failing);
            Line line(most);
            for (const char* address : before) line.Add(address);
            try {
                line.Add(newcomer, failing);
                isAdded = true;
            } catch (const std::bad_alloc&) {
                EXPECT_TRUE(line.Left().empty());
                if (before.empty()) {
                    EXPECT_TRUE(line.Add("10.0.0.4").wasEmpty) << "the next is told of";
                } else {
                    EXPECT_EQ(line.Empty(), (std::vector<std::string>{"10.0.0.1#1", "10.0.0.2#1", "10.0.0.1#2"}));
                }
            }
            ASSERT_LT(failing, 20);
        }
    }
}

TEST(WebWaitingLine, ClosesThoseStillWaitingWhenItGoes) {
    const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
    {
        WebWaitingLine line(10);
        line.Add({.descriptor = descriptor, .from = {ip::make_address("10.0.0.1"), 1}});
    }
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

}  // namespace
}  // namespace vorak::server
