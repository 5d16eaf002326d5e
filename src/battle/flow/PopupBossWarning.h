// The alarm before a boss wave.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PopupBossWarning : public PopupOf<PopupBossWarning> {
public:
    // Ends when it has closed.
    Routine ShowWarning();
};

}  // namespace vorak
