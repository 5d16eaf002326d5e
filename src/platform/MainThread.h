// Carries work over to the main thread. The engine pumps it once a frame; a program without an engine may do so itself.
#pragma once

#include <functional>

#include "platform/Signal.h"

namespace vorak {

class MainThread {
public:
    // Queues `call` for the next pump. Safe on any thread.
    static void Post(std::function<void()> call);
    // Runs the queued calls, then announces `pumped`.
    static void Pump();

    // For services that poll, such as the HTTP client.
    static inline Signal<> pumped;

    // Held while a real answer is on its way. A virtual clock stands still meanwhile, or requests would time out at
    // once.
    class Awaiting {
    public:
        Awaiting();
        ~Awaiting();
        Awaiting(const Awaiting&) = delete;
        Awaiting& operator=(const Awaiting&) = delete;
    };
    static bool IsAwaiting();
};

}  // namespace vorak
