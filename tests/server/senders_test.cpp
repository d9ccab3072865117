/*
 * Tests Senders over local socket pairs: a test queues bytes on a line for one end and reads the
 * other end with Drain. They cover order, the limit of a line, messages to many lines and closing.
 * Senders writes from worker threads, so the tests wait for bytes or for silence before they
 * compare.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/senders.h"

namespace zorvers::server {
namespace {

using namespace std::chrono_literals;

struct SocketPair {
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~SocketPair() {
        for (const int end : ends) {
            if (end >= 0) close(end);
        }
    }

    /// What arrives until `expected` bytes have come and then `patience` passes in silence, or a silence of 5 s.
    std::string Drain(std::size_t expected, std::chrono::milliseconds patience = 100ms) const {
        std::string received;
        char chunk[65536];
        pollfd reader{.fd = ends[1], .events = POLLIN};
        // The wait is 5 s while bytes are still missing and the short patience afterwards, so
        // surplus bytes are caught too. With expected at 0, the call just confirms a silence.
        while (poll(&reader, 1, static_cast<int>((received.size() < expected ? 5000ms : patience).count())) > 0) {
            const ssize_t size = read(ends[1], chunk, sizeof chunk);
            if (size <= 0) break;
            received.append(chunk, static_cast<std::size_t>(size));
        }
        return received;
    }

    // Senders writes to ends[0] and Drain reads ends[1]. The -1 keeps the destructor from closing
    // a descriptor that was not opened.
    int ends[2] = {-1, -1};
};

TEST(Senders, KeepTheOrderAndGiveUpOnAReaderThatFallsTooFarBehind) {
    Senders senders(2);
    SocketPair pair;
    constexpr std::size_t kLimit = 1 << 20;
    const auto line = senders.Open(pair.ends[0], kLimit);
    std::string expected;
    // Far more than the socket's buffers hold, so most of it waits in the line.
    for (int i = 0; expected.size() < kLimit / 2; ++i) {
        const std::string piece = std::to_string(i) + std::string(1000, static_cast<char>('a' + i % 26)) + ";";
        // Every third piece, from i = 0 on, is marked as able to wait. The number and the changing
        // letter in each piece make a swap or a loss visible.
        ASSERT_TRUE(senders.Queue(line, piece, i % 3 != 0));
        expected += piece;
    }
    std::this_thread::sleep_for(20ms);
    std::size_t queued = expected.size();
    bool refused = false;
    // The second condition ends the loop at 4 MiB if nothing is refused, so a missing limit fails
    // the test and does not hang it.
    while (!refused && queued < 4 * kLimit) {
        refused = !senders.Queue(line, std::string(4096, '!'));
        queued += 4096;
    }
    EXPECT_TRUE(refused) << "a reader that never reads is refused once the line holds its limit";
    const std::string received = pair.Drain(expected.size());
    // Bytes of '!' may follow, so the length is a lower bound and the comparison covers the first
    // part.
    ASSERT_GE(received.size(), expected.size());
    EXPECT_EQ(received.substr(0, expected.size()), expected);
}

TEST(Senders, SendWhatCanWaitInItsPlaceAmongTheUrgentBytes) {
    Senders senders(1);
    SocketPair pair;
    const auto line = senders.Open(pair.ends[0], 1 << 20);
    // Long enough for the worker to wait for work, as it does on an idle server.
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(senders.Queue(line, "news;", false));
    EXPECT_EQ(pair.Drain(5), "news;");
    ASSERT_TRUE(senders.Queue(line, "more news;", false));
    ASSERT_TRUE(senders.Queue(line, "reply;"));
    EXPECT_EQ(pair.Drain(16), "more news;reply;");
}

TEST(Senders, HandOneMessageToManyLinesAndNameThoseThatCannotTakeIt) {
    std::mutex lock;
    std::vector<int> told;
    // Workers may make this call, hence the lock. It and told are declared before senders and so
    // outlive it.
    Senders senders(2, [&](int connection) {
        const std::lock_guard guard(lock);
        told.push_back(connection);
    });
    SocketPair first, second, full, other;
    const std::string news = "news for all;";
    const auto one = senders.Open(first.ends[0], 1 << 20, 1);
    senders.Open(second.ends[0], 1 << 20, 2);
    // One byte less than the message, so even an empty line cannot take it.
    senders.Open(full.ends[0], news.size() - 1, 3);
    senders.Open(other.ends[0], 1 << 20, 4);
    ASSERT_TRUE(senders.Queue(one, "reply;"));
    // No line was opened for connection 5. It has to be passed over, and the check of told shows
    // that it is not reported either.
    senders.QueueToMany({1, 2, 3, 5}, news);
    ASSERT_TRUE(senders.Queue(one, "next reply;"));
    EXPECT_EQ(first.Drain(6 + news.size() + 11), "reply;" + news + "next reply;");
    EXPECT_EQ(second.Drain(news.size()), news);
    EXPECT_EQ(full.Drain(0, 2 * Senders::kPatience), "");
    EXPECT_EQ(other.Drain(0, 2 * Senders::kPatience), "") << "only the connections named";
    const std::lock_guard guard(lock);
    EXPECT_EQ(told, std::vector<int>{3});
}

TEST(Senders, WriteNothingAfterTheLineIsClosedEvenToADescriptorThatIsReused) {
    Senders senders(1);
    auto first = std::make_unique<SocketPair>();
    const auto line = senders.Open(first->ends[0], 64 << 20);
    // The reader reads nothing, so the line still holds most of this when it is closed.
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(senders.Queue(line, std::string(64 * 1024, 'x')));
    senders.Close(line);
    const int reused = first->ends[0];
    first.reset();

    SocketPair second;
    // A new descriptor gets the lowest free number, so the pair normally takes over those just
    // closed.
    ASSERT_TRUE(second.ends[0] == reused || second.ends[1] == reused) << "the test needs the descriptor again";
    // Whichever end has the old number, nothing of the old line may reach the other.
    std::swap(second.ends[0], second.ends[1]);
    EXPECT_EQ(second.Drain(0, 50ms), "");
    std::swap(second.ends[0], second.ends[1]);
    EXPECT_EQ(second.Drain(0, 50ms), "");
}

}  // namespace
}  // namespace zorvers::server
