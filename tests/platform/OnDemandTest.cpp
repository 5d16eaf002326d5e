#include "platform/OnDemand.h"

#include <numbers>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace vorak {
namespace {

constexpr const char* kNowhere = "libvorak-nowhere.so.1";
constexpr const char* kElsewhere = "libvorak-elsewhere.so.1";

// Stand-ins as the game's are, for functions of a library that the tests load anyway, and of one that is not there.
double Cosine(double angle) {
    return OnDemand<&Cosine>("libm.so.6", "cos")(angle);
}

int Close(int file) {
    return OnDemand<&Close, -1>(kElsewhere, "close")(file);
}

void Drop(void* memory) {
    OnDemand<&Drop>(kElsewhere, "free")(memory);
}

int Print(const char* format, ...) {
    return OnDemand<&Print, -1>("libc.so.6", "vorak_nowhere")(format);
}

double Tangent(double angle) {
    return OnDemand<&Tangent>("libm.so.6", "vorak_nowhere_either")(angle);
}

TEST(OnDemand, PassesTheCallOnToTheRealFunction) {
    EXPECT_DOUBLE_EQ(Cosine(0), 1);
    EXPECT_DOUBLE_EQ(Cosine(std::numbers::pi), -1);
}

// A library that is not installed, or older than the program, stops the program with its name, not with a crash,
// nor with a game that goes on without its texts, while nothing could show the player why.
TEST(OnDemand, EndsTheProgramNamingWhatIsMissingWhileNobodyHearsTheLog) {
    struct Case {
        const char* library;
        const char* function;
        const char* named;
    };
    for (const auto& [library, function, named] :
         {Case{kNowhere, "cos", kNowhere}, Case{"libm.so.6", "vorak_nowhere", "vorak_nowhere"}}) {
        EXPECT_EXIT(FindOnDemand(library, function), testing::ExitedWithCode(127), testing::HasSubstr(named));
    }
}

// Once the game hears the log, an error there is a fatal report, which returns: the callers go on with the values that
// say that nothing was done, and each library is reported once however many of its functions are called.
TEST(OnDemand, ReportsWhatIsMissingInTheLogAtTheNextPumpAndGoesOn) {
    std::vector<std::string> errors;
    const Connection log = Log::written.Connect([&](const LogEntry& entry) {
        if (entry.type == LogType::Error) errors.push_back(entry.message);
    });

    EXPECT_EQ(Close(1), -1);
    EXPECT_EQ(Close(2), -1);
    Drop(nullptr);
    EXPECT_EQ(Print("%d", 1), -1);
    EXPECT_EQ(Tangent(1), 0);
    EXPECT_TRUE(errors.empty()) << "reported from within the stand-in";

    MainThread::Pump();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], testing::HasSubstr(kElsewhere));
    EXPECT_THAT(errors[1], testing::HasSubstr("libc.so.6 has no vorak_nowhere"));
    EXPECT_THAT(errors[2], testing::HasSubstr("vorak_nowhere_either"));
}

}  // namespace
}  // namespace vorak
