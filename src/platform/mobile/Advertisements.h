// Full-screen advertisements, loaded ahead into named units. Events arrive on the main thread.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/Signal.h"

namespace vorak {

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Hidden };

class Advertisements {
public:
    virtual ~Advertisements() = default;

    // Starts the service, with no restriction on data processing.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    Signal<const std::string&, AdEvent> happened;
};

// Its advertisement is a card of our own, which whoever hears `cardRequested` shows and then reports on.
class DesktopAdvertisements : public Advertisements {
public:
    void Initialize(const std::string& sdkKey) override;
    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return loaded_.contains(unit); }
    void Show(const std::string& unit) override;

    void CardClosed(bool wasWatched);

    Signal<> cardRequested;
    bool failsToLoad = false;
    bool failsToDisplay = false;

private:
    void Announce(const std::string& unit, AdEvent event);

    std::set<std::string> loaded_;
    std::optional<std::string> showing_;
};

}  // namespace vorak
