/*
 * Talks to a server over TCP on a background thread and hands what happens to listeners on the
 * thread that calls ProcessEvents. Each Connect makes a new Connection, whose asio handlers
 * resolve, connect, read, write and watch for silence, and put events in a queue under a mutex.
 * Sending goes the other way: Transmit encodes a frame and posts it to that thread. Settle and
 * SettleAll block until the server echoes a numbered Sync frame, so that replies read before the
 * echo are already queued when they return. A registry of live clients lets SettleAll reach them
 * all.
 */
#include "platform/link/client.h"

#include <fmt/format.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/link/frame.h"

namespace zorvers::link {
namespace {

using asio::ip::tcp;

// These three count watchdog ticks in a row without incoming data, so the real times are multiples
// of the configured probeInterval.
constexpr int kProbesBeforeRetry = 3;
constexpr int kProbesBeforeRefusal = 5;
constexpr int kProbesBeforeLoss = 20;
constexpr std::chrono::milliseconds kFlushLimit{500};

struct QueuedEvent {
    Event event;
    Params params;
};

struct Registry {
    std::mutex mutex;
    std::set<Client*> clients;
};

// Made on first use, so a client constructed during static initialisation finds it ready.
std::shared_ptr<Registry> LiveClients() {
    static const auto registry = std::make_shared<Registry>();
    return registry;
}

}  // namespace

// Kept behind a shared pointer so that ProcessEvents can hold on to the listeners even if one of
// them destroys the client.
struct Client::Listeners {
    std::multimap<Event, Listener> byEvent;
    // Held here because a client in static storage may outlive the registry's own static.
    std::shared_ptr<Registry> registry = LiveClients();
};

/// One attempt to connect and all that follows it. Only the members under the mutex are shared between threads.
class Client::Connection {
public:
    explicit Connection(Config settings) : config(std::move(settings)) {
        // Resolve and Watch start before the thread does, because io.run() returns at once when it
        // has no work. The watchdog, which renews itself, then keeps the loop busy.
        Resolve();
        Watch();
        thread = std::thread([this] { io.run(); });
    }

    ~Connection() { Close(); }

    void Close() {
        // A second call finds the thread already joined and does nothing, so the destructor may
        // follow an explicit Close.
        if (!thread.joinable()) return;
        {
            std::unique_lock lock(mutex);
            // Gives accepted frames, such as a last Logout, up to half a second to be written. A
            // connection that is not open cannot write them, so there is no wait.
            changed.wait_for(lock, kFlushLimit, [this] { return state != State::Open || unsentFrames == 0; });
        }
        io.stop();
        thread.join();
        asio::error_code ignored;
        static_cast<void>(socket.close(ignored));
        state = State::Closed;
        // Events not yet taken are dropped. A ProcessEvents loop still running on this connection
        // then gets nothing from Take and stops.
        events.clear();
    }

    bool IsOpen() {
        std::lock_guard lock(mutex);
        return state == State::Open;
    }

    bool Send(const Frame& frame) {
        {
            std::lock_guard lock(mutex);
            if (state != State::Open) return false;
            // Counted under the same lock as the state check, before the frame reaches the outbox,
            // so Close cannot overlook a frame that is only posted.
            ++unsentFrames;
        }
        asio::post(io, [this, bytes = Encode(frame)]() mutable {
            outbox.push_back(std::move(bytes));
            // Only one write may run at a time. If the outbox already held a frame, the handler of
            // that write goes on to this one.
            if (outbox.size() == 1) Write();
        });
        return true;
    }

    // Each of the two waits may take the full limit, so the call can last twice as long. It
    // returns nothing to say whether the echo came.
    void Sync(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, limit, [this] { return state != State::Connecting; });
        const int token = ++lastSyncSent;
        // Send locks the same mutex, which is not recursive.
        lock.unlock();
        if (!Send({FrameKind::Sync, "", {{"token", token}}})) return;
        lock.lock();
        // Tokens only grow, so an echo of a later one also satisfies this wait. A lost connection
        // ends it early.
        changed.wait_for(lock, limit, [&] { return state != State::Open || lastSyncEchoed >= token; });
    }

    std::size_t Queued() {
        std::lock_guard lock(mutex);
        return events.size();
    }

    std::optional<QueuedEvent> Take() {
        std::lock_guard lock(mutex);
        if (events.empty()) return std::nullopt;
        QueuedEvent next = std::move(events.front());
        events.pop_front();
        return next;
    }

private:
    enum class State { Connecting, Open, Closed };

