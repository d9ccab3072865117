#include "loop.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "line.h"

namespace zorvers::load {
namespace {

constexpr std::chrono::seconds kPatience{10};

/// Runs a spawned task to its end and then lets go of it.
struct Driver {
    struct promise_type {
        Driver get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

}  // namespace

struct DriverOf {
    static Driver Drive(Loop& loop, Task<> task) {
        ++loop.live;
        try {
            co_await task;
        } catch (const std::exception&) {
        }
        --loop.live;
    }
};

Loop::Loop() : poller(epoll_create1(EPOLL_CLOEXEC)) {
    if (poller < 0) throw std::system_error(errno, std::generic_category(), "epoll");
}

Loop::~Loop() { close(poller); }

void Loop::Spawn(Task<> task) { spawned.push_back(std::move(task)); }

void Loop::Run() {
    for (Task<>& task : spawned) DriverOf::Drive(*this, std::move(task));
    spawned.clear();
    std::vector<epoll_event> events(512);
    while (live > 0) {
        int timeout = -1;
        if (!timers.empty()) {
            const auto left = timers.top().when - Clock::now();
            // Rounded up, so that a timer is never woken for before its time.
            timeout = static_cast<int>(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        const int count = epoll_wait(poller, events.data(), static_cast<int>(events.size()), timeout);
        if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "epoll_wait");
        for (int i = 0; i < count; ++i) {
            // A connection may have ended since the kernel listed it, when an earlier event's task let go of it.
            const auto found = connections.find(events[i].data.u64);
            if (found != connections.end()) found->second->Happened(events[i].events);
        }
        const auto now = Clock::now();
        while (!timers.empty() && timers.top().when <= now) {
            const Timer timer = timers.top();
            timers.pop();
            if (timer.connection != 0) {
                const auto found = connections.find(timer.connection);
                if (found != connections.end()) found->second->TimedOut(timer.wait);
            } else {
                lateness.push_back(std::chrono::duration_cast<std::chrono::microseconds>(now - timer.when).count());
                timer.waiting.resume();
            }
        }
    }
}

std::uint64_t Loop::Watch(Connection& connection, int handle) {
    const std::uint64_t id = ++nextId;
    epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.u64 = id}};
    if (epoll_ctl(poller, EPOLL_CTL_ADD, handle, &event) != 0) {
        throw std::system_error(errno, std::generic_category(), "epoll_ctl");
    }
    connections.emplace(id, &connection);
    return id;
}

Connection::~Connection() {
    if (id != 0) loop.Forget(id);
    if (handle >= 0) close(handle);
}

Task<> Connection::Connect(const Address& server, const std::string& source) {
    addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error("unknown host " + server.host);
    }
    const sockaddr_in to = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), "socket");
    if (!source.empty()) {
        const sockaddr_in local{AF_INET, 0, {inet_addr(source.c_str())}};
        if (bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            throw std::runtime_error("cannot send from " + source);
        }
    }
    const int yes = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const bool waits = connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0;
    if (waits && errno != EINPROGRESS)
        throw std::runtime_error(fmt::format("cannot connect to {}:{}", server.host, server.port));
    // Only now, as an unconnected socket reads as hung up.
    id = loop.Watch(*this, handle);
    if (waits) {
        connecting = true;
        try {
            co_await Reply();
        } catch (const std::runtime_error&) {
            throw std::runtime_error(fmt::format("cannot connect to {}:{}", server.host, server.port));
        }
    }
}

void Connection::Send(const link::Frame& frame) {
    if (lost) throw std::runtime_error("connection lost");
    if (sent == unsent.size()) {
        unsent.clear();
        sent = 0;
    }
    unsent += link::Encode(frame);
    Flush();
    if (lost) throw std::runtime_error("connection lost");
}

void Connection::Flush() {
    while (!lost && sent < unsent.size()) {
        const ssize_t size = send(handle, unsent.data() + sent, unsent.size() - sent, MSG_NOSIGNAL);
        if (size > 0) {
            sent += static_cast<std::size_t>(size);
        } else if (size < 0 && errno == EINTR) {
            continue;
        } else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The loop flushes the rest once the socket is writable again.
            return;
        } else {
            Lose("could not send");
        }
    }
}

bool Connection::Ready() {
    if (lost || next) return true;
    if (connecting) return false;
    try {
        while (auto frame = reader.Next()) {
            if (frame->kind != link::FrameKind::Extension || !IsPush(frame->name)) {
                next = std::move(frame);
                return true;
            }
        }
    } catch (const link::FrameError&) {
        Lose("a frame it could not read");
        return true;
    }
    return false;
}

void Connection::Wait(std::coroutine_handle<> awaiting) {
    waiting = awaiting;
    loop.Patience(Clock::now() + kPatience, id, ++wait);
}

link::Frame Connection::Await::await_resume() {
    if (!connection.next) throw std::runtime_error("connection lost");
    link::Frame frame = std::move(*connection.next);
    connection.next.reset();
    return frame;
}

void Connection::Happened(std::uint32_t events) {
    if (connecting && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size);
        connecting = false;
        if (error != 0) {
            Lose("could not connect");
        } else {
            // Connected: the wait ends with a frame of no kind, which the connecting task drops.
            next.emplace();
        }
    } else if (events & EPOLLOUT) {
        Flush();
    }
    if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
        char chunk[65536];
        for (;;) {
            const ssize_t size = recv(handle, chunk, sizeof chunk, 0);
            if (size > 0) {
                reader.Feed({chunk, static_cast<std::size_t>(size)});
                // A short read emptied the socket, and whatever comes after it is another edge; but the end of
                // the stream comes with no edge of its own, so it is read on to.
                if (static_cast<std::size_t>(size) < sizeof chunk && !(events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR))) {
                    break;
                }
            } else if (size < 0 && errno == EINTR) {
                continue;
            } else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                Lose(size == 0 ? "closed by the server" : "broken");
                break;
            }
        }
    }
    // The task that resumes may end this connection, so nothing of it is touched after.
    if (waiting && Ready()) std::exchange(waiting, {}).resume();
}

void Connection::TimedOut(std::uint64_t timedOut) {
    if (!waiting || timedOut != wait) return;
    Lose("no reply within 10 s");
    std::exchange(waiting, {}).resume();
}

}  // namespace zorvers::load
