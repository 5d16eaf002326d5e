/*
 * Passes each entry to a single spdlog logger and then, when the main thread wrote it, to the
 * listeners of `written`. The logger's sinks stand in a fixed order: the console first, with a
 * level of its own, then the file if one is open. SetVerbose and OpenFile both rely on that order.
 */
#include "platform/Log.h"

#include <thread>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace vorak {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

spdlog::logger& Logger() {
    // Never destroyed, so that static objects may log while they go.
    static spdlog::logger* const logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%^%l%$: %v");
        auto* made = new spdlog::logger("vorak", std::move(console));
        made->flush_on(spdlog::level::info);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum LevelOf(LogType type) {
    switch (type) {
        case LogType::Log: return spdlog::level::info;
        case LogType::Warning:
        case LogType::Assert: return spdlog::level::warn;
        case LogType::Error:
        case LogType::Exception: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(const LogEntry& entry) {
    if (entry.stackTrace.empty()) {
        Logger().log(LevelOf(entry.type), "{}", entry.message);
    } else {
        Logger().log(LevelOf(entry.type), "{} (in {})", entry.message, entry.stackTrace);
    }
    // Listeners therefore run inside the call that logs, and entries from other threads reach only
    // the sinks.
    if (std::this_thread::get_id() == kMainThread) written.Emit(entry);
}

bool Log::IsHeard() {
    return std::this_thread::get_id() == kMainThread && written.HasListeners();
}

void Log::SetVerbose(bool verbose) {
    Logger().sinks().front()->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void Log::OpenFile(const std::filesystem::path& file) {
    auto& sinks = Logger().sinks();
    // Keeps the console and drops a file opened earlier, so a second call switches files.
    sinks.resize(1);
    sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true));
}

}  // namespace vorak
