#include "server/senders.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <utility>

namespace zorvers::server {
namespace {

/// How soon a socket whose reader has fallen behind is tried again.
constexpr std::chrono::milliseconds kRetry{2};
/// An idle line should not keep the room of a large reply.
constexpr std::size_t kKeptBuffer = 64 * 1024;

}  // namespace

class Senders::Line : public std::enable_shared_from_this<Line> {
public:
    Line(int descriptor, std::size_t limit, Worker& owner) : socket(descriptor), unsentLimit(limit), worker(owner) {}

    /// True once nothing is left to send for now; false if the socket takes no more until its reader catches up.
    bool Flush() {
        const std::lock_guard guard(lock);
        if (!closed && !broken) {
            while (sent < queued.size()) {
                const ssize_t size =
                    send(socket, queued.data() + sent, queued.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (size > 0) {
                    sent += static_cast<std::size_t>(size);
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
        queued.clear();
        sent = 0;
        if (queued.capacity() > kKeptBuffer) queued = std::string();
        scheduled = false;
        return true;
    }

    const int socket;
    const std::size_t unsentLimit;
    Worker& worker;
    std::mutex lock;
    std::string queued;
    /// Bytes at the front of `queued` that have left.
    std::size_t sent = 0;
    /// In a worker's hands: in its queue, or being written.
    bool scheduled = false;
    /// In a worker's list of lines that can wait.
    bool deferred = false;
    bool closed = false, broken = false;
};

Senders::Senders(int threads) {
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

std::shared_ptr<Senders::Line> Senders::Open(int descriptor, std::size_t unsentLimit) {
    Worker& worker = *workers[nextWorker++ % workers.size()];
    return std::make_shared<Line>(descriptor, unsentLimit, worker);
}

bool Senders::Queue(Line& line, std::string_view bytes, bool urgent) {
    {
        const std::lock_guard guard(line.lock);
        if (line.closed || line.broken) return true;
        if (line.queued.size() - line.sent + bytes.size() > line.unsentLimit) return false;
        line.queued.append(bytes);
        if (line.scheduled) return true;
        if (!urgent) {
            if (std::exchange(line.deferred, true)) return true;
            bool first = false;
            {
                const std::lock_guard list(line.worker.lock);
                first = line.worker.deferred.empty();
                line.worker.deferred.push_back(line.shared_from_this());
            }
            // A worker with nothing that can wait sleeps until it is woken, so the first such line must wake it; it
            // then takes its own pace.
            if (first) line.worker.wake.notify_one();
            return true;
        }
        line.scheduled = true;
    }
    {
        const std::lock_guard guard(line.worker.lock);
        line.worker.ready.push_back(line.shared_from_this());
    }
    line.worker.wake.notify_one();
    return true;
}

void Senders::Close(Line& line) {
    const std::lock_guard guard(line.lock);
    line.closed = true;
    line.queued = std::string();
    line.sent = 0;
}

void Senders::Work(Worker& worker) {
    std::vector<std::shared_ptr<Line>> batch, waiting, deferred;
    auto nextDeferred = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        {
            std::unique_lock guard(worker.lock);
            const auto due = [&] { return worker.stopping || !worker.ready.empty(); };
            if (!waiting.empty()) {
                worker.wake.wait_for(guard, kRetry, due);
            } else if (!worker.deferred.empty()) {
                worker.wake.wait_until(guard, nextDeferred, due);
            } else {
                worker.wake.wait(guard, [&] { return due() || !worker.deferred.empty(); });
            }
            if (worker.stopping) return;
            batch.assign(std::make_move_iterator(worker.ready.begin()), std::make_move_iterator(worker.ready.end()));
            worker.ready.clear();
            if (const auto now = std::chrono::steady_clock::now(); now >= nextDeferred) {
                deferred.swap(worker.deferred);
                nextDeferred = now + kPatience;
            }
        }
        for (auto& line : deferred) {
            const std::lock_guard guard(line->lock);
            line->deferred = false;
            // One that is scheduled is written anyway.
            if (!std::exchange(line->scheduled, true)) batch.push_back(std::move(line));
        }
        deferred.clear();
        std::ranges::move(waiting, std::back_inserter(batch));
        waiting.clear();
        for (auto& line : batch) {
            if (!line->Flush()) waiting.push_back(std::move(line));
        }
        batch.clear();
    }
}

}  // namespace zorvers::server
