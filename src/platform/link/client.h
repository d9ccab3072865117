#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/link/params.h"

namespace zorvers::link {

struct Frame;

enum class Event {
    Connection,         ///< "success" (bool)
    SocketError,        ///< "errorMessage": the host's name could not be resolved
    ConnectionRetry,    ///< the server has stopped answering and is being probed
    ConnectionResume,   ///< it answers again
    ConnectionLost,     ///< "reason"
    Login,              ///< "user" (an object with "name"), "zone"
    Logout,             ///< no parameters
    LoginError,         ///< "errorCode" (int), "errorMessage"
    ExtensionResponse,  ///< "cmd" (string), "params" (object)
};

struct Config {
    std::string host = "127.0.0.1";
    int port = 9939;
    /// The server is probed after this long without a byte from it.
    std::chrono::milliseconds probeInterval{2000};
};

/// A connection to the game server. The socket runs on a thread of its own; listeners run only inside
/// ProcessEvents. Destroying a client closes it and drops its queued events, also from inside a listener.
class Client {
public:
    using Listener = std::function<void(const Params&)>;
    static constexpr std::chrono::milliseconds kSettleLimit{10000};

    Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    void AddListener(Event event, Listener listener);

    /// Starts over with a new connection; the outcome arrives as an event.
    void Connect(const Config& config);
    /// Closes the connection after what was sent has left. Raises no event.
    void Disconnect();
    bool IsConnected() const;

    /// These three return false, and send nothing, while the client is not connected.
    bool Login(const std::string& user, const std::string& password, const std::string& zone);
    bool Logout();
    bool Send(const std::string& extension, const Params& params);

    /// Runs the listeners of the events queued before this call, in order, and returns how many events that was.
    int ProcessEvents();

    /// Blocks until the server has handled all that was sent and its replies are queued, or the connection has
    /// ended, or the limit has passed. Returns false at once if nothing was sent or connected since the last call.
    bool Settle(std::chrono::milliseconds limit = kSettleLimit);
    /// Settles every client of the process, including what one client's requests made the server push to another.
    /// `force` makes the round trip even if nothing was sent, to notice a server that was stopped.
    static bool SettleAll(bool force = false);
    /// While held, ProcessEvents handles nothing and every event waits in its queue, as behind a slow network.
    static void HoldEvents(bool held);
    /// The next reply of this name that arrives is thrown away unseen, as a reply that never came would be.
    static void LoseNextReply(std::string name);
    /// The next reply of this name that arrives has a key of the wrong type, as from a server out of step with the
    /// game. An empty name disarms it.
    static void GarbleNextReply(std::string name);

private:
    class Connection;
    struct Listeners;

    bool Transmit(const Frame& frame);

    std::shared_ptr<Connection> connection;
    std::shared_ptr<Listeners> listeners;
    bool unsettled = false;
};

}  // namespace zorvers::link
