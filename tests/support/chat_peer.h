#pragma once

#include <gmock/gmock.h>

#include "platform/link/client.h"
#include "server/server.h"

namespace zorvers {

/// Another player who is online at the same time as the game, as a bare connection to its server with an account of
/// its own: a new veteran's, or the one named.
class ChatPeer {
public:
    explicit ChatPeer(server::Server& server) : ChatPeer(server, NewVeteran(server)) {}

    ChatPeer(server::Server& server, const server::Credentials& account) {
        client.AddListener(link::Event::ExtensionResponse, [this](const link::Params& response) {
            if (response.String("cmd") == "global_message") heard.push_back(response.Object("params"));
            if (response.String("cmd") == "UserData") name = response.Object("params").Object("user").String("name");
        });
        client.Connect({.port = server.Port()});
        Settle();
        EXPECT_TRUE(client.Login(account.username, account.password, "DefenseZone"));
        Settle();
        Ask("UserData", {});
        Ask("CastleData", {});
    }

    void Say(const std::string& type, const std::string& message) {
        Ask("Chat", {{"CMD", "SendGlobalMessage"}, {"type", type}, {"message", message}});
    }
    /// The messages heard so far, in order.
    const std::vector<link::Params>& Heard() {
        Settle();
        return heard;
    }

    std::string name;

private:
    static server::Credentials NewVeteran(server::Server& server) {
        server::Credentials account = server.CreateAccount();
        server.MakeVeteran(account.username);
        return account;
    }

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

}  // namespace zorvers
