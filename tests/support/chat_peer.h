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
            const std::string& command = response.String("cmd");
            if (command == "global_message") return heard.push_back(response.Object("params"));
            if (command == "onlines") return;
            reply = response.Object("params");
            if (command == "UserData") id = reply.Object("user").Int("id");
            if (command == "UserData") name = reply.Object("user").String("name");
            if (command == "CastleData") cups = reply.Object("userData").Int("Cup");
        });
        client.AddListener(link::Event::ConnectionLost, [this](const link::Params&) { lost = true; });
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
    /// Waits for the reply, which it returns.
    link::Params Ask(const std::string& extension, const link::Params& request) {
        reply = {};
        client.Send(extension, request);
        Settle();
        return reply;
    }
    /// Whether the server has closed the connection.
    bool Lost() {
        Settle();
        return lost;
    }

    int id = 0;
    std::string name;
    /// As the castle showed them at the login.
    int cups = 0;

private:
    static server::Credentials NewVeteran(server::Server& server) {
        server::Credentials account = server.CreateAccount();
        server.MakeVeteran(account.username);
        return account;
    }

    void Settle() {
        link::Client::SettleAll(true);
        client.ProcessEvents();
    }

    link::Client client;
    std::vector<link::Params> heard;
    link::Params reply;
    bool lost = false;
};

}  // namespace zorvers
