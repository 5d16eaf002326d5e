// vorak-server: the local server that the game is played against.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Version.h"
#include "server/World.h"
#include "server/realtime/RealtimeServer.h"
#include "server/store/FolderLock.h"
#include "server/web/WebServer.h"
#include "tables/CsvManager.h"

namespace {

using namespace vorak;
using namespace vorak::server;

struct Options {
    std::string dataDir = (Paths::DefaultData() / "server").string();
    std::string settings;
    std::string bind = "127.0.0.1";
    int webPort = 3000;
    // Empty means that the port was not given on the command line, and the value from the settings
    // stands.
    std::optional<int> matchPort;
    std::optional<int> relayPort;
};

// CLI11 keeps references to these fields and writes to them while parsing, so the options must
// still exist when parse is called.
void Declare(CLI::App& app, Options& options) {
    const CLI::Range port(1, 65535);
    app.set_version_flag("--version", ApplicationVersion());
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->type_name("DIR");
    app.add_option("--settings", options.settings, "Overrides single values of config/settings.json")
        ->type_name("FILE");
    app.add_option("--bind", options.bind, "The address to listen on")->type_name("ADDR")->capture_default_str();
    app.add_option("--web-port", options.webPort, "The web server's port")->check(port)->capture_default_str();
    app.add_option("--match-port", options.matchPort, "The matching server's port")->check(port);
    app.add_option("--relay-port", options.relayPort, "The relay server's port")->check(port);
}

void LoadSettings(const Options& options) {
    BuildSetting::Load(options.settings);
    // Applied after the settings are loaded, so that a port given on the command line wins.
    if (options.matchPort) Settings::Set("network.matchPort", *options.matchPort);
    if (options.relayPort) Settings::Set("network.relayPort", *options.relayPort);
}

void LoadTables() {
    CsvManager::LoadBuiltIn();
    // The loader reports damage through a flag. Thrown as an exception, it ends the start with a
    // message and exit code 1.
    if (SubUtil::m_isError) throw std::runtime_error("the game tables are damaged");
}

// Connections are the most of what the server opens, and the web caps its own below whatever this allows.
void OpenAsManyFilesAsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    // Raising the soft limit up to the hard one needs no privilege. If either call fails, the
    // server carries on with the limit it had.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Runs until a stop signal arrives. Returning then destroys the locals in reverse order: the two
// servers first, then the World they were given, and the folder lock after them. The order of the
// declarations therefore matters.
void Serve(const Options& options) {
    // Blocked before any thread exists, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    // Threads inherit this mask. Without it, the default action of these signals would end the
    // process before any destructor runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LoadSettings(options);
    // The folder before anything in it is read, and every port before the folder is converted or written, so that a
    // start that fails changes nothing there, and ends at once.
    const FolderLock lock(options.dataDir);
    ListeningPort webPort = WebServer::Listen(options.bind, options.webPort);
    const RealtimeOptions realtimeOptions = RealtimeOptions::FromSettings(options.bind);
    RealtimePorts realtimePorts(realtimeOptions);

    LoadTables();
    OpenAsManyFilesAsAllowed();
    // Shifts the clock that the World is given: 3600 puts it an hour ahead of real time. It is
    // read once, so a later change of the setting has no effect.
    const int offset = Settings::GetInt("server.clockOffsetSeconds");
    World world(options.dataDir, Catalogue::Load(Paths::Assets() / "server"),
                [offset] { return SubUtil::GetCurrentUnixTime() + offset; });
    const WebServer web(world, std::move(webPort), WebLimits::FromSettings());
    const RealtimeServer realtime(world, realtimeOptions, std::move(realtimePorts));

    fmt::print("vorak-server is listening on {}:{}\n", options.bind, options.webPort);
    // Output to a pipe or a file is held in a buffer, and the process now goes to sleep, so
    // without the flush a reader would not see the line.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("The local server of Vorak.", "vorak-server");
        Options options;
        Declare(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& done) {
            // CLI11 throws for --help and --version too; exit prints their text and returns 0.
            // Real parse errors are no CLI::Success, so they reach the outer handler and end with
            // 1.
            return app.exit(done);
        }
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorak-server: {}\n", error.what());
        return 1;
    }
}