    void Resolve() {
        resolver.async_resolve(config.host, std::to_string(config.port), [this](auto error, const auto& endpoints) {
            if (error) return End(Event::SocketError, {{"errorMessage", error.message()}});
            asio::async_connect(socket, endpoints, [this](auto refusal, const auto&) {
                if (refusal) return End(Event::Connection, {{"success", false}});
                socket.set_option(tcp::no_delay(true), refusal);
                // Ticks spent connecting are not silence from the server; left in place, three of
                // them would make the first read report a resume that had no retry before it.
                silentProbes = 0;
                Enter(State::Open, Event::Connection, {{"success", true}});
                Read();
            });
        });
    }

    void Watch() {
        watchdog.expires_after(config.probeInterval);
        watchdog.async_wait([this](auto cancelled) {
            // The wait also completes with an error when the timer is cancelled, and must not
            // count as a tick then.
            if (cancelled) return;
            ++silentProbes;
            // Not open can only mean still connecting here, since End stops the loop. The fifth
            // tick gives up on the attempt.
            if (!IsOpen()) {
                if (silentProbes >= kProbesBeforeRefusal) return End(Event::Connection, {{"success", false}});
            } else if (silentProbes >= kProbesBeforeLoss) {
                return Lose("the server stopped answering");
            } else {
                if (silentProbes == kProbesBeforeRetry) Queue(Event::ConnectionRetry, {});
                // Token 0 asks for a sign of life without waking a Sync call, whose tokens start
                // at 1.
                Send({FrameKind::Sync, "", {{"token", 0}}});
            }
            Watch();
        });
    }

    void Read() {
        socket.async_read_some(asio::buffer(chunk), [this](auto error, std::size_t size) {
            if (error) return Lose(error.message());
            // Any data counts as an answer. The retry event goes out on exactly the third silent
            // tick, so a count of 3 or more means one is due its resume.
            if (std::exchange(silentProbes, 0) >= kProbesBeforeRetry) Queue(Event::ConnectionResume, {});
            try {
                reader.Feed({chunk.data(), size});
                while (auto frame = reader.Next()) Receive(std::move(*frame));
            } catch (const std::runtime_error& malformed) {
                return Lose(malformed.what());
            }
            Read();
        });
    }

    void Receive(Frame frame) {
        switch (frame.kind) {
            case FrameKind::Login:
                return Queue(Event::Login,
                             {{"user", Params{{"name", frame.params.String("user")}}}, {"zone", frame.name}});
            case FrameKind::LoginError:
                return Queue(Event::LoginError, {{"errorCode", frame.params.Int("errorCode")},
                                                 {"errorMessage", frame.params.String("errorMessage")}});
            case FrameKind::Logout: return Queue(Event::Logout, {});
            case FrameKind::Extension: {
                // The reply's own values are nested under "params" with the name beside them as
                // "cmd", so a value that is itself called "cmd" cannot clash.
                Params response{{"cmd", frame.name}};
                response.Put("params", std::move(frame.params));
                return Queue(Event::ExtensionResponse, std::move(response));
            }
            case FrameKind::Sync: {
                std::lock_guard lock(mutex);
                // The maximum keeps a probe's echo of 0 from lowering the mark that Sync waits on.
                lastSyncEchoed = std::max(lastSyncEchoed, frame.params.Int("token"));
                changed.notify_all();
            }
        }
    }

    void Write() {
        // The buffer only refers to the string, so the frame stays at the front until the write is
        // done. Adding to the back of a deque does not move it.
        asio::async_write(socket, asio::buffer(outbox.front()), [this](auto error, std::size_t) {
            if (error) return Lose(error.message());
            outbox.pop_front();
            if (!outbox.empty()) Write();
            std::lock_guard lock(mutex);
            --unsentFrames;
            changed.notify_all();
        });
    }

    void Queue(Event event, Params params) {
        std::lock_guard lock(mutex);
        events.push_back({event, std::move(params)});
    }

    void Enter(State next, Event event, Params params) {
        // State and event change under one lock, so whoever wakes up on the new state finds its
        // event already queued.
        std::lock_guard lock(mutex);
        state = next;
        events.push_back({event, std::move(params)});
        changed.notify_all();
    }

    void Lose(const std::string& reason) { End(Event::ConnectionLost, {{"reason", reason}}); }

    // Stopping the loop means that no other handler runs, so the end is reported once.
    void End(Event event, Params params) {
        io.stop();
        asio::error_code ignored;
        static_cast<void>(socket.close(ignored));
        Enter(State::Closed, event, std::move(params));
    }

