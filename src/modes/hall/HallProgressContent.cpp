/*
 * Sends the claim for a hall reward; the request carries only the node and start point, not the
 * tier.
 */
#include "modes/hall/HallProgressContent.h"

#include "engine/templates/Templates.h"
#include "net/endpoints/ArenaEndpoints.h"

namespace vorak {

VORAK_COMPONENT(HallProgressContent);

void HallProgressContent::Claim(Node* parent, Vec2 start) const {
    NetHallMissionRewardGet::Request(parent, start);
}

}  // namespace vorak
