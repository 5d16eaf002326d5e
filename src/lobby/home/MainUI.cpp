#include "lobby/home/MainUI.h"

#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(MainUI);

}  // namespace vorak
