/*
 * Checks what a push leaves in the service log and what form a sign-in nonce has.
 */
#include "platform/Files.h"
#include "platform/mobile/Mobile.h"
#include "platform/mobile/ServiceLog.h"
#include "services/AppleAuthorizer.h"
#include "services/FirebaseManager.h"
#include "support/ui/TestUi.h"

namespace vorak {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(FirebaseManager, APushIsShownOnTheGamesChannelOnlyWhenItCarriesANotification) {
    TestUi ui;
    FirebaseManager::Instance().Init();
    ui.Step(2);

    // The silent push has to come first: the log is read whole, and the line of the other push
    // would be found in it too.
    Mobile::notifications.pushReceived.Emit({.from = "operators", .data = {{"kind", "silent"}}});
    EXPECT_THAT(Files::Read(ServiceLog::File()).value_or(""), Not(HasSubstr("notification on")));

    Mobile::notifications.pushReceived.Emit(
        {.from = "operators", .notification = Notification{.title = "Lanterns", .text = "The tower has opened"}});
    EXPECT_THAT(Files::Read(ServiceLog::File()).value_or(""),
                HasSubstr("notification on brimlowNotice: Lanterns: The tower has opened"));
}

TEST(AppleAuthorizer, TheNonceIsSixtyFourLowerCaseHexDigitsWhateverTheRawLength) {
    // Raw lengths of 0, 36 and 1000 must all give 64 digits.
    for (const std::string& raw :
         {std::string(), std::string("0f8fad5b-d9cb-469f-a165-70867728950e"), std::string(1000, 'x')}) {
        EXPECT_THAT(AppleAuthorizer::GenerateNonce(raw), testing::MatchesRegex("[0-9a-f]{64}")) << raw.size();
    }
    // A constant would fit the pattern as well, so different raw values must also give different
    // nonces.
    EXPECT_NE(AppleAuthorizer::GenerateNonce("a"), AppleAuthorizer::GenerateNonce("b"));
}

}  // namespace
}  // namespace vorak
