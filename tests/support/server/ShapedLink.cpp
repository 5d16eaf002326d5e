#include "support/server/ShapedLink.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fmt/format.h>

namespace vorak {
namespace {

constexpr const char* kClientAddress = "127.31.0.2";
// What an Ethernet frame carries, as on a phone's network.
constexpr int kMtu = 1500;
// One frame at a time.
constexpr int kBurstBytes = 1600;

std::filesystem::path NamespaceFile(const std::string& name) {
    return std::filesystem::path("/var/run/netns") / name;
}

// Whether the command succeeded; what it prints is thrown away.
bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void Expect(const std::string& command) {
    if (!Run(command)) throw std::runtime_error(fmt::format("the system does not allow `{}`", command));
}

// Those that a run killed before it could remove them, which would otherwise stay for good and take the names of a
// later process of the same number: each name holds the number of the process that made it.
void RemoveLeftovers() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(NamespaceFile("").parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        int owner = 0;
        if (std::sscanf(name.c_str(), "vorak-%d-", &owner) != 1) continue;
        if (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH)) Run("ip netns del " + name);
    }
}

}  // namespace

ShapedLink::ShapedLink(const Shape& shape) {
    static std::atomic<int> made = 0;
    const int number = made++;
    const std::string name = fmt::format("vorak-{}-{}", getpid(), number);
    server_ = name + "-server";
    client_ = name + "-client";
    // Fifteen characters at most.
    const std::string serverEnd = fmt::format("vk{}n{}s", getpid(), number);
    const std::string clientEnd = fmt::format("vk{}n{}c", getpid(), number);
    if (geteuid() != 0) throw std::runtime_error("making network namespaces takes root");
    // Before this process has made any.
    if (number == 0) RemoveLeftovers();
    Expect("ip netns add " + server_);
    try {
        Expect("ip netns add " + client_);
        // Made in its namespaces, so that no end of it is ever left among the system's own links.
        Expect(fmt::format("ip link add {} netns {} type veth peer name {} netns {}", serverEnd, server_, clientEnd,
                           client_));
        for (const auto& [space, end, address] :
             {std::tuple{server_, serverEnd, kServerAddress}, std::tuple{client_, clientEnd, kClientAddress}}) {
            // The loopback's addresses are never routed to a link otherwise; the namespace's own loopback stays down.
            Expect(fmt::format("ip netns exec {} sysctl -w net.ipv4.conf.all.route_localnet=1", space));
            Expect(fmt::format("ip -n {} addr add {}/30 dev {}", space, address, end));
            Expect(fmt::format("ip -n {} link set {} mtu {} up", space, end, kMtu));
            // Else the system hands the link 64 KB at a time, which the link cuts up only as it sends them.
            if (Run("command -v ethtool")) {
                Expect(fmt::format("ip netns exec {} ethtool -K {} tso off gso off gro off", space, end));
            }
        }
        Expect(fmt::format("tc -n {} qdisc add dev {} root tbf rate {}bit burst {} latency {}s", server_, serverEnd,
                           shape.bitsPerSecond, kBurstBytes, shape.queue.count()));
    } catch (...) {
        Run("ip netns del " + client_);
        Run("ip netns del " + server_);
        throw;
    }
}

ShapedLink::~ShapedLink() {
    // The link goes with them.
    Run("ip netns del " + client_);
    Run("ip netns del " + server_);
}

std::filesystem::path ShapedLink::ServerNamespace() const {
    return NamespaceFile(server_);
}

void ShapedLink::AsClient(const std::function<void()>& work) const {
    std::exception_ptr thrown;
    std::thread([&] {
        try {
            // Only this thread moves there.
            const int space = open(NamespaceFile(client_).c_str(), O_RDONLY | O_CLOEXEC);
            if (space < 0) throw std::system_error(errno, std::generic_category(), "open");
            const int entered = setns(space, CLONE_NEWNET);
            const int error = errno;
            close(space);
            if (entered != 0) throw std::system_error(error, std::generic_category(), "setns");
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    }).join();
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace vorak
