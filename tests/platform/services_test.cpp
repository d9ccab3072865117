/*
 * Runs the HTTP client against a real server on the loopback address, then checks which addresses
 * may be opened and how settings are overridden. The server answers on its own thread, but a
 * callback runs only in an engine frame: Http::Settle waits until the transfers are over, and the
 * Frames after it delivers the results.
 */
#include <httplib.h>

#include <future>

#include "platform/base/assets.h"
#include "platform/render/capture.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/outside.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using namespace std::chrono_literals;

class Downloads : public EngineTest {
protected:
    Downloads() {
        using httplib::Request, httplib::Response;
        server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_header_value("Pragma"); });
        server.Get("/large", [](const Request&, Response& out) { out.body.assign(5000, 'x'); });
        server.Get("/silent", [this](const Request&, Response&) { released.wait(); });
        server.Get("/picture", [this](const Request&, Response& out) { out.body = EncodePng({1, 2, pixels}); });
        // The port is picked here, before the server's thread starts, so host is complete when the
        // first request is made.
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread{[this] { server.listen_after_bind(); }};
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Downloads() override {
        // Frees a handler still waiting in /silent; otherwise the server's thread could not finish
        // and joining it would hang.
        release.set_value();
        server.stop();
    }

    void Settle() {
        Http::Settle();
        Frames();
    }
    HttpResponse Get(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::Get(owner, std::move(request), [&](const HttpResponse& response) { result = response; });
        Http::Settle();
        EXPECT_FALSE(result) << "only the pump may deliver";
        Frames();
        return result.value();
    }

    const std::vector<std::uint8_t> pixels{1, 2, 3, 255, 9, 8, 7, 128};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    // Declared after server, so it is destroyed, and thereby joined, before the server it runs on.
    std::jthread serving;
    std::string host;
    Ref<Object> owner = Object::Create("Owner");
};

TEST_F(Downloads, SendHeadersAndTellAStatusFromANetworkError) {
    const HttpResponse echo = Get({host + "/echo", {{"Pragma", "no-cache"}}});
    EXPECT_TRUE(echo.Ok());
    EXPECT_EQ(echo.body, "no-cache");

    const HttpResponse missing = Get({host + "/missing"});
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.status, 404);

    // None of these yields a status: a port with nothing listening, a scheme that is not HTTP, a
    // port out of range, a body of 5000 bytes against a limit of 4999, and a wait cut off after 50
    // ms.
    for (const HttpRequest& request :
         {HttpRequest{"http://127.0.0.1:1/"}, HttpRequest{"file:///etc/passwd"},
          HttpRequest{"http://127.0.0.1:99999999999/"}, HttpRequest{.url = host + "/large", .sizeLimit = 4999},
          HttpRequest{.url = host + "/silent", .timeout = 50ms}}) {
        const HttpResponse response = Get(request);
        EXPECT_TRUE(!response.Ok() && response.IsNetworkError() && response.body.empty()) << request.url;
    }
}

TEST_F(Downloads, DecodePicturesAndRefuseAnythingElse) {
    DownloadedImage picture, text;
    Http::GetImage(owner, host + "/picture", [&](const DownloadedImage& image) { picture = image; });
    Http::GetImage(owner, host + "/large", [&](const DownloadedImage& image) { text = image; });
    Settle();
    EXPECT_EQ(picture.height, 2);
    // The second pixel keeps its alpha of 128, and its colours come back unchanged beside it.
    EXPECT_EQ(picture.rgba, pixels);
    EXPECT_EQ(text.error, "Not a picture");
}

TEST_F(Downloads, NeverReachAnOwnerThatEndedOrCancelled) {
    Object& ending = Object::Create("Ending");
    Http::Get(ending, {host + "/echo"}, [](auto&) { ADD_FAILURE(); });
    Http::Get(owner, {host + "/echo"}, [](auto&) { ADD_FAILURE(); });
    // The answers are in but not delivered yet, so ending one owner and cancelling for the other
    // must still hold them back in the frame below.
    Http::Settle();
    ending.Destroy();
    Http::Cancel(owner);
    Frames();
}

using OutsideServices = EngineTest;

TEST_F(OutsideServices, OnlyWebMailAndStoreAddressesOpen) {
    for (const char* address : {"https://a.example", "file:///bin/sh", "--help", "/usr/bin/x.desktop", "mailto:a@b"})
        Device::OpenUrl(address);
    EXPECT_THAT(Outside::Requests(OutsideService::Browser), testing::ElementsAre("https://a.example", "mailto:a@b"));
}

TEST_F(OutsideServices, ASettingCanBeOverriddenButNotInvented) {
    const std::string shipped = Settings::Get("route_host");
    Settings::Override("route_host", "elsewhere:1");
    EXPECT_EQ(Settings::Get("route_host"), "elsewhere:1");
    Settings::ClearOverrides();
    EXPECT_EQ(Settings::Get("route_host"), shipped);
    // One letter short of the real key, so it names no setting.
    EXPECT_THROW(Settings::Override("rout_host", "x"), AssetError);
}

}  // namespace
}  // namespace zorvers
