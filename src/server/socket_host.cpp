#include "server/socket_host.h"

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/packaged_task.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>

#include "server/game.h"
#include "server/senders.h"

namespace zorvers::server {
namespace {

using asio::ip::tcp;

/// A live client is heard every few seconds; a vanished one would otherwise hold its land for ever.
constexpr std::chrono::seconds kSilenceLimit{60};
constexpr std::chrono::milliseconds kAcceptPause{100};
/// A client that does not read its replies is dropped before they fill the memory.
constexpr std::size_t kMaxUnsentBytes = 4 * link::kMaxFrameBytes;
/// Threads that write to the sockets, each for its share of the connections.
const int kSenderThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1U, 4U));

struct Peer {
    Peer(int number, tcp::socket accepted) : id(number), socket(std::move(accepted)), silence(socket.get_executor()) {}

    const int id;
    tcp::socket socket;
    asio::steady_timer silence;
    std::array<char, 16384> chunk{};
    link::FrameReader reader;
    std::shared_ptr<Senders::Line> outbox;
};

}  // namespace

class SocketHost::Loop {
public:
    Loop(World& world, std::function<Time()> clock, bool allowDebug, const tcp::endpoint& endpoint)
        : acceptor(io, endpoint),
          port(acceptor.local_endpoint().port()),
          game(world, std::move(clock), allowDebug,
               {[this](int id, const link::Frame& frame) { Send(id, link::Encode(frame)); },
                [this](int id) { Close(id); },
                // What is pushed to many is news that can wait for the next reply, or a moment.
                [this](const std::vector<int>& ids, const link::Frame& frame) {
                    const std::string bytes = link::Encode(frame);
                    for (const int id : ids) Send(id, bytes, false);
                }}) {
        Accept();
        thread = std::thread([this] { io.run(); });
    }

    ~Loop() {
        io.stop();
        thread.join();
        // Before the sockets close, so that no write goes to a descriptor that the system has handed out again.
        senders.reset();
    }

    int Port() const { return port; }

    void Administer(const std::function<void(Call&)>& work) {
        asio::post(io, std::packaged_task<void()>([&] { game.Administer(work); })).get();
    }

private:
    void Accept() {
        acceptor.async_accept([this](auto error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely; trying again at once would spin.
                acceptPause.expires_after(kAcceptPause);
                return acceptPause.async_wait([this](auto) { Accept(); });
            }
            socket.set_option(tcp::no_delay(true), error);
            const auto peer = std::make_shared<Peer>(++lastPeerId, std::move(socket));
            peer->outbox = senders->Open(peer->socket.native_handle(), kMaxUnsentBytes);
            peers[peer->id] = peer;
            Read(peer);
            Accept();
        });
    }

    void Read(const std::shared_ptr<Peer>& peer) {
        peer->silence.expires_after(kSilenceLimit);
        peer->silence.async_wait([this, id = peer->id](auto heard) {
            if (!heard) Close(id);
        });
        peer->socket.async_read_some(asio::buffer(peer->chunk), [this, peer](auto error, std::size_t size) {
            if (!error) Deliver(*peer, size);
            if (!error && peer->socket.is_open()) return Read(peer);
            Close(peer->id);
            peers.erase(peer->id);
            game.Disconnected(peer->id);
        });
    }

    void Deliver(Peer& peer, std::size_t size) try {
        peer.reader.Feed({peer.chunk.data(), size});
        while (peer.socket.is_open()) {
            const auto frame = peer.reader.Next();
            if (!frame) break;
            game.Receive(peer.id, *frame);
        }
    } catch (const std::exception&) {
        Close(peer.id);
    }

    void Send(int id, std::string_view bytes, bool urgent = true) {
        const auto found = peers.find(id);
        if (found == peers.end() || !found->second->socket.is_open()) return;
        if (!senders->Queue(*found->second->outbox, bytes, urgent)) Close(id);
    }

    /// The pending read then fails, and that is the one place where a connection is forgotten.
    void Close(int id) {
        const auto found = peers.find(id);
        if (found == peers.end()) return;
        asio::error_code ignored;
        Senders::Close(*found->second->outbox);
        static_cast<void>(found->second->socket.close(ignored));
        found->second->silence.cancel();
    }

    std::unique_ptr<Senders> senders = std::make_unique<Senders>(kSenderThreads);
    asio::io_context io;
    tcp::acceptor acceptor;
    const int port;
    asio::steady_timer acceptPause{io};
    Game game;
    std::map<int, std::shared_ptr<Peer>> peers;
    int lastPeerId = 0;
    std::thread thread;
};

SocketHost::SocketHost(World& world, std::function<Time()> clock, bool allowDebug, const std::string& address, int port)
    : loop(std::make_unique<Loop>(world, std::move(clock), allowDebug,
                                  tcp::endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port)))) {}

SocketHost::~SocketHost() = default;

int SocketHost::Port() const { return loop->Port(); }

void SocketHost::Administer(const std::function<void(Call&)>& work) { loop->Administer(work); }

}  // namespace zorvers::server
