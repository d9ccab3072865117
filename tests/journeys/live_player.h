#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/link/client.h"
#include "server/server.h"

namespace zorvers::journey {

/// A player of the journey who is online beside the device, as a bare connection with that player's own account.
class LivePlayer {
public:
    LivePlayer(server::Server& server, const std::string& username, const std::string& password) {
        client.AddListener(link::Event::ExtensionResponse, [this](const link::Params& response) {
            if (response.String("cmd") == "global_message") heard.push_back(response.Object("params"));
        });
        client.Connect({.port = server.Port()});
        Settle();
        EXPECT_TRUE(client.Login(username, password, "DefenseZone"));
        Settle();
        Ask("UserData", {});
        Ask("CastleData", {});
    }

    void Say(const std::string& message) {
        Ask("Chat", {{"CMD", "SendGlobalMessage"}, {"type", "Message"}, {"message", message}});
    }
    /// The texts heard so far, in order.
    std::vector<std::string> Heard() {
        Settle();
        std::vector<std::string> texts;
        for (const link::Params& message : heard) texts.push_back(message.String("message"));
        return texts;
    }

private:
    void Ask(const std::string& extension, const link::Params& request) {
        client.Send(extension, request);
        Settle();
    }
    void Settle() {
        link::Client::SettleAll(true);
        client.ProcessEvents();
    }

    link::Client client;
    std::vector<link::Params> heard;
};

}  // namespace zorvers::journey
