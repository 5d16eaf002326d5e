// The mailbox.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PopupPostBox : public PopupOf<PopupPostBox> {};

}  // namespace vorak
