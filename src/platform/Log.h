// The developer log. Entries of the kinds Error and Exception are fatal to the game, which subscribes to them.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Signal.h"

namespace vorak {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

class Log {
public:
    static void Info(std::string_view message) { Write({LogType::Log, std::string(message)}); }
    static void Warning(std::string_view message) { Write({LogType::Warning, std::string(message)}); }
    static void Error(std::string_view message) { Write({LogType::Error, std::string(message)}); }
    static void Write(const LogEntry& entry);

    // Runs `work` and turns an exception that escapes it into an Exception entry. False when it threw.
    template <class Work>
    static bool Guard(std::string_view where, Work&& work) {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (const std::exception& error) {
            Write({LogType::Exception, error.what(), std::string(where)});
            return false;
        }
    }

    // Entries go to the standard error stream from warnings up, or all of them when verbose.
    static void SetVerbose(bool verbose);
    // Also writes every entry to this file, which starts empty.
    static void OpenFile(const std::filesystem::path& file);

    // Announces the entries written on the main thread.
    static inline Signal<const LogEntry&> written;
    // Whether an entry written now, on this thread, reaches a listener of `written`.
    static bool IsHeard();
};

}  // namespace vorak
