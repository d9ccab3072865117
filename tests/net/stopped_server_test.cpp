#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/link/client.h"
#include "platform/services/settings.h"
#include "playtest/playtest.h"

namespace zorvers {
namespace {

/// A server of someone else's on this machine, as one started to be reached from other machines: it listens on every
/// address, and never answers.
class Stranger {
public:
    Stranger() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_ANY)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const bool listening = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                               ::listen(socket_, 4) == 0 &&
                               ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (!listening) throw std::runtime_error("cannot listen on every address");
        port = ntohs(address.sin_port);
    }
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;
    ~Stranger() { ::close(socket_); }

    bool WasReached() {
        const int accepted = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        ::close(accepted);
        return true;
    }

    int port = 0;

private:
    int socket_;
};

// The game turns to its built-in host when the route file cannot be fetched. With the test's server stopped, that must
// lead nowhere, even while another server on this machine listens on all of its addresses at the game's port.
TEST(StoppedServer, TheFallbackHostReachesNoServerListeningOnEveryAddress) {
    Playtest game;
    game.StopServer();
    Stranger stranger;

    link::Client client;
    std::optional<bool> connected;
    client.AddListener(link::Event::Connection, [&](const link::Params& event) { connected = event.Bool("success"); });
    client.AddListener(link::Event::SocketError, [&](const link::Params&) { connected = false; });
    client.Connect({.host = Settings::Get("server_host"), .port = stranger.port});
    client.Settle(std::chrono::seconds(5));
    client.ProcessEvents();

    EXPECT_EQ(connected, false);
    EXPECT_FALSE(stranger.WasReached());
}

}  // namespace
}  // namespace zorvers
