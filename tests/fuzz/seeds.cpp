// Writes the first cases of the fuzzers that take frames: zorvers-fuzz-seeds FOLDER, with a folder for each target.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "platform/link/frame.h"
#include "server/extensions/extensions.h"

namespace {

using namespace zorvers;
using link::Frame;
using link::FrameKind;
using link::Params;

// Binary mode keeps the bytes as they are on every platform. A file of the same name is replaced.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Makes one bare frame for each command of the listed extensions, then adds frames with
// parameters, which get further into the handlers. The order counts: it sets the numbers of the
// seed files and which requests share a session.
std::vector<Frame> Requests() {
    std::vector<Frame> frames;
    std::vector<server::Extension> extensions{
        server::UserDataExtension(),  server::CastleDataExtension(),   server::PlayerDataExtension(),
        server::CollectExtension(),   server::UnlockChestExtension(),  server::DefenseDataExtension(),
        server::ItemDataExtension(),  server::AttackActionExtension(), server::ShopExtension(),
        server::AdsExtension(),       server::ChatExtension(),         server::NotificationsExtension(),
        server::StatisticsExtension()};
    for (const server::Extension& extension : extensions) {
        for (const server::Command& command : extension.commands) {
            Params request;
            // An extension without a command key gets a frame with no parameters.
            if (!extension.commandKey.empty()) request.Put(extension.commandKey, command.name);
            frames.push_back({FrameKind::Extension, extension.name, request});
        }
    }
    const auto attack = [](const char* action, Params more) {
        return Frame{FrameKind::Extension, "AttackAction", Params{{"action", action}}.Merge(more)};
    };
    frames.push_back(attack("CandidateDefenders", {{"group_index", 0}}));
    frames.push_back(attack("NextCandidateLand", {{"candidate_user_id", 3}}));
    frames.push_back(attack("StartAttack", {{"action_id", 1}, {"candidate_land_id", 3}}));
    frames.push_back(attack("AttackerHit", {{"land_item_id", 2}}));
    frames.push_back(attack("AttackerDeath", {{"x_pos", 20}, {"y_pos", 3}, {"deathCauseID", 101}, {"replay", "x"}}));
    frames.push_back(attack("FinishAttack", {{"reached_bank", true}, {"attack_data", "x"}}));
    frames.push_back({FrameKind::Extension, "DefenseData", {{"CMD", "GetData"}, {"user_land_id", 1}}});
    frames.push_back({FrameKind::Extension, "Statistics", {{"CMD", "LeagueLeaderboard"}, {"league", 1}}});
    frames.push_back({FrameKind::Extension, "Chat", {{"CMD", "BuySticker"}, {"index", 2}}});
    frames.push_back({FrameKind::Extension, "Ping", {}});
    frames.push_back({FrameKind::Sync, "", {{"token", 5}}});
    frames.push_back({FrameKind::Logout, "", {}});
    frames.push_back({FrameKind::Login, "DefenseZone", {{"user", "u"}, {"password", "p"}}});
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: zorvers-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<Frame> frames = Requests();
    std::string stream;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string bytes = link::Encode(frames[i]);
        // The first four bytes are the length. The requests fuzzer takes the body alone and puts
        // the length in front itself.
        Write(folder / "requests" / fmt::format("seed-{:02}", i), bytes.substr(4));
        // The frames fuzzer reads the first byte as a piece size, the byte modulo 16 plus 1. As
        // `i` is a multiple of 8 here, the seeds arrive in pieces of 1 or 9 bytes.
        if (i % 8 == 0) Write(folder / "frames" / fmt::format("seed-{:02}", i), std::string(1, char(i)) + bytes);
        stream += bytes;
    }
    // A first byte of 3 means pieces of 4 bytes. The cut at 2000 bytes may fall inside a frame,
    // which gives the reader an unfinished one.
    Write(folder / "frames" / "seed-stream", "\x03" + stream.substr(0, 2000));
    // Sessions: the requests in runs of a few, an attack among them.
    for (std::size_t first = 0; first < frames.size(); first += 6) {
        std::string session;
        // Whole frames with their lengths, and no leading byte, since the sessions fuzzer reads
        // its input as a plain stream. The last run may be shorter: of 14 frames, the third file
        // would hold only two.
        for (std::size_t i = first; i < std::min(first + 6, frames.size()); ++i) session += link::Encode(frames[i]);
        Write(folder / "sessions" / fmt::format("seed-{:02}", first / 6), session);
    }
    // The number becomes the first byte, with which the chat fuzzer picks the type: 0 is a
    // message, 1 a land code and 2 a sticker.
    const std::pair<char, const char*> chat[] = {
        {0, "Who wants a rematch?"}, {1, "{}"}, {2, R"({"sticker":0,"index":3})"}, {2, R"({"sticker":1,"index":5})"}};
    for (std::size_t i = 0; i < std::size(chat); ++i)
        Write(folder / "chat" / fmt::format("seed-{}", i), chat[i].first + std::string(chat[i].second));
}
