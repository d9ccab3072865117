#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zorvers::server {

/// Writes to sockets on threads of their own, so that the thread that owns the game's state never spends its time in
/// the network: a message to every player is thousands of writes. What is queued for one socket leaves in order, and
/// what is queued while a write is under way leaves with the next one. What is not urgent waits a little for company,
/// so that a busy chat costs a write per player every so often and not one per message.
class Senders {
public:
    class Line;

    explicit Senders(int threads);
    Senders(const Senders&) = delete;
    ~Senders();

    /// For a connected, non-blocking-safe socket that the caller owns and keeps open until it has called Close.
    std::shared_ptr<Line> Open(int descriptor, std::size_t unsentLimit);
    /// False, and nothing queued, if the line would then hold more than its limit: the reader is not reading.
    /// Without `urgent`, the bytes may wait up to kPatience for the next urgent ones.
    bool Queue(Line& line, std::string_view bytes, bool urgent = true);

    static constexpr std::chrono::milliseconds kPatience{50};
    /// Drops what is unsent. Once it returns, no thread uses the descriptor, which may be closed.
    static void Close(Line& line);

private:
    struct Worker {
        std::mutex lock;
        std::condition_variable wake;
        std::deque<std::shared_ptr<Line>> ready;
        /// Lines with bytes that can wait.
        std::vector<std::shared_ptr<Line>> deferred;
        bool stopping = false;
        std::thread thread;
    };

    void Work(Worker& worker);

    std::vector<std::unique_ptr<Worker>> workers;
    std::size_t nextWorker = 0;
};

}  // namespace zorvers::server
