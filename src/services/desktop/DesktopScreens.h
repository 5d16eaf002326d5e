// What a phone would show outside the game, and the desktop stand-ins show inside it.
#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "ui/popups/Popup.h"

namespace vorak {

// Opens the two screens below when their stand-ins ask.
class DesktopScreens : public Singleton<DesktopScreens> {
protected:
    void Awake() override;
};

// The advertisement: a card with a countdown. Closing it before the end earns nothing.
class PopupAdCard : public PopupOf<PopupAdCard> {
public:
    static constexpr int kSeconds = 5;

    void Show() override;
    void Hide() override;

private:
    Routine CountDown();

    bool isWatched_ = false;
};

// The store's payment dialog, which charges nothing.
class PopupStorePayment : public PopupOf<PopupStorePayment> {
public:
    using Popup::Show;
    void Show(const std::string& productId);
    void Hide() override;

protected:
    void Awake() override;

private:
    std::string productId_;
    bool isAccepted_ = false;
};

}  // namespace vorak
