#include "server/socket_host.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/packaged_task.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <future>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>

#include "server/game.h"
#include "server/senders.h"

namespace zorvers::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kAcceptPause{100};
/// Connections taken from the backlog at each turn of the loop. A turn lasts as long as the requests that are waiting
/// in it, a second and more when the database is slow, and one connection a turn kept newcomers waiting for longer
/// than their client waits for a login.
constexpr int kAcceptsAtOnce = 256;
/// Threads that write to the sockets, each for its share of the connections.
const int kSenderThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1U, 4U));
/// Threads that read the sockets and cut their bytes into frames, each for its share of the connections. At 5,000
/// players one of them is busy a small part of the time; more than one spreads the kernel's reads over the cores.
const int kReaderThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1U, 4U));
/// Between two pieces of the work that no request waits for.
constexpr std::chrono::milliseconds kBackgroundPause{100};
constexpr long kTicksPerSweep = 50;
/// The pause after a piece of background work is at least this many times as long as the piece.
constexpr int kBackgroundShare = 10;
/// Descriptors that the database, the route host and the log need besides the connections.
constexpr rlim_t kReservedFiles = 64;

/// What the connections from one address have taken.
struct Address {
    std::size_t open = 0;
    /// New connections that the address may open at once; it grows with time.
    double arrivals = 0;
    Clock::time_point refilled;
};

/// How a connection's frame is handed to the thread that owns the state and back. Most clients wait for a reply
/// before they speak again, so the reader is woken for the hand-back only when it has bytes that wait for it.
struct Handoff {
    /// No frame is with the thread that owns the state; one is; one is, and the reader asks to hear once it is handled.
    enum Step { Idle, Handing, Waiting };
    std::atomic<int> step = Idle;
    /// What the last frame left: the size that the next one may have and whether the connection is in a zone.
    std::atomic<std::size_t> limit = 0;
    std::atomic<bool> loggedIn = false;
    /// When it was handled, on the steady clock: the client's silence counts from then.
    std::atomic<Clock::rep> handled = 0;
};

/// A connection as its reader sees it: the socket, the bytes that are arriving and what it may still read.
struct Peer {
    Peer(int number, tcp::socket accepted, std::shared_ptr<Handoff> shared, std::size_t frameLimit)
        : id(number),
          socket(std::move(accepted)),
          handoff(std::move(shared)),
          deadline(socket.get_executor()),
          pause(socket.get_executor()),
          limit(frameLimit),
          reader(frameLimit) {}

    const int id;
    tcp::socket socket;
    const std::shared_ptr<Handoff> handoff;
    const Clock::time_point opened = Clock::now();
    /// When the client was last heard from: its last bytes, or the moment its last frame was handled.
    Clock::time_point heard = opened;
    /// Into either zone; the time to log in is then over, even after a logout.
    bool loggedIn = false;
    /// A frame of it is with the thread that owns the state, and the next one waits to be cut until that is handled:
    /// its size limit depends on what the first one did. The socket is read meanwhile.
    bool handing = false;
    /// A read, or a pause for the allowances, is under way.
    bool reading = false, pausing = false;
    /// The thread that owns the state has been told that it ends, or has ended it.
    bool ended = false;
    asio::steady_timer deadline, pause;
    /// The largest frame that it may send now, as the thread that owns the state last said.
    std::size_t limit;
    std::array<char, 16384> chunk{};
    link::FrameReader reader;
    /// When the frame that is arriving began; none while no frame is partly read.
    std::optional<Clock::time_point> frameBegan;
    /// What may be read and handled at once. Both grow with time, the bytes up to one frame.
    double bytes = 0, requests = 0;
    Clock::time_point refilled = Clock::now();
};

/// A thread that reads its share of the connections. Only that thread touches its peers.
struct Reader {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
    std::unordered_map<int, std::shared_ptr<Peer>> peers;
    std::thread thread;
};

/// A connection as the thread that owns the state sees it.
struct Connection {
    Reader* reader;
    std::string address;
    Clock::time_point opened;
    std::shared_ptr<Senders::Line> outbox;
    std::shared_ptr<Handoff> handoff;
    /// Until the thread that owns the state closes it; it is forgotten once its reader has let go of it too.
    bool open = true;
};

