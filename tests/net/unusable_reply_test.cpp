#include <gmock/gmock.h>

#include "core/data/user_data.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/link/client.h"
#include "platform/scene/scenes.h"
#include "support/journey.h"

namespace zorvers {
namespace {

// The castle's data with a key of the wrong type: the castle cannot be shown, and the player must not be left behind
// the closed curtain. The connection counts as lost, and a new one brings the castle back.
TEST(UnusableReply, ACastleDataReplyThatCannotBeReadLeadsToANewConnection) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const int gold = UserData::GetPlayerGold();
    game.expectsErrors = true;
    link::Client::LoseNextReply("CastleData");
    Loading::LoadScene("Castle");
    game.Until("the castle asks for its data", [] { return Scenes::Current() == "Castle" && Loading::IsFaded(); });
    game.Wait(1);
    Service::Instance->OnExtensionResponse({{"cmd", "CastleData"}, {"params", link::Params{{"clock", "noon"}}}});
    game.Until("\"connection_lost\"", 3);
    EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr("Unusable reply \"CastleData\"")));
    game.expectsErrors = false;

    // The title connects again by itself while the message is still up.
    game.UntilScene("Menu");
    game.UntilScene("Castle", 30);
    if (game.Sees("\"login\"")) game.Tap("\"login\"");
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
}

}  // namespace
}  // namespace zorvers
