/*
 * Runs vorak-server as a child process and controls it through its pid, its pipes and signals.
 * Each start goes through Launch, which writes the server's settings from the current fields,
 * gathers what the child needs and has Spawn fork and exec it; the caller then reads the returned
 * pipe to learn whether the server listens. pid_ is the state they share: it is set from Launch
 * until the process has been waited for, and zero means that a new start may follow. clockOffset_
 * keeps Now() in step with the server, which learns of a change only by a restart.
 */
#include "support/tables/ServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace vorak {
namespace {

// Reads errno as the call in its argument left it, so no other call may come between the two.
void Expect(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Not the WallClock, which a test may have stopped.
int SystemTime() {
    return static_cast<int>(std::time(nullptr));
}

// What a child has to take on before it runs the server; all of it is made before the child exists, since a child of
// a process with threads may only make system calls.
struct Surroundings {
    int output = STDOUT_FILENO;
    int errors = STDERR_FILENO;
    std::optional<int> openFiles;
    std::vector<std::string> environment;
    // Namespaces to enter, or -1: the network's while this process's rights hold, then the users', which gives the
    // right to enter the mounts.
    int network = -1;
    int users = -1;
    int mounts = -1;
};

// The namespaces of the process, where they differ from this one's.
void EnterNamespacesOf(pid_t pid, Surroundings& surroundings) {
    // Leaves `into` at -1 when inode and device show the same namespace: setns refuses to enter
    // the user namespace that a process is already in.
    const auto enter = [pid](const char* kind, int& into) {
        struct stat own{};
        struct stat theirs{};
        const auto path = fmt::format("/proc/{}/ns/{}", pid, kind);
        Expect(stat(fmt::format("/proc/self/ns/{}", kind).c_str(), &own) == 0 && stat(path.c_str(), &theirs) == 0,
               "stat");
        if (own.st_ino == theirs.st_ino && own.st_dev == theirs.st_dev) return;
        into = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        Expect(into >= 0, "open");
    };
    enter("user", surroundings.users);
    enter("mnt", surroundings.mounts);
}

// Takes both by value, since argv and envp only point into these strings, which have to outlive
// the fork.
pid_t Spawn(std::vector<std::string> arguments, Surroundings surroundings) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : surroundings.environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    Expect(pid >= 0, "fork");
    if (pid == 0) {
        // The signal comes when the forking thread dies, not the whole process, and the setting
        // outlasts the execve.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The pipe ends are close-on-exec; the copies that dup2 makes are not, so they reach the
        // server.
        dup2(surroundings.output, STDOUT_FILENO);
        if (surroundings.errors != STDERR_FILENO) dup2(surroundings.errors, STDERR_FILENO);
        // This has to come before closefrom, which closes the namespace descriptors too.
        if ((surroundings.network >= 0 && setns(surroundings.network, CLONE_NEWNET) != 0) ||
            (surroundings.users >= 0 && setns(surroundings.users, CLONE_NEWUSER) != 0) ||
            (surroundings.mounts >= 0 && setns(surroundings.mounts, CLONE_NEWNS) != 0)) {
            _exit(EXIT_FAILURE);
        }
        // The test's own sockets must close when the test closes them.
        closefrom(STDERR_FILENO + 1);
        if (surroundings.openFiles) {
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(*surroundings.openFiles),
                               .rlim_max = static_cast<rlim_t>(*surroundings.openFiles)};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(EXIT_FAILURE);
        }
        execve(argv.front(), argv.data(), envp.data());
        // Reached when execve fails. _exit skips the exit handlers and stream buffers copied from
        // the test, and the parent sees the output end without a line.
        _exit(EXIT_FAILURE);
    }
    return pid;
}

}  // namespace

// Binding to port 0 lets the kernel choose a free port, which getsockname then tells in network
// byte order.
ServerProcess::ReservedPort::ReservedPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int yes = 1;
    Expect(bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    // Lets another socket that sets SO_REUSEADDR bind the same port while this one does not
    // listen. It is set after the bind, so that the kernel does not choose a port already shared
    // in this way.
    Expect(setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0, "setsockopt");
    Expect(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    number = ntohs(address.sin_port);
}

ServerProcess::ReservedPort::~ReservedPort() {
    close(socket);
}

// The offset makes the clock read kStartTime now and run on from there: at a system time of
// kStartTime + 100 it is -100, and ten seconds later Now() gives kStartTime + 10.
ServerProcess::ServerProcess() : clockOffset_(kStartTime - SystemTime()) {
    dataFolder = folder_ / "data";
    Files::Write(SettingsFile(), SettingsOverride().dump());
    Start();
}

ServerProcess::~ServerProcess() {
    Kill();
}

// Writes the settings anew each time, which is how changed fields take effect at the next start.
// The caller has to close the descriptor it gets.
int ServerProcess::Launch(int errors) {
    const auto settings = folder_ / "server.json";
    // It knows the addresses that its clients are given, as a deployed one does.
    Json values = SettingsOverride();
    values["server"] = serverSettings;
    // Set after serverSettings is copied in, so it wins over an offset given there.
    values["server"]["clockOffsetSeconds"] = clockOffset_;
    Files::Write(settings, values.dump());

    int output[2];
    Expect(pipe2(output, O_CLOEXEC) == 0, "pipe");
    Surroundings surroundings{.output = output[1], .errors = errors, .openFiles = openFiles};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        // Drops an inherited variable that `environment` sets as well: with LANG in the map,
        // "LANG=C" is left out here and the map's value is added below.
        if (!environment.contains(std::string(text.substr(0, text.find('='))))) {
            surroundings.environment.emplace_back(text);
        }
    }
    for (const auto& [name, value] : environment) surroundings.environment.push_back(name + '=' + value);
    if (mountsOf) EnterNamespacesOf(*mountsOf, surroundings);
    if (networkNamespace) {
        surroundings.network = open(networkNamespace->c_str(), O_RDONLY | O_CLOEXEC);
        Expect(surroundings.network >= 0, "open");
    }
    // Copied before `surroundings` is moved into Spawn, so that this process can close its own
    // descriptors afterwards.
    const std::array namespaces{surroundings.network, surroundings.users, surroundings.mounts};
    pid_ = Spawn({Paths::Programs() / "vorak-server", "--data-dir", DataFolder(), "--settings", settings, "--bind",
                  address, "--web-port", std::to_string(WebPort()), "--match-port", std::to_string(MatchPort()),
                  "--relay-port", std::to_string(RelayPort())},
                 std::move(surroundings));
    // While this process held the write end, reading would never meet the end of the output, even
    // after the server had died.
    close(output[1]);
    for (const int space : namespaces) {
        if (space >= 0) close(space);
    }
    return output[0];
}

