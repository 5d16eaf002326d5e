#include "support/tables/ServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace vorak {
namespace {

void Expect(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Not the WallClock, which a test may have stopped.
int SystemTime() {
    return static_cast<int>(std::time(nullptr));
}

// In the network namespace of that descriptor, unless it is -1.
pid_t Spawn(std::vector<std::string> arguments, int output, std::optional<int> openFiles, int network) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    Expect(pid >= 0, "fork");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (network >= 0 && setns(network, CLONE_NEWNET) != 0) _exit(EXIT_FAILURE);
        dup2(output, STDOUT_FILENO);
        // The test's own sockets must close when the test closes them.
        closefrom(STDERR_FILENO + 1);
        if (openFiles) {
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(*openFiles),
                               .rlim_max = static_cast<rlim_t>(*openFiles)};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(EXIT_FAILURE);
        }
        execv(argv.front(), argv.data());
        _exit(EXIT_FAILURE);
    }
    return pid;
}

}  // namespace

ServerProcess::ReservedPort::ReservedPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int yes = 1;
    Expect(bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    Expect(setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0, "setsockopt");
    Expect(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    number = ntohs(address.sin_port);
}

ServerProcess::ReservedPort::~ReservedPort() {
    close(socket);
}

ServerProcess::ServerProcess() : clockOffset_(kStartTime - SystemTime()) {
    Files::Write(SettingsFile(), SettingsOverride().dump());
    Start();
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Start() {
    if (pid_ != 0) return;
    const auto settings = folder_ / "server.json";
    // It knows the addresses that its clients are given, as a deployed one does.
    Json values = SettingsOverride();
    values["server"] = serverSettings;
    values["server"]["clockOffsetSeconds"] = clockOffset_;
    Files::Write(settings, values.dump());

    const int network = networkNamespace ? open(networkNamespace->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    Expect(!networkNamespace || network >= 0, "open");
    int output[2];
    Expect(pipe2(output, O_CLOEXEC) == 0, "pipe");
    pid_ = Spawn({Paths::Programs() / "vorak-server", "--data-dir", DataFolder(), "--settings", settings, "--bind",
                  address, "--web-port", std::to_string(WebPort()), "--match-port", std::to_string(MatchPort()),
                  "--relay-port", std::to_string(RelayPort())},
                 output[1], openFiles, network);
    close(output[1]);
    if (network >= 0) close(network);
    // It prints its one line when it listens.
    char character = 0;
    while (character != '\n' && TEMP_FAILURE_RETRY(read(output[0], &character, 1)) == 1) {
    }
    close(output[0]);
    if (character != '\n') {
        Kill();
        throw std::runtime_error("vorak-server did not start");
    }
}

void ServerProcess::End(int signal) {
    if (pid_ == 0) return;
    kill(pid_, signal);
    TEMP_FAILURE_RETRY(waitpid(pid_, nullptr, 0));
    pid_ = 0;
}

void ServerProcess::Stop() {
    End(SIGTERM);
}

void ServerProcess::Kill() {
    End(SIGKILL);
}

void ServerProcess::Restart() {
    Stop();
    Start();
}

void ServerProcess::Terminate() const {
    if (pid_ != 0) kill(pid_, SIGTERM);
}

std::optional<int> ServerProcess::WaitForExit(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + patience;
    while (pid_ != 0) {
        int status = 0;
        const pid_t ended = TEMP_FAILURE_RETRY(waitpid(pid_, &status, WNOHANG));
        if (ended == pid_) {
            pid_ = 0;
            return status;
        }
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::size_t ServerProcess::ResidentBytes() const {
    constexpr std::string_view kResident = "VmRSS:";
    constexpr std::size_t kKibibyte = 1024;
    // The system gives its files no size.
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kResident)) return std::stoul(line.substr(kResident.size())) * kKibibyte;
    }
    throw std::runtime_error("vorak-server is not running");
}

int ServerProcess::OpenFiles() const {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", pid_));
    return static_cast<int>(std::distance(std::filesystem::begin(files), std::filesystem::end(files)));
}

int ServerProcess::Now() const {
    return SystemTime() + clockOffset_;
}

void ServerProcess::AdvanceClock(int seconds) {
    clockOffset_ += seconds;
    Restart();
}

std::string ServerProcess::WebAddress() const {
    return fmt::format("http://{}:{}", address, WebPort());
}

Json ServerProcess::SettingsOverride() const {
    return {{"servers", {{"Local", {{"web", WebAddress()}, {"download", WebAddress()}}}}},
            {"network", {{"matchPort", MatchPort()}, {"relayPort", RelayPort()}}}};
}

void ServerProcess::UseInThisProcess() const {
    const Json settings = SettingsOverride().flatten();
    for (const auto& [pointer, value] : settings.items()) {
        std::string path = pointer.substr(1);
        std::ranges::replace(path, '/', '.');
        Settings::Set(path, value);
    }
}

}  // namespace vorak
