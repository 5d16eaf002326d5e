/*
 * The covers add no code; Popup's behaviour is enough.
 */
#include "ui/popups/PopupLoading.h"

#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(PopupLoading);
VORAK_COMPONENT(PopupBlock);

}  // namespace vorak