/// Raises the process's limit on open files as far as it may go, and returns what it leaves for connections.
std::size_t ConnectionRoom(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::min<std::size_t>(wanted, files.rlim_cur > kReservedFiles ? files.rlim_cur - kReservedFiles : 1);
}

}  // namespace

class SocketHost::Loop {
public:
    Loop(World& world, std::function<Time()> clock, bool allowDebug, const tcp::endpoint& endpoint,
         const ConnectionLimits& bounds)
        : limits(bounds),
          cluster(world.cluster.get()),
          room(ConnectionRoom(bounds.connections)),
          acceptor(io, endpoint),
          port(acceptor.local_endpoint().port()),
          game(world, std::move(clock), allowDebug,
               {[this](int id, const link::Frame& frame) { Send(id, link::Encode(frame)); },
                [this](int id) { Close(id); },
                // What is pushed to many is news that can wait for the next reply, or a moment.
                [this](const std::vector<int>& ids, const link::Frame& frame) { SendToMany(ids, frame); }}) {
        for (int i = 0; i < kReaderThreads; ++i) {
            Reader& reader = *readers.emplace_back(std::make_unique<Reader>());
            reader.thread = std::thread([&reader] { reader.io.run(); });
        }
        acceptor.non_blocking(true);
        Accept();
        Tick();
        Hear();
        thread = std::thread([this] { io.run(); });
    }

    ~Loop() {
        io.stop();
        thread.join();
        for (const auto& reader : readers) {
            reader->io.stop();
            reader->thread.join();
        }
        // Before the sockets close, so that no write goes to a descriptor that the system has handed out again.
        senders.reset();
        for (const auto& reader : readers) reader->peers.clear();
    }

    int Port() const { return port; }

    void Administer(const std::function<void(Call&)>& work) {
        asio::post(io, std::packaged_task<void()>([&] { game.Administer(work); })).get();
    }

    void EmptyLog() {
        asio::post(io, std::packaged_task<void()>([&] { game.EmptyLog(); })).get();
    }

    void CatchUp() {
        asio::post(io, std::packaged_task<void()>([&] {
                       for (bool beat = true; game.Background(beat); beat = false) {
                       }
                       Hear();
                   }))
            .get();
    }

private:
    // On the thread that owns the state.

    void Tick(Clock::duration pause = kBackgroundPause) {
        background.expires_after(pause);
        background.async_wait([this](auto cancelled) {
            if (cancelled) return;
            // An address with nothing open is forgotten once it has earned back all it may open at once.
            if (++ticks % kTicksPerSweep == 0)
                std::erase_if(addresses, [&](const auto& entry) {
                    const Address& from = entry.second;
                    const double idle = std::chrono::duration<double>(Clock::now() - from.refilled).count();
                    return from.open == 0 &&
                           from.arrivals + idle * limits.connectionsPerSecond >= limits.connectionBurst;
                });
            const auto began = Clock::now();
            try {
                game.Background();
            } catch (const std::exception& error) {
                fmt::print(stderr, "Background work failed: {}\n", error.what());
            }
            Hear();
            // On a busy machine a piece takes longer; the pause grows with it, so it never has much of the thread.
            Tick(std::max<Clock::duration>(kBackgroundPause, kBackgroundShare * (Clock::now() - began)));
        });
    }

    /// Waits for the announcements of the other servers, on the listening connection as it is now. A lost one is
    /// opened again by a beat, and the next tick waits on the new one.
    void Hear() {
        if (!cluster || cluster->ListenerGeneration() == heardGeneration || cluster->Descriptor() < 0) return;
        heardGeneration = cluster->ListenerGeneration();
        asio::error_code ignored;
        static_cast<void>(announcements.close(ignored));
        // A copy of the descriptor, which the stream closes; the database's library closes its own.
        announcements.assign(dup(cluster->Descriptor()));
        WaitForAnnouncements();
    }

    void WaitForAnnouncements() {
        announcements.async_wait(asio::posix::stream_descriptor::wait_read,
                                 [this, generation = heardGeneration](auto error) {
                                     if (error || generation != cluster->ListenerGeneration()) return;
                                     game.Hear();
                                     if (generation == cluster->ListenerGeneration() && cluster->Descriptor() >= 0) {
                                         WaitForAnnouncements();
                                     } else {
                                         // Lost: the next beat opens another, and the next tick listens to it.
                                         heardGeneration = 0;
                                     }
                                 });
    }