    const Config config;
    asio::io_context io;
    tcp::resolver resolver{io};
    tcp::socket socket{io};
    asio::steady_timer watchdog{io};
    std::array<char, 16384> chunk{};
    FrameReader reader;
    std::deque<std::string> outbox;
    int silentProbes = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Connecting;
    std::deque<QueuedEvent> events;
    // Frames accepted by Send and not yet written. After a lost connection it can stay above zero,
    // which is why Close looks at the state too.
    int unsentFrames = 0;
    int lastSyncSent = 0;
    int lastSyncEchoed = 0;
};

Client::Client() : listeners(std::make_shared<Listeners>()) {
    std::lock_guard lock(listeners->registry->mutex);
    listeners->registry->clients.insert(this);
}

Client::~Client() {
    {
        // Leaves the registry first, so SettleAll cannot meet a client that is being torn down.
        // Disconnect runs outside the lock because it may wait for a flush.
        std::lock_guard lock(listeners->registry->mutex);
        listeners->registry->clients.erase(this);
    }
    Disconnect();
}

void Client::AddListener(Event event, Listener listener) { listeners->byEvent.emplace(event, std::move(listener)); }

// Returns before the connection is made; success or refusal arrives later as an event. Marking the
// client unsettled makes the next Settle wait for that outcome.
void Client::Connect(const Config& config) {
    Disconnect();
    connection = std::make_shared<Connection>(config);
    unsettled = true;
}

void Client::Disconnect() {
    if (connection) connection->Close();
    connection.reset();
}

bool Client::IsConnected() const { return connection && connection->IsOpen(); }

bool Client::Login(const std::string& user, const std::string& password, const std::string& zone) {
    return Transmit({FrameKind::Login, zone, {{"user", user}, {"password", password}}});
}

bool Client::Logout() { return Transmit({FrameKind::Logout}); }

bool Client::Send(const std::string& extension, const Params& params) {
    return Transmit({FrameKind::Extension, extension, params});
}

bool Client::Transmit(const Frame& frame) {
    if (!connection || !connection->Send(frame)) {
        fmt::print(stderr, "Not connected: \"{}\" was not sent\n", frame.name);
        return false;
    }
    unsettled = true;
    return true;
}

namespace {
std::atomic<bool> eventsHeld = false;
/// Only touched on the thread that processes events.
std::string lostReply, garbledReply;

bool Takes(std::string& armed, const QueuedEvent& event) {
    // An empty name means that nothing is armed. A match disarms it, so just one reply is
    // affected.
    if (armed.empty() || event.event != Event::ExtensionResponse || event.params.String("cmd") != armed) return false;
    armed.clear();
    return true;
}
}  // namespace

// Applies to every client. Held events are not lost but stay queued until a later ProcessEvents.
void Client::HoldEvents(bool held) { eventsHeld = held; }
void Client::LoseNextReply(std::string name) { lostReply = std::move(name); }
void Client::GarbleNextReply(std::string name) { garbledReply = std::move(name); }

int Client::ProcessEvents() {
    if (eventsHeld) return 0;
    // A listener may destroy this client, so the loop touches only its own copies.
    const auto source = connection;
    const auto targets = listeners;
    int handled = 0;
    // The count is fixed at the start, so events that arrive while listeners run wait for the next
    // call and cannot keep this one going.
    for (std::size_t due = source ? source->Queued() : 0; due > 0; --due) {
        auto next = source->Take();
        if (!next) break;
        ++handled;
        // A lost reply reaches no listener but still counts as handled.
        if (Takes(lostReply, *next)) continue;
        if (Takes(garbledReply, *next))
            next->params = {{"cmd", next->params.String("cmd")}, {"params", Params{{"error", "none"}, {"clock", "?"}}}};
        const auto [first, last] = targets->byEvent.equal_range(next->event);
        for (auto entry = first; entry != last; ++entry) entry->second(next->params);
    }
    return handled;
}

bool Client::Settle(std::chrono::milliseconds limit) {
    // Reports whether there was anything to wait for, not whether the server answered. The flag is
    // cleared either way, so a second call in a row returns false at once.
    if (!std::exchange(unsettled, false) || !connection) return false;
    connection->Sync(limit);
    return true;
}

bool Client::SettleAll(bool force) {
    const auto registry = LiveClients();
    std::lock_guard lock(registry->mutex);
    bool busy = false;
    // The compound assignment does not short-circuit, so every client settles even after one was
    // busy.
    for (Client* client : registry->clients) busy |= client->Settle();
    // A client settled early in the first round may since have been sent something caused by a
    // later one, so all are synced once more. A lone client needs this only when forced.
    if (force || (busy && registry->clients.size() > 1)) {
        for (Client* client : registry->clients) {
            if (client->connection) client->connection->Sync(kSettleLimit);
        }
    }
    return busy;
}

}  // namespace zorvers::link
