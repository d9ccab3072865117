#include <nlohmann/json.hpp>

#include "rules/chat.h"
#include "server/json.h"
#include "server/text.h"
#include "tests/fuzz/entries.h"
#include "tests/fuzz/players.h"

namespace zorvers::fuzz {
namespace {

constexpr const char* kTypes[] = {"Message", "LandCode", "Sticker", ""};

/// What another player's chat takes from the payload, read the way it reads it.
void CheckReceived(const link::Params& push) {
    const std::string& type = push.String("type");
    const std::string& payload = push.String("message");
    if (type == "Message") return;
    const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    Check(json.is_object(), "a relayed payload is an object");
    if (type == "Sticker") {
        Check(json.at("sticker").is_number_integer() && json.at("index").is_number_integer(), "a sticker is numbers");
        Check(rules::IsSticker(json.at("sticker").get<int>(), json.at("index").get<int>()), "a relayed sticker exists");
    } else {
        Check(type == "LandCode" && json.at("code").is_string(), "a relayed land code is text");
    }
}

}  // namespace

void ChatPayloads(Bytes bytes) {
    if (bytes.empty()) return;
    const std::string message(Text(bytes.subspan(1)));
    const std::string type = kTypes[bytes[0] % std::size(kTypes)];

    // The server's own reading of a payload, which must refuse rather than fail.
    try {
        const link::Params read = server::ParseJson(message);
        const std::string written = server::ToJson(read);
        Check(server::ToJson(server::ParseJson(written)) == written, "an object writes back as it was read");
    } catch (const link::ParamError&) {  // NOLINT(bugprone-empty-catch)
        // A message that is not an object is refused, which is all that may happen to it.
    }
    server::IsPlainText(message, 300);

    const link::Frame send{
        link::FrameKind::Extension, "Chat", {{"CMD", "SendGlobalMessage"}, {"message", message}, {"type", type}}};
    for (const auto& [connection, frame] : Players::Shared().Receive(Players::kMe, send)) {
        if (frame.name == "global_message" && connection == Players::kOther) CheckReceived(frame.params);
        if (frame.name == "SendGlobalMessage" && connection == Players::kMe) {
            const std::string& error = frame.params.String("error");
            Check(error != "server error", "a message is refused, not failed");
        }
    }
}

}  // namespace zorvers::fuzz
