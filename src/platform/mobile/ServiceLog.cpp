/*
 * Opens the file anew for each line, so the line is flushed by the time Write returns.
 */
#include "platform/mobile/ServiceLog.h"

#include <fstream>

#include "platform/Paths.h"
#include "platform/WallClock.h"

namespace vorak {

void ServiceLog::Write(std::string_view line) {
    // Whole Unix seconds: 1.9 is written as 1.
    const auto now = std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch();
    std::ofstream(File(), std::ios::app) << now.count() << ' ' << line << '\n';
}

std::filesystem::path ServiceLog::File() {
    return Paths::Data() / "services.log";
}

}  // namespace vorak
