// The real vorak-server, on free ports and a temporary folder. It is running once constructed and dies with the test.
//
//     ServerProcess server;
//     server.UseInThisProcess();  // or pass server.SettingsFile() to another program's --settings
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {

class ServerProcess {
public:
    // Its clock starts here whatever the date, so that no test meets a midnight by chance:
    // a Tuesday, 12:10 UTC, in the first week of every season, with no tower event running.
    static constexpr int kStartTime = 1704197400;

    ServerProcess();
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Returns when it answers, on the same ports and data as before. Throws when it does not come up.
    // The process lives no longer than the thread that calls this.
    void Start();
    // A start that is to fail: its status as waitpid gives it, and what it wrote to its error output.
    struct Failure {
        int status = 0;
        std::string said;
    };
    // Throws when it listens, or has not ended within `patience`.
    Failure FailToStart(std::chrono::milliseconds patience);
    void Stop();
    // Ends it at once, as a crash would.
    void Kill();
    void Restart();
    // Asks it to stop, as the system does when it shuts down, and returns at once.
    void Terminate() const;
    // Its status as waitpid gives it, once it has ended by itself within `patience`; nothing while it still runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds patience);

    // The server's time.
    int Now() const;
    // Restarts it with its clock moved on. Logins and open runs survive that.
    void AdvanceClock(int seconds);

    int WebPort() const { return web_.number; }
    int MatchPort() const { return match_.number; }
    int RelayPort() const { return relay_.number; }
    std::string WebAddress() const;
    std::filesystem::path DataFolder() const { return dataFolder; }
    // What it holds now, as the system counts it.
    std::size_t ResidentBytes() const;
    int OpenFiles() const;

    // The settings that lead a client to this server.
    Json SettingsOverride() const;
    std::filesystem::path SettingsFile() const { return folder_ / "client.json"; }
    void UseInThisProcess() const;

    // The "server" settings of its next start. By default it never runs out of patience with a slow machine.
    Json serverSettings{{"matchWaitSeconds", 3600}, {"roomWaitSeconds", 3600}, {"silenceSeconds", 3600}};
    // The open files that it may hold from its next start, as both its soft and its hard limit; by default those of
    // this process.
    std::optional<int> openFiles;
    // Where it keeps the accounts from its next start; by default a folder of its own.
    std::filesystem::path dataFolder;
    // What its next start adds to the environment of this process.
    std::map<std::string, std::string> environment;
    // A process whose mounts it sees from its next start, as a SmallDisk's holder; by default those of this process.
    std::optional<pid_t> mountsOf;
    // Where it listens from its next start, and in which network namespace (a file such as those that `ip netns`
    // makes); by default this process's loopback.
    std::string address = "127.0.0.1";
    std::optional<std::filesystem::path> networkNamespace;

private:
    // Stays bound without listening, so that no other test takes it while the server is down.
    struct ReservedPort {
        ReservedPort();
        ~ReservedPort();

        int socket = -1;
        int number = 0;
    };

    // Returns the end of its output to read from.
    int Launch(int errors);
    void End(int signal);

    TempFolder folder_;
    ReservedPort web_;
    ReservedPort match_;
    ReservedPort relay_;
    int clockOffset_;
    pid_t pid_ = 0;
};

}  // namespace vorak
