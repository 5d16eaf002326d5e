// What the answers of several endpoints have in common to tell the screens. What only one endpoint has to tell is its
// own `succeeded` or `presented`.
#pragma once

#include "platform/Signal.h"

namespace vorak {

struct AnswerEvents {
    // Owned characters may be new or changed.
    static inline Signal<> charactersChanged;
    // Gold was paid; its counter jumps.
    static inline Signal<> goldPaid;
    // Rubies were paid; their counter runs down when the argument says so, and jumps otherwise.
    static inline Signal<bool> rubiesPaid;
    // A reward has been presented, so the gold and ruby counters may run up.
    static inline Signal<> currenciesArrived;
    // A presented reward may have held stamina, gold keys or tokens.
    static inline Signal<> entryGoodsArrived;
    // The season pass has gained points or lost rewards to claim.
    static inline Signal<> seasonPassChanged;
    // Something was bought or a mileage was collected.
    static inline Signal<> purchasesChanged;
    // The reward of one of the lobby events was claimed.
    static inline Signal<> eventRewardClaimed;
    // The box of a battlefield reward has closed.
    static inline Signal<> battlefieldRewardArrived;
};

}  // namespace vorak
