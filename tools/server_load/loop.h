#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "crowd.h"
#include "platform/link/frame.h"

namespace zorvers::load {

using Clock = std::chrono::steady_clock;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().continuation;
        }
        void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

/// Work that runs on a loop when awaited, and hands its result or its exception to the one who awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        coroutine.promise().continuation = caller;
        return coroutine;
    }
    T await_resume() { return coroutine.promise().Take(); }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
    std::coroutine_handle<promise_type> coroutine;
};

class Connection;

/// One thread's event loop: it waits on its connections' sockets and on its timers, and resumes whatever waited.
class Loop {
public:
    Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    /// Starts `task` at the next Run; an exception that leaves it is dropped.
    void Spawn(Task<> task);
    /// Until every task spawned has finished.
    void Run();

    struct Sleep {
        Loop& loop;
        Clock::time_point until;
        bool await_ready() const { return until <= Clock::now(); }
        void await_suspend(std::coroutine_handle<> waiting) { loop.At(until, waiting); }
        void await_resume() const {}
    };
    Sleep Until(Clock::time_point until) { return {*this, until}; }

    /// How late each sleep woke, in microseconds: what this loop adds to the players' pauses when it is too busy.
    std::vector<long> lateness;

private:
    friend class Connection;
    friend struct DriverOf;

    struct Timer {
        Clock::time_point when;
        std::uint64_t order;
        std::coroutine_handle<> waiting;
        /// For a connection's patience: the connection, and which of its waits.
        std::uint64_t connection = 0, wait = 0;
        bool operator>(const Timer& other) const {
            return when != other.when ? when > other.when : order > other.order;
        }
    };

    void At(Clock::time_point when, std::coroutine_handle<> waiting) { timers.push({when, ++order, waiting}); }
    void Patience(Clock::time_point when, std::uint64_t connection, std::uint64_t wait) {
        timers.push({when, ++order, {}, connection, wait});
    }
    std::uint64_t Watch(Connection& connection, int handle);
    void Forget(std::uint64_t id) { connections.erase(id); }

    int poller = -1;
    std::uint64_t order = 0, nextId = 0;
    int live = 0;
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers;
    std::unordered_map<std::uint64_t, Connection*> connections;
    std::vector<Task<>> spawned;
};

/// One connection that speaks the game's frames without blocking its loop. Every wait gives up after 10 s, as a
/// connection that is lost.
class Connection {
public:
    explicit Connection(Loop& loop) : loop(loop) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// From `source` if it is not empty. Throws if the server cannot be reached.
    Task<> Connect(const Address& server, const std::string& source);
    /// Throws if the connection is lost.
    void Send(const link::Frame& frame);

    struct Await {
        Connection& connection;
        bool await_ready() { return connection.Ready(); }
        void await_suspend(std::coroutine_handle<> waiting) { connection.Wait(waiting); }
        link::Frame await_resume();
    };
    /// The next frame that is not pushed to everyone.
    Await Reply() { return {*this}; }
    /// What lost the connection, if it was lost.
    const std::string& Why() const { return why; }

private:
    friend class Loop;

    void Wait(std::coroutine_handle<> waiting);
    bool Ready();
    void Flush();
    void Happened(std::uint32_t events);
    void TimedOut(std::uint64_t wait);

    Loop& loop;
    int handle = -1;
    std::uint64_t id = 0, wait = 0;
    bool connecting = false, lost = false;
    /// Why the connection was lost, the first cause only.
    std::string why;
    void Lose(const char* cause) {
        if (!lost) why = cause;
        lost = true;
    }
    std::coroutine_handle<> waiting;
    std::string unsent;
    std::size_t sent = 0;
    link::FrameReader reader;
    std::optional<link::Frame> next;
};

}  // namespace zorvers::load
