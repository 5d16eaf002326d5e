// Which scene the game is in. Scene changes write it; the stores and the clock only ask whether it is the lobby.
#pragma once

#include "foundation/GameTypes.h"

namespace vorak {

struct CurrentScene {
    static bool IsLobby() { return type == SceneType::Lobby; }

    static inline SceneType type = SceneType::Login;
};

}  // namespace vorak
