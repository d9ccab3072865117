#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace zorvers {

struct HttpRequest {
    /// http or https.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// For the whole download, on the machine's clock.
    std::chrono::milliseconds timeout = std::chrono::seconds{30};
    std::size_t sizeLimit = 8 << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Empty on success. A status outside 200 to 299 is an error too.
    std::string error;

    bool Ok() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
};

struct DownloadedImage {
    int width = 0, height = 0;
    /// Four bytes a pixel, the top row first.
    std::vector<std::uint8_t> rgba;
    /// Empty on success.
    std::string error;
};

/// Downloads on other threads. Each result arrives in a later frame's pump, and never after its owner has ended.
class Http {
public:
    static void Get(Ref<Entity> owner, HttpRequest request, std::function<void(const HttpResponse&)> done);
    /// A PNG or JPEG picture.
    static void GetImage(Ref<Entity> owner, std::string url, std::function<void(const DownloadedImage&)> done);
    /// Drops the results that `owner` is waiting for.
    static void Cancel(Ref<Entity> owner);

    /// For a stepped clock: blocks until the next pump has every result. A download that outlasts `patience` is not
    /// waited for again, so that a silent host cannot stall each frame.
    static void Settle(std::chrono::milliseconds patience = std::chrono::seconds{5});
};

}  // namespace zorvers