void ServerProcess::Start() {
    if (pid_ != 0) return;
    const int output = Launch(STDERR_FILENO);
    // It prints its one line when it listens.
    char character = 0;
    // Ends at the newline, or at the end of the output when the server exits first, which leaves
    // another character in `character`.
    while (character != '\n' && TEMP_FAILURE_RETRY(read(output, &character, 1)) == 1) {
    }
    close(output);
    if (character != '\n') {
        Kill();
        throw std::runtime_error("vorak-server did not start");
    }
}

// Reads both pipes while it waits, so that a server with much to say does not block on a full one
// and never end.
ServerProcess::Failure ServerProcess::FailToStart(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    if (pid_ != 0) throw std::logic_error("vorak-server is running");
    const auto end = Clock::now() + patience;
    int errors[2];
    Expect(pipe2(errors, O_CLOEXEC) == 0, "pipe");
    const int output = Launch(errors[1]);
    close(errors[1]);
    // Both close when it ends; its one line on the output would say that it listens.
    std::array<pollfd, 2> ends{{{.fd = output, .events = POLLIN}, {.fd = errors[0], .events = POLLIN}}};
    std::string printed;
    const auto listens = [&printed] { return printed.find('\n') != std::string::npos; };
    Failure failure;
    while ((ends[0].fd >= 0 || ends[1].fd >= 0) && !listens() && Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (TEMP_FAILURE_RETRY(poll(ends.data(), ends.size(), static_cast<int>(left.count()) + 1)) <= 0) continue;
        for (std::size_t index = 0; index < ends.size(); ++index) {
            if (ends[index].fd < 0 || ends[index].revents == 0) continue;
            std::array<char, 4096> bytes{};
            const ssize_t count = TEMP_FAILURE_RETRY(read(ends[index].fd, bytes.data(), bytes.size()));
            if (count <= 0) {
                close(ends[index].fd);
                // poll passes over negative descriptors, so a closed pipe no longer wakes the
                // loop.
                ends[index].fd = -1;
                continue;
            }
            (index == 0 ? printed : failure.said).append(bytes.data(), static_cast<std::size_t>(count));
        }
    }
    // A server that printed its line does not count as ended: the loop stops at the newline with
    // ends[0] still open.
    const bool ended = ends[0].fd < 0 && ends[1].fd < 0;
    for (const pollfd& open : ends) {
        if (open.fd >= 0) close(open.fd);
    }
    // Its files close a moment before it has ended.
    const std::optional<int> status = ended ? WaitForExit(std::chrono::seconds(1)) : std::nullopt;
    if (!status) {
        Kill();
        throw std::runtime_error(listens() ? "vorak-server started" : "vorak-server did not end");
    }
    failure.status = *status;
    return failure;
}

// Waits without a time limit, so Stop takes as long as the server needs to shut down. Does nothing
// when no process is left.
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

// Leaves pid_ set, so Start does nothing until WaitForExit, Stop or Kill has collected the
// process.
void ServerProcess::Terminate() const {
    if (pid_ != 0) kill(pid_, SIGTERM);
}

// Looks before it checks the time, so even a patience of zero finds a process that has already
// ended. Collecting it clears pid_; with no process at all the result is empty too.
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
        // A line such as "VmRSS:    5120 kB" gives 5120 * 1024 = 5,242,880 bytes; stoul skips the
        // blanks and stops at the unit.
        if (line.starts_with(kResident)) return std::stoul(line.substr(kResident.size())) * kKibibyte;
    }
    // A process that has ended but was not yet waited for has no such line and comes here as well.
    throw std::runtime_error("vorak-server is not running");
}

int ServerProcess::OpenFiles() const {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", pid_));
    // The folder has one entry for each open descriptor.
    return static_cast<int>(std::distance(std::filesystem::begin(files), std::filesystem::end(files)));
}

int ServerProcess::Now() const {
    return SystemTime() + clockOffset_;
}

void ServerProcess::AdvanceClock(int seconds) {
    // Changed before the restart, since Launch writes the offset into the settings.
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
        // flatten names each value by a JSON pointer: "/network/matchPort" becomes
        // "network.matchPort".
        std::string path = pointer.substr(1);
        std::ranges::replace(path, '/', '.');
        Settings::Set(path, value);
    }
}

}  // namespace vorak
