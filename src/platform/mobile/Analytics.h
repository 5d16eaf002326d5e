// Usage events, crash-report keys and install attribution.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vorak {

using EventParameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogAttribution(const std::string& name, const EventParameters& parameters) = 0;
    // For events and crash reports alike.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
};

// Writes to the service log and sends nothing anywhere.
class DesktopAnalytics : public Analytics {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogAttribution(const std::string& name, const EventParameters& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetCrashKey(const std::string& key, const std::string& value) override;
};

}  // namespace vorak
