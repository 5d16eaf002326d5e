/*
 * Repeats a download until it succeeds, in rounds of kAttempts, and waits for the player between
 * rounds.
 */
#include "net/DownloadRounds.h"

#include "platform/Log.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

constexpr int kAttempts = 3;
constexpr float kRetryPauseSeconds = 2;

}  // namespace

// The functions are taken by value, so the coroutine keeps its own copies across its suspensions.
Routine DownloadInRounds(std::function<void()> start, std::function<bool()> isRunning,
                         std::function<bool()> hasSucceeded) {
    while (true) {
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            // Pauses only between the tries of one round; a round the player asked for starts at
            // once.
            if (attempt > 1) co_await WaitSeconds(kRetryPauseSeconds);
            Log::Info(fmt::format("{} 시도횟수", attempt));
            start();
            co_await WaitWhile(isRunning);
            if (hasSucceeded()) co_return;
        }
        const auto retry = std::make_shared<bool>(false);
        PopupYesNo::Instance().Show_NetworkFail([retry] { *retry = true; });
        co_await WaitUntil([retry] { return *retry; });
    }
}

}  // namespace vorak
