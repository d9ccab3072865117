#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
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
///
/// The caller only hands its bytes to the thread that writes the line, once for all the lines of that thread: it never
/// waits for a line that is being written, nor takes a lock for each reader of a message to many.
class Senders {
public:
    class Line;

    /// `full` hears, on a writing thread, of each connection that a message to many found holding its limit; the
    /// message is not queued for it.
    explicit Senders(int threads, std::function<void(int connection)> full = {});
    Senders(const Senders&) = delete;
    ~Senders();

    /// For a connected, non-blocking-safe socket that the caller owns and keeps open until it has called Close.
    /// `connection` names it to QueueToMany.
    std::shared_ptr<Line> Open(int descriptor, std::size_t unsentLimit, int connection = 0);
    /// False, and nothing queued, if the line would then hold more than its limit: the reader is not reading.
    /// Without `urgent`, the bytes may wait up to kPatience for the next urgent ones.
    bool Queue(const std::shared_ptr<Line>& line, std::string_view bytes, bool urgent = true);
    /// The same bytes, which can wait, for each of the connections; each writing thread picks out its own, so the
    /// caller's work does not grow with their number.
    void QueueToMany(std::vector<int> connections, std::string bytes);

    static constexpr std::chrono::milliseconds kPatience{50};
    /// Drops what is unsent. Once it returns, no thread uses the descriptor, which may be closed. Only from the thread
    /// that queues.
    void Close(const std::shared_ptr<Line>& line);

private:
    enum class Kind { Adopt, Bytes, Urgent, ToMany, Retire };

    struct Item {
        Kind kind;
        std::shared_ptr<Line> line;
        std::shared_ptr<const std::string> bytes;
        std::shared_ptr<const std::vector<int>> connections;
    };

    struct Worker {
        std::mutex lock;
        std::condition_variable wake;
        /// Handed over and not yet taken, in the order in which they were queued.
        std::vector<Item> inbox;
        bool stopping = false;
        std::thread thread;
    };

    static void Hand(Worker& worker, Item item);
    void Work(Worker& worker);

    const std::function<void(int)> full;
    std::vector<std::unique_ptr<Worker>> workers;
    std::size_t nextWorker = 0;
};

}  // namespace zorvers::server
