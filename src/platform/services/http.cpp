/*
 * Runs each download on a detached thread of its own and hands the result back in the engine's
 * pump. Start lists a Download and gives the thread the request and a stop token, Work fetches and
 * decodes, and Deliver calls back for entries that are finished or overdue. The list has no lock,
 * so all of the Http calls belong on the thread that runs the pump. An entry whose owner is empty
 * is dead, and the next Deliver removes it.
 */
#include "platform/services/http.h"

#include <httplib.h>

#include <csignal>
#include <future>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform/render/capture.h"
#include "platform/scene/engine.h"

namespace zorvers {
namespace {

using Clock = std::chrono::steady_clock;

struct Result {
    HttpResponse response;
    DownloadedImage image;
};

struct Download {
    Ref<Entity> owner;
    std::function<void(const Result&)> done;
    // It comes from a packaged_task and not from std::async, whose future would wait for the
    // thread when destroyed.
    std::future<Result> result;
    Clock::time_point deadline;
    std::stop_source stop;
    bool awaited = true;

    // The worker holds only a token and its own copy of the request, so it may outlive this entry.
    // The stop takes effect when its next piece of body arrives.
    ~Download() { stop.request_stop(); }
    bool IsReady() const { return result.wait_for(Clock::duration::zero()) == std::future_status::ready; }
};

std::vector<std::unique_ptr<Download>> downloads;

HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop) {
    const std::string url = request.url.substr(0, request.url.find('#'));
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {.error = "Not an http or https address"};
    // A query may follow the host with no slash between: the path is then "?a=1", and the request
    // below puts the "/" in front. With neither character found, the path is empty and becomes
    // "/".
    const std::size_t pathStart = std::min(url.find_first_of("/?", url.find("//") + 2), url.size());
    const std::string path = url.substr(pathStart);

    httplib::Client client{url.substr(0, pathStart)};
    client.set_follow_location(true);
    // These limits apply to single steps of the exchange; the limit on the whole download is the
    // deadline that Deliver checks.
    client.set_connection_timeout(request.timeout);
    client.set_read_timeout(request.timeout);
    client.set_write_timeout(request.timeout);

    std::string body;
    const httplib::Result answer =
        client.Get(path.starts_with('/') ? path : "/" + path, {request.headers.begin(), request.headers.end()},
                   [&](const char* data, std::size_t size) {
                       body.append(data, size);
                       // Returning false ends the transfer. A body of exactly the limit passes;
                       // the piece that exceeds it is kept, so that the size test below can
                       // recognise the case.
                       return body.size() <= request.sizeLimit && !stop.stop_requested();
                   });
    // Must come before the test of `answer`, which has failed too after such a stop and would give
    // a vaguer error.
    if (body.size() > request.sizeLimit) return {.error = "The answer is too large"};
    if (!answer) return {.error = httplib::to_string(answer.error())};
    const int status = answer->status;
    return {status, std::move(body), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

DownloadedImage Decode(const std::string& file) {
    const bool knownFormat = file.starts_with("\x89PNG") || file.starts_with("\xff\xd8");
    auto bitmap = knownFormat ? DecodeImage(file) : std::nullopt;
    if (!bitmap) return {.error = "Not a picture"};
    return {bitmap->width, bitmap->height, std::move(bitmap->rgba)};
}

// A standard exception becomes a failed response here; otherwise `result.get()` in Deliver would
// throw it again and `done` would not be called.
Result Work(const HttpRequest& request, bool wantsImage, const std::stop_token& stop) try {
    // Writing to a connection that the host has closed must not end the game.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to this thread alone, so the game's other threads keep theirs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Result result{Fetch(request, stop)};
    if (wantsImage && result.response.Ok()) result.image = Decode(result.response.body);
    return result;
} catch (const std::exception& error) {
    return {{.error = error.what()}};
}

void Start(Ref<Entity> owner, HttpRequest request, bool wantsImage, std::function<void(const Result&)> done) {
    auto download = std::make_unique<Download>();
    download->owner = owner;
    download->done = std::move(done);
    // Read before the request is moved into the task.
    download->deadline = Clock::now() + request.timeout;
    std::packaged_task<Result()> task{[request = std::move(request), wantsImage, stop = download->stop.get_token()] {
        return Work(request, wantsImage, stop);
    }};
    download->result = task.get_future();
    // Never joined: a name look-up cannot be interrupted, and quitting must not wait for one.
    std::thread{std::move(task)}.detach();
    downloads.push_back(std::move(download));
}

void Deliver() {
    // A callback may start or cancel downloads, so the list is only ever appended to while it is walked.
    for (std::size_t i = 0, count = downloads.size(); i < count; ++i) {
        // The reference outlives growth of the list, because the vector moves only the pointers.
        Download& download = *downloads[i];
        const bool ready = download.IsReady();
        if (!download.owner || (!ready && Clock::now() < download.deadline)) continue;
        // Emptied before the callback, so the entry is already dead, whatever the callback does,
        // and the erase below removes it.
        const Entity* owner = std::exchange(download.owner, {}).Get();
        Guarded(owner, [&] { download.done(ready ? download.result.get() : Result{{.error = "Timed out"}}); });
    }
    std::erase_if(downloads, [](const auto& download) { return !download->owner; });
}

const EngineTask pump{Phase::Pump, Deliver};
const EngineTask abandon{Phase::Shutdown, [] { downloads.clear(); }};

}  // namespace

void Http::Get(Ref<Entity> owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
    Start(owner, std::move(request), false, [done = std::move(done)](const Result& result) { done(result.response); });
}

void Http::GetImage(Ref<Entity> owner, std::string url, std::function<void(const DownloadedImage&)> done) {
    Start(owner, {.url = std::move(url)}, true, [done = std::move(done)](const Result& result) {
        done(result.response.Ok() ? result.image : DownloadedImage{.error = result.response.error});
    });
}

void Http::Cancel(Ref<Entity> owner) {
    for (const auto& download : downloads) {
        // Only marks the entry: a callback may call this while Deliver is walking the list, and an
        // erase would upset the walk.
        if (download->owner == owner) download->owner = nullptr;
    }
}

void Http::Settle(std::chrono::milliseconds patience) {
    const Clock::time_point limit = Clock::now() + patience;
    for (const auto& download : downloads) {
        if (!download->owner || !std::exchange(download->awaited, false)) continue;
        // The limit is shared: with 5 seconds of patience, ten silent hosts hold the frame for 5
        // seconds in all, not 50.
        download->result.wait_until(std::min(limit, download->deadline));
    }
}

}  // namespace zorvers