    /// The reader of the next connection; they take turns.
    Reader& NextReader() { return *readers[nextReader++ % readers.size()]; }

    /// Each connection is accepted straight into the context of the thread that is to read it.
    void Accept() {
        Reader& reader = NextReader();
        acceptor.async_accept(reader.io, [this, &reader](auto error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely; trying again at once would spin.
                acceptPause.expires_after(kAcceptPause);
                return acceptPause.async_wait([this](auto) { Accept(); });
            }
            Take(reader, std::move(socket));
            for (int more = 1; more < kAcceptsAtOnce; ++more) {
                Reader& next = NextReader();
                tcp::socket another(next.io);
                // The acceptor does not block: an empty backlog, or no descriptor left, ends the turn.
                if (acceptor.accept(another, error)) break;
                Take(next, std::move(another));
            }
            Accept();
        });
    }

    void Take(Reader& reader, tcp::socket socket) {
        asio::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        const auto remote = socket.remote_endpoint(error);
        if (error) return;
        std::string address = remote.address().to_string();
        if (!Admit(address)) return;
        const int id = ++lastPeerId;
        Connection& connection = connections[id];
        connection.reader = &reader;
        connection.opened = Clock::now();
        connection.outbox = senders->Open(socket.native_handle(), limits.unsentBytes, id);
        connection.handoff = std::make_shared<Handoff>();
        ++addresses[address].open;
        connection.address = std::move(address);
        ++open;
        game.Connected(id, connection.address);
        asio::post(reader.io, [this, &reader, id, handoff = connection.handoff, socket = std::move(socket)]() mutable {
            Begin(reader, id, std::move(socket), std::move(handoff));
        });
    }

    /// Whether a new connection from `address` may be kept, making room for it if the server is full.
    bool Admit(const std::string& address) {
        // An address earns new connections at a steady rate, so that strangers who come and go cost it alone.
        const auto now = Clock::now();
        Address& from = addresses.try_emplace(address, Address{0, limits.connectionBurst, now}).first->second;
        from.arrivals = std::min(
            limits.connectionBurst,
            from.arrivals + std::chrono::duration<double>(now - from.refilled).count() * limits.connectionsPerSecond);
        from.refilled = now;
        if (from.open >= limits.connectionsPerAddress || from.arrivals < 1) return false;
        from.arrivals -= 1;
        if (open < room) return true;
        // Idle sockets must not lock players out, so the oldest one that has not logged in gives way.
        int oldest = 0;
        Clock::time_point oldestOpened;
        for (const auto& [id, connection] : connections) {
            if (!connection.open || game.InGame(id)) continue;
            if (oldest == 0 || connection.opened < oldestOpened) {
                oldest = id;
                oldestOpened = connection.opened;
            }
        }
        if (oldest != 0) Close(oldest);
        return open < room;
    }

    /// Handles a frame that a reader has cut, in the order in which the readers handed them over, and tells the
    /// reader what the connection's next frame may be.
    void Handle(int id, const link::Frame& frame) {
        // A connection closed meanwhile hears nothing more; its reader learns of the close.
        if (const auto found = connections.find(id); found == connections.end() || !found->second.open) return;
        try {
            game.Receive(id, frame);
        } catch (const std::exception&) {
            return Close(id);
        }
        const auto found = connections.find(id);
        if (found == connections.end() || !found->second.open) return;
        Handoff& handoff = *found->second.handoff;
        handoff.limit.store(game.InGame(id) ? limits.gameFrameBytes : limits.loginFrameBytes,
                            std::memory_order_relaxed);
        handoff.loggedIn.store(game.LoggedIn(id), std::memory_order_relaxed);
        handoff.handled.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        if (handoff.step.exchange(Handoff::Idle) == Handoff::Waiting) {
            asio::post(found->second.reader->io, [this, reader = found->second.reader, id] { Resume(*reader, id); });
        }
    }

    void Send(int id, std::string_view bytes) {
        const auto found = connections.find(id);
        if (found == connections.end() || !found->second.open) return;
        if (!senders->Queue(found->second.outbox, bytes)) Close(id);
    }

    void SendToMany(const std::vector<int>& ids, const link::Frame& frame) {
        senders->QueueToMany(ids, link::Encode(frame));
    }

    /// Once the writers have let go of the socket, its reader closes it; a connection is forgotten once both have.
    void Close(int id) {
        const auto found = connections.find(id);
        if (found == connections.end() || !found->second.open) return;
        Connection& connection = found->second;
        senders->Close(connection.outbox);
        connection.open = false;
        --open;
        asio::post(connection.reader->io, [this, reader = connection.reader, id] { Shut(*reader, id); });
    }

    /// Once its reader has closed the socket or let go of it, and only then.
    void Forget(int id) {
        Close(id);
        const auto found = connections.find(id);
        if (found == connections.end()) return;
        --addresses[found->second.address].open;
        connections.erase(found);
        game.Disconnected(id);
    }

    // On a reader's thread.

    void Begin(Reader& reader, int id, tcp::socket socket, std::shared_ptr<Handoff> handoff) {
        const auto peer = std::make_shared<Peer>(id, std::move(socket), std::move(handoff), limits.loginFrameBytes);
        peer->bytes = static_cast<double>(limits.loginFrameBytes);
        peer->requests = limits.requestBurst;
        reader.peers[id] = peer;
        Listen(peer);
    }

    /// Hands over the next frame that has arrived, and reads on. A connection's next frame waits until its last one
    /// was handled, and none may read or ask faster than its allowance. Called again whenever something may have
    /// changed; at most one read and one pause are under way for a connection.
    void Listen(const std::shared_ptr<Peer>& peer) {
        if (peer->ended) return;
        Look(*peer);
        if (!peer->reading && !peer->pausing) {
            Refill(*peer);
            if (!peer->handing && peer->requests >= 1) {
                std::optional<link::Frame> frame;
                try {
                    frame = peer->reader.Next();
                } catch (const std::exception&) {
                    return End(*peer);
                }
                if (frame) {
                    peer->requests -= 1;
                    peer->frameBegan.reset();
                    peer->handing = true;
                    peer->handoff->step.store(Handoff::Handing);
                    asio::post(io, [this, id = peer->id, frame = std::move(*frame)] { Handle(id, frame); });
                }
            }
            if (peer->handing && peer->reader.Partial()) {
                // What came next waits for the limit that the last frame leaves, and the client has spoken: only
                // the server can be slow now.
                if (!Ask(*peer)) return Listen(peer);
                peer->deadline.cancel();
                return;
            }
        }
        Watch(peer);
        if (peer->reading || peer->pausing) return;
        const double wait = std::max(Shortfall(peer->bytes, static_cast<double>(limits.readBytesPerSecond)),
                                     Shortfall(peer->requests, limits.requestsPerSecond));
        if (wait > 0) {
            peer->pausing = true;
            peer->pause.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait)));
            return peer->pause.async_wait([this, peer](auto cancelled) {
                peer->pausing = false;
                if (!cancelled) Listen(peer);
            });
        }
        peer->reading = true;
        const std::size_t most = std::min(peer->chunk.size(), static_cast<std::size_t>(peer->bytes));
        peer->socket.async_read_some(asio::buffer(peer->chunk.data(), most),
                                     [this, peer](auto error, std::size_t size) {
                                         peer->reading = false;
                                         if (error) return End(*peer);
                                         if (peer->ended) return;
                                         peer->heard = Clock::now();
                                         peer->bytes -= static_cast<double>(size);
                                         peer->reader.Feed({peer->chunk.data(), size});
                                         Listen(peer);
                                     });
    }

    /// Takes in what the thread that owns the state left, once it has handled the last frame.
    static void Look(Peer& peer) {
        if (!peer.handing || peer.handoff->step.load() != Handoff::Idle) return;
        peer.handing = false;
        peer.limit = peer.handoff->limit.load(std::memory_order_relaxed);
        peer.reader.Limit(peer.limit);
        peer.loggedIn = peer.loggedIn || peer.handoff->loggedIn.load(std::memory_order_relaxed);
        peer.heard = std::max(
            peer.heard, Clock::time_point(Clock::duration(peer.handoff->handled.load(std::memory_order_relaxed))));
    }

    /// Asks to hear when the last frame has been handled; false if it has been already.
    static bool Ask(Peer& peer) {
        int step = Handoff::Handing;
        return peer.handoff->step.compare_exchange_strong(step, Handoff::Waiting) || step == Handoff::Waiting;
    }

    /// The last frame was handled, and the connection's reader asked to hear of it.
    void Resume(Reader& reader, int id) {
        if (const auto found = reader.peers.find(id); found != reader.peers.end()) Listen(found->second);
    }

    void Refill(Peer& peer) {
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - peer.refilled).count();
        peer.refilled = now;
        peer.bytes = std::min(static_cast<double>(peer.limit + sizeof(std::uint32_t)),
                              peer.bytes + seconds * static_cast<double>(limits.readBytesPerSecond));
        peer.requests = std::min(limits.requestBurst, peer.requests + seconds * limits.requestsPerSecond);
    }

    /// The seconds until an allowance that grows by `rate` a second reaches one.
    static double Shortfall(double allowance, double rate) { return allowance >= 1 ? 0 : (1 - allowance) / rate; }

    /// Sets the moment at which the connection is closed unless it has spoken: the end of the frame that it began,
    /// its login, or the silence of a vanished client.
    void Watch(const std::shared_ptr<Peer>& peer) {
        const auto now = Clock::now();
        auto until = peer->heard + limits.silenceSeconds;
        if (!peer->loggedIn) until = std::min(until, peer->opened + limits.loginSeconds);
        if (peer->reader.Partial()) {
            if (!peer->frameBegan) peer->frameBegan = now;
            until = std::min(until, *peer->frameBegan + limits.frameSeconds);
        }
        peer->deadline.expires_at(until);
        peer->deadline.async_wait([this, peer](auto cancelled) {
            if (cancelled || peer->ended) return;
            const bool handing = peer->handing;
            Look(*peer);
            if (!handing) return End(*peer);
            // The server was slow, not the client; the time is counted again once the frame is handled.
            if (!peer->handing || !Ask(*peer)) Listen(peer);
        });
    }

    /// Stops reading and asks the thread that owns the state to end the connection. The socket stays open until the
    /// writers have let go of it.
    void End(Peer& peer) {
        if (std::exchange(peer.ended, true)) return;
        peer.deadline.cancel();
        peer.pause.cancel();
        asio::post(io, [this, id = peer.id] { Forget(id); });
    }

    /// The writers have let go of the socket.
    void Shut(Reader& reader, int id) {
        const auto found = reader.peers.find(id);
        if (found == reader.peers.end()) return;
        const auto peer = found->second;
        reader.peers.erase(found);
        asio::error_code ignored;
        static_cast<void>(peer->socket.close(ignored));
        peer->deadline.cancel();
        peer->pause.cancel();
        if (!std::exchange(peer->ended, true)) asio::post(io, [this, id] { Forget(id); });
    }

    const ConnectionLimits limits;
    Cluster* const cluster;
    /// Connections that may be open at once.
    const std::size_t room;
    /// A reader that lets a message to many find its line full is closed, as one that lets a reply find it so.
    std::unique_ptr<Senders> senders =
        std::make_unique<Senders>(kSenderThreads, [this](int id) { asio::post(io, [this, id] { Close(id); }); });
    /// Their contexts outlive that of the state, whose acceptor makes sockets in them.
    std::vector<std::unique_ptr<Reader>> readers;
    std::size_t nextReader = 0;
    asio::io_context io;
    tcp::acceptor acceptor;
    const int port;
    asio::steady_timer acceptPause{io}, background{io};
    asio::posix::stream_descriptor announcements{io};
    int heardGeneration = 0;
    Game game;
    std::unordered_map<int, Connection> connections;
    std::map<std::string, Address> addresses;
    /// Connections that the thread that owns the state has not closed.
    std::size_t open = 0;
    int lastPeerId = 0;
    long ticks = 0;
    std::thread thread;
};

SocketHost::SocketHost(World& world, std::function<Time()> clock, bool allowDebug, const std::string& address, int port,
                       const ConnectionLimits& limits)
    : loop(std::make_unique<Loop>(world, std::move(clock), allowDebug,
                                  tcp::endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port)),
                                  limits)) {}

SocketHost::~SocketHost() = default;

int SocketHost::Port() const { return loop->Port(); }

void SocketHost::Administer(const std::function<void(Call&)>& work) { loop->Administer(work); }

void SocketHost::CatchUp() { loop->CatchUp(); }

void SocketHost::EmptyLog() { loop->EmptyLog(); }

}  // namespace zorvers::server
