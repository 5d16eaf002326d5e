#include "platform/OnDemand.h"

#include <numbers>

namespace vorak {
namespace {

// A stand-in as the game's are, for a function of a library that the tests load anyway.
double Cosine(double angle) {
    return OnDemand<&Cosine>("libm.so.6", "cos")(angle);
}

TEST(OnDemand, PassesTheCallOnToTheRealFunction) {
    EXPECT_DOUBLE_EQ(Cosine(0), 1);
    EXPECT_DOUBLE_EQ(Cosine(std::numbers::pi), -1);
}

// A library that is not installed, or older than the program, stops the program with its name, not with a crash,
// nor with a game that goes on without its texts.
TEST(OnDemand, EndsTheProgramNamingWhatIsMissing) {
    struct Case {
        const char* library;
        const char* function;
        const char* named;
    };
    for (const auto& [library, function, named] : {Case{"libvorak-nowhere.so.1", "cos", "libvorak-nowhere.so.1"},
                                                   Case{"libm.so.6", "vorak_nowhere", "vorak_nowhere"}}) {
        EXPECT_EXIT(FindOnDemand(library, function), testing::ExitedWithCode(127), testing::HasSubstr(named));
    }
}

}  // namespace
}  // namespace vorak
