#include <thread>

#include "platform/link/frame.h"
#include "server/player.h"
#include "server/raw_socket.h"

namespace zorvers::server {
namespace {

using testing::HasSubstr;

class Connections : public ServerTest {
protected:
    /// A stranger's socket from `source`.
    std::unique_ptr<RawSocket> Stranger(const char* source = "127.0.0.1") {
        auto socket = std::make_unique<RawSocket>();
        socket->From(source);
        socket->Connect(Port());
        return socket;
    }
};

std::string Prefix(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

/// Sends one byte at a time, a fifth of a second apart, until the server closes or the bytes run out.
bool ClosedWhileTrickling(RawSocket& socket, const std::string& bytes) {
    for (const char byte : bytes) {
        socket.Write(std::string(1, byte));
        std::this_thread::sleep_for(200ms);
        if (socket.Closed()) return true;
    }
    return false;
}

/// The next `count` frames, fewer if the connection closes or falls silent first.
std::vector<link::Frame> Frames(RawSocket& socket, std::size_t count) {
    link::FrameReader reader;
    std::vector<link::Frame> frames;
    while (frames.size() < count) {
        if (auto frame = reader.Next()) {
            frames.push_back(std::move(*frame));
        } else if (const auto bytes = socket.ReadSome()) {
            reader.Feed(*bytes);
        } else {
            break;
        }
    }
    return frames;
}

TEST_F(Connections, AFloodIsAnsweredInOrderAtTheRateOfItsAllowance) {
    struct Case {
        const char* name;
        std::function<void(ConnectionLimits&)> lower;
        std::size_t padding;
        int frames;
        /// What the allowance makes the frames take at least.
        std::chrono::milliseconds least;
    };
    const Case cases[] = {
        // 5 at once, then 20 a second: the other 20 take a second.
        {"requests", [](ConnectionLimits& bounds) { bounds.requestBurst = 5, bounds.requestsPerSecond = 20; }, 0, 25,
         900ms},
        // About 48 KiB, of which the first 16 KiB at once and the rest at 16 KiB a second.
        {"bytes", [](ConnectionLimits& bounds) { bounds.readBytesPerSecond = 16 << 10; }, 2000, 24, 1800ms},
    };
    const ConnectionLimits usual = limits;
    for (const Case& flood : cases) {
        SCOPED_TRACE(flood.name);
        limits = usual;
        flood.lower(limits);
        Restart(false);
        std::string bytes;
        for (int token = 1; token <= flood.frames; ++token) {
            bytes += link::Encode(
                {link::FrameKind::Sync, "", {{"token", token}, {"padding", std::string(flood.padding, 'x')}}});
        }
        RawSocket socket;
        socket.Connect(Port());
        const auto began = std::chrono::steady_clock::now();
        socket.Write(bytes);
        const auto replies = Frames(socket, flood.frames);
        EXPECT_GE(std::chrono::steady_clock::now() - began, flood.least);
        ASSERT_EQ(replies.size(), flood.frames);
        for (int token = 1; token <= flood.frames; ++token) EXPECT_EQ(replies[token - 1].params.Int("token"), token);
    }
}

TEST_F(Connections, AFrameRightBehindTheLoginHasTheGamesLimit) {
    const Credentials account = server->CreateAccount();
    RawSocket socket;
    socket.Connect(Port());
    socket.Write(
        link::Encode(
            {link::FrameKind::Login, "DefenseZone", {{"user", account.username}, {"password", account.password}}}) +
        link::Encode({link::FrameKind::Extension,
                      "Statistics",
                      {{"CMD", "Profile"}, {"note", std::string(limits.loginFrameBytes * 4, 'x')}}}));
    // The login's answer, the count of players online, and the profile's.
    const auto replies = Frames(socket, 3);
    ASSERT_EQ(replies.size(), 3U);
    EXPECT_EQ(replies[0].kind, link::FrameKind::Login);
    EXPECT_EQ(replies[2].name, "Profile");
    EXPECT_EQ(replies[2].params.String("error"), "none");
}

TEST_F(Connections, ALoginThatTheServerIsSlowToHandleIsNotLate) {
    limits.loginSeconds = 1s;
    Restart(false);
    const Credentials account = server->CreateAccount();
    RawSocket socket;
    socket.Connect(Port());
    std::thread busy([&] { server->Stall(2s); });
    std::this_thread::sleep_for(500ms);
    // It arrives in time, and the time to log in runs out while the server has not handled it yet.
    socket.Write(link::Encode(
        {link::FrameKind::Login, "DefenseZone", {{"user", account.username}, {"password", account.password}}}));
    const auto replies = Frames(socket, 1);
    busy.join();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].kind, link::FrameKind::Login);
    EXPECT_FALSE(socket.Closed());
}

TEST_F(Connections, ASilentPlayerIsLetGo) {
    limits.silenceSeconds = 1s;
    Restart(false);
    const Credentials account = server->CreateAccount();
    RawSocket socket;
    socket.Connect(Port());
    socket.Write(link::Encode(
        {link::FrameKind::Login, "DefenseZone", {{"user", account.username}, {"password", account.password}}}));
    // The login's answer and the count of players online; then nothing more is said.
    EXPECT_EQ(Frames(socket, 2).size(), 2U);
    EXPECT_EQ(socket.ReadToEnd(), "");
}

TEST_F(Connections, AStrangerCanNeitherSendMuchNorTakeLong) {
    limits.frameSeconds = 1s;
    limits.loginSeconds = 2s;
    Restart(false);
    Player bystander(Port(), server->CreateAccount());

    auto large = Stranger();
    large->Write(Prefix(static_cast<std::uint32_t>(limits.loginFrameBytes + 1)));
    EXPECT_EQ(large->ReadToEnd(), "") << "a frame beyond the limit before login";

    auto silent = Stranger();
    EXPECT_EQ(silent->ReadToEnd(), "") << "no login in time";

    // The bytes trickle in faster than the silence limit, so only the frame's own time can end it.
    auto trickling = Stranger();
    const std::string slow = Prefix(64) + std::string(64, '\x90');
    EXPECT_TRUE(ClosedWhileTrickling(*trickling, slow)) << "a frame that never ends";
    bystander.Castle();
}

TEST_F(Connections, APlayerMaySendMoreThanAStranger) {
    Player player(Port(), server->CreateAccount());
    const std::string note(limits.loginFrameBytes * 4, 'x');
    EXPECT_EQ(player.ErrorOf("Statistics", "Profile", {{"note", note}}), "none");
    EXPECT_TRUE(player.client.IsConnected());
}

TEST_F(Connections, IdleSocketsGiveWayToPlayers) {
    limits.connectionsPerAddress = 4;
    limits.connections = 10;
    limits.connectionBurst = 6;
    limits.connectionsPerSecond = 0.01;
    Restart(false);
    std::vector<std::unique_ptr<RawSocket>> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(Stranger("127.0.0.2"));
    EXPECT_EQ(Stranger("127.0.0.2")->ReadToEnd(), "") << "one more from a full address";
    crowd.clear();
    std::this_thread::sleep_for(200ms);  // until the server has seen them close
    std::vector<std::unique_ptr<RawSocket>> again;
    for (int i = 0; i < 2; ++i) again.push_back(Stranger("127.0.0.2"));
    EXPECT_FALSE(again.back()->Closed());
    EXPECT_EQ(Stranger("127.0.0.2")->ReadToEnd(), "") << "too many new connections from one address";
    for (int i = 0; i < 8; ++i) crowd.push_back(Stranger(i % 2 ? "127.0.0.3" : "127.0.0.4"));

    // Every place is taken by a socket that has not logged in.
    Player player(Port(), server->CreateAccount());
    EXPECT_EQ(player.ErrorOf("CastleData"), "none");
    EXPECT_EQ(again.front()->ReadToEnd(), "") << "the oldest idle socket made room";
    EXPECT_FALSE(crowd.back()->Closed());
}

TEST_F(Connections, TheRouteFileIsServedWhileSlowClientsHang) {
    std::vector<std::unique_ptr<RawSocket>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawSocket>());
        slow.back()->From(fmt::format("127.0.1.{}", i % 3 + 1).c_str());
        slow.back()->Connect(server->HttpPort());
        slow.back()->Write("GET /route.txt HTTP/1.1\r\n");
    }
    // They go on sending a line a second, longer than a request may last.
    for (int round = 0; round < 5; ++round) {
        for (auto& socket : slow) socket->Write("X-Wait: 1\r\n");
        RawSocket browser;
        browser.Patience({2, 0});
        browser.Connect(server->HttpPort());
        browser.Write("GET /route.txt HTTP/1.1\r\nHost: castle.local\r\n\r\n");
        EXPECT_THAT(browser.ReadToEnd().value_or("no answer"), HasSubstr(R"(<Item Key="ip" Value="castle.local"/>)"));
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(slow.front()->ReadToEnd(), "") << "a request has a few seconds in all";
}

}  // namespace
}  // namespace zorvers::server
