// Every input that the fuzzers kept, crashes found and mended among them, goes through the same entry points here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/entries.h"

namespace zorvers::fuzz {
namespace {

namespace fs = std::filesystem;

// Hands each file of the target's folder to `entry` whole. An exception becomes a failure that
// names the file, and the loop goes on, so one bad case doesn't hide the others.
void FeedCases(const std::string& target, void (*entry)(Bytes)) {
    const fs::path folder = fs::path(ZORVERS_FUZZ_CASES) / target;
    int fed = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        try {
            // The span only borrows from `bytes`, which is gone after this pass of the loop, so an
            // entry point must not keep it.
            entry({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.path() << ": " << error.what();
        }
        ++fed;
    }
    // An empty folder would otherwise pass without testing anything. A missing one throws earlier,
    // from the directory iterator.
    EXPECT_GT(fed, 0) << "no cases in " << folder;
}

TEST(FuzzCases, Frames) { FeedCases("frames", Frames); }
TEST(FuzzCases, Requests) { FeedCases("requests", Requests); }
TEST(FuzzCases, Sessions) { FeedCases("sessions", Sessions); }
TEST(FuzzCases, Recordings) { FeedCases("recordings", Recordings); }
TEST(FuzzCases, ChatPayloads) { FeedCases("chat", ChatPayloads); }
TEST(FuzzCases, RouteFiles) { FeedCases("route", RouteFiles); }

}  // namespace
}  // namespace zorvers::fuzz
