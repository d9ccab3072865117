#include "server/senders.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace zorvers::server {
namespace {

/// How soon a socket whose reader has fallen behind is tried again.
constexpr std::chrono::milliseconds kRetry{2};
/// An idle line should not keep the room of a large reply.
constexpr std::size_t kKeptBuffer = 64 * 1024;

}  // namespace

class Senders::Line {
public:
    Line(int descriptor, std::size_t limit, int id, Worker& owner)
        : socket(descriptor), unsentLimit(limit), connection(id), worker(owner) {}

    /// True once nothing is left to send for now; false if the socket takes no more until its reader catches up.
    /// Only on the line's worker.
    bool Flush() {
        const std::lock_guard guard(lock);
        if (!closed && !broken) {
            while (sent < queued.size()) {
                const ssize_t size =
                    send(socket, queued.data() + sent, queued.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (size > 0) {
                    sent += static_cast<std::size_t>(size);
                    unsent -= static_cast<std::size_t>(size);
                } else if (size < 0 && errno == EINTR) {
                    continue;
                } else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                    queued.erase(0, sent);
                    sent = 0;
                    return false;
                } else {
                    // The reading side notices the same and ends the connection.
                    broken = true;
                    break;
                }
            }
        }
        // What a closed or broken line still holds is dropped.
        unsent -= queued.size() - sent;
        queued.clear();
        sent = 0;
        if (queued.capacity() > kKeptBuffer) queued = std::string();
        scheduled = false;
        return true;
    }

    const int socket;
    const std::size_t unsentLimit;
    const int connection;
    Worker& worker;
    /// Queued and not yet written or dropped.
    std::atomic<std::size_t> unsent = 0;
    /// Held while the socket is written, and by Close.
    std::mutex lock;
    std::atomic<bool> closed = false, broken = false;

    // Only the worker touches these.
    std::string queued;
    /// Bytes at the front of `queued` that have left.
    std::size_t sent = 0;
    /// In the worker's batch to write, or among those that wait for the reader.
    bool scheduled = false;
    /// Among the worker's lines whose bytes can wait.
    bool deferred = false;
    /// Its owner has been told that it is full.
    bool reported = false;
};

Senders::Senders(int threads, std::function<void(int)> fullLine) : full(std::move(fullLine)) {
    for (int i = 0; i < std::max(threads, 1); ++i) {
        auto& worker = *workers.emplace_back(std::make_unique<Worker>());
        worker.thread = std::thread([this, &worker] { Work(worker); });
    }
}

Senders::~Senders() {
    for (const auto& worker : workers) {
        {
            const std::lock_guard guard(worker->lock);
            worker->stopping = true;
        }
        worker->wake.notify_one();
        worker->thread.join();
    }
}

std::shared_ptr<Senders::Line> Senders::Open(int descriptor, std::size_t unsentLimit, int connection) {
    Worker& worker = *workers[nextWorker++ % workers.size()];
    auto line = std::make_shared<Line>(descriptor, unsentLimit, connection, worker);
    Hand(worker, {Kind::Adopt, line, {}, {}});
    return line;
}

void Senders::Hand(Worker& worker, Item item) {
    bool idle = false;
    {
        const std::lock_guard guard(worker.lock);
        idle = worker.inbox.empty();
        worker.inbox.push_back(std::move(item));
    }
    // A worker with a full inbox is awake already, or about to be.
    if (idle) worker.wake.notify_one();
}

bool Senders::Queue(const std::shared_ptr<Line>& line, std::string_view bytes, bool urgent) {
    if (line->closed || line->broken) return true;
    if (line->unsent.load() + bytes.size() > line->unsentLimit) return false;
    line->unsent += bytes.size();
    Hand(line->worker, {urgent ? Kind::Urgent : Kind::Bytes, line, std::make_shared<const std::string>(bytes), {}});
    return true;
}

void Senders::QueueToMany(std::vector<int> connections, std::string bytes) {
    const auto readers = std::make_shared<const std::vector<int>>(std::move(connections));
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    for (const auto& worker : workers) Hand(*worker, {Kind::ToMany, {}, shared, readers});
}

void Senders::Close(const std::shared_ptr<Line>& line) {
    {
        const std::lock_guard guard(line->lock);
        line->closed = true;
    }
    Hand(line->worker, {Kind::Retire, line, {}, {}});
}

void Senders::Work(Worker& worker) {
    std::vector<Item> arrived;
    std::vector<std::shared_ptr<Line>> batch, waiting, deferred;
    /// The lines that this worker writes, by connection.
    std::unordered_map<int, std::shared_ptr<Line>> lines;
    auto nextDeferred = std::chrono::steady_clock::now() + kPatience;
    const auto add = [&](const std::shared_ptr<Line>& line, const std::string& bytes, bool urgent) {
        line->queued += bytes;
        if (line->scheduled) return;
        if (urgent) {
            line->scheduled = true;
            batch.push_back(line);
        } else if (!std::exchange(line->deferred, true)) {
            deferred.push_back(line);
        }
    };
    for (;;) {
        {
            std::unique_lock guard(worker.lock);
            const auto due = [&] { return worker.stopping || !worker.inbox.empty(); };
            if (!waiting.empty()) {
                worker.wake.wait_for(guard, kRetry, due);
            } else if (!deferred.empty()) {
                worker.wake.wait_until(guard, nextDeferred, due);
            } else {
                worker.wake.wait(guard, due);
            }
            if (worker.stopping) return;
            arrived.swap(worker.inbox);
        }
        for (Item& item : arrived) {
            switch (item.kind) {
                case Kind::Adopt: lines[item.line->connection] = item.line; break;
                case Kind::Retire:
                    if (const auto found = lines.find(item.line->connection);
                        found != lines.end() && found->second == item.line) {
                        lines.erase(found);
                    }
                    // Let go of what it holds now rather than at its next turn.
                    add(item.line, {}, true);
                    break;
                case Kind::Bytes:
                case Kind::Urgent: add(item.line, *item.bytes, item.kind == Kind::Urgent); break;
                case Kind::ToMany:
                    for (const int connection : *item.connections) {
                        const auto found = lines.find(connection);
                        if (found == lines.end()) continue;
                        Line& line = *found->second;
                        if (line.closed || line.broken) continue;
                        if (line.unsent.load() + item.bytes->size() > line.unsentLimit) {
                            if (!std::exchange(line.reported, true) && full) full(connection);
                            continue;
                        }
                        line.unsent += item.bytes->size();
                        add(found->second, *item.bytes, false);
                    }
                    break;
            }
        }
        arrived.clear();
        if (const auto now = std::chrono::steady_clock::now(); now >= nextDeferred) {
            for (auto& line : deferred) {
                line->deferred = false;
                // One that is scheduled is written anyway.
                if (!std::exchange(line->scheduled, true)) batch.push_back(std::move(line));
            }
            deferred.clear();
            nextDeferred = now + kPatience;
        }
        std::ranges::move(waiting, std::back_inserter(batch));
        waiting.clear();
        for (auto& line : batch) {
            if (!line->Flush()) waiting.push_back(std::move(line));
        }
        batch.clear();
    }
}

}  // namespace zorvers::server
