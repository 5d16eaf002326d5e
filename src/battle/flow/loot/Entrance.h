// How a new piece of loot lands on the battle screen.
#pragma once

#include "engine/motion/Routine.h"

namespace vorak {

class Image;
class Node;

struct Entrance {
    // The picture drops in from large.
    static Routine Land(Image* picture);
    // A burst behind the icon.
    static Routine Shine(Node* icon);
};

}  // namespace vorak
