/*
 * Turns each call into one line of the service log; nothing is kept between calls.
 */
#include "platform/mobile/Analytics.h"

#include <fmt/format.h>

#include "platform/mobile/ServiceLog.h"

namespace vorak {
namespace {

// Appends the parameters in the order given, repeated names included. With level 3 and item gem,
// "event buy" becomes "event buy level=3 item=gem".
std::string Describe(std::string line, const EventParameters& parameters) {
    for (const auto& parameter : parameters) {
        // The generic lambda serves both alternatives, the int and the string.
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.first, value); }, parameter.second);
    }
    return line;
}

}  // namespace

void DesktopAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    ServiceLog::Write(Describe("event " + name, parameters));
}

void DesktopAnalytics::LogAttribution(const std::string& name, const EventParameters& parameters) {
    ServiceLog::Write(Describe("attribution " + name, parameters));
}

void DesktopAnalytics::SetUserId(const std::string& /*userId*/) {
    // The id is all that a login takes, so it stays out of the file.
    ServiceLog::Write("user set");
}

void DesktopAnalytics::SetCrashKey(const std::string& key, const std::string& value) {
    ServiceLog::Write(fmt::format("crash key {}={}", key, value));
}

}  // namespace vorak
