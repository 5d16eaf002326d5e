// The two covers that swallow every tap and the back key until their owner hides them.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

// A spinner, for while an answer is on its way. It survives scene changes.
class PopupLoading : public PopupOf<PopupLoading> {};

class PopupBlock : public PopupOf<PopupBlock> {};

}  // namespace vorak
