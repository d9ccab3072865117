#include <gmock/gmock.h>

#include "core/data/user_data.h"
#include "net/service.h"
#include "platform/link/client.h"
#include "platform/scene/scenes.h"
#include "tutorial/tutorial_select_player.h"
#include "tutorial_stages.h"

namespace zorvers {
namespace {

void UntilTheNamePanel(Playtest& game) {
    game.Until(
        "the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); }, 60);
}

void ChooseName(Playtest& game, const std::string& name) {
    game.Tap("NameField");
    game.Type(name);
    game.Tap("ConfirmName");
}

TEST(TutorialNaming, ANameConfirmedAgainAfterALostReplyIsStillTheFreeFirstOne) {
    Playtest game;
    ResumeAt(game, TutorialStates::SetName, 1);
    UntilTheNamePanel(game);
    const int gems = UserData::GetPlayerGem();

    // The server takes the name, and the connection breaks before its reply is read.
    link::Client::HoldEvents(true);
    ChooseName(game, "Zara");
    link::Client::SettleAll(true);
    Service::Instance->Disconnect();
    link::Client::HoldEvents(false);
    game.StopServer();
    Scenes::Load("Menu");
    game.Until("Retry", 30);
    game.StartServer();
    game.Tap("Retry");

    // Back in the castle the tutorial still asks for a name, and the player picks another.
    UntilTheNamePanel(game);
    ChooseName(game, "Mina");
    game.Until("the end of the tutorial", [] { return !TutorialManager::instance; });
    EXPECT_EQ(UserData::GetPlayerName(), "Mina");
    EXPECT_EQ(UserData::GetPlayerGem(), gems);

    game.Restart();
    game.UntilScene("Castle", 60);
    EXPECT_EQ(UserData::GetPlayerName(), "Mina");
    EXPECT_EQ(UserData::GetPlayerGem(), gems);
}

}  // namespace
}  // namespace zorvers
