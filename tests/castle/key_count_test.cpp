#include <gtest/gtest.h>

#include <limits>

#include "castle/castle.h"
#include "castle/room.h"
#include "castle/room_info.h"
#include "castle/ui_manager.h"
#include "castle/zorv_center.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "run/attack.h"
#include "server/server.h"
#include "support/journey.h"

namespace zorvers {
namespace {

class KeyCountTest : public testing::TestWithParam<int> {};

/// Every text that the game draws with a count of keys in it, on the screens that are open.
std::vector<std::string> KeyTexts() {
    std::vector<std::string> texts{UIManager::instance->txtKey->GetText(),
                                   Castle::instance->chestRoom->roomInfoUI->TimeLeft->GetText()};
    if (ZorvCenter::Instance && ZorvCenter::Instance->Owner().ActiveInTree())
        texts.push_back(ZorvCenter::Instance->Key->GetInChildren<Text>()->GetText());
    return texts;
}

// An account whose key count went below zero, as a damaged store could leave it, holds no key: the game draws 0 where
// it draws the count, makes no more keys than the room holds, and sells a full set as to any player without keys.
TEST_P(KeyCountTest, ACountBelowZeroIsDrawnAsNoKeys) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const int gems = UserData::GetPlayerGem();
    game.Server().StoreKeys(Preferences::GetString("Username"), GetParam());
    ReenterCastle(game);
    EXPECT_EQ(UserData::Key(), 0);
    EXPECT_EQ(Castle::instance->chestRoom->maxProduction, Attack::KeysCapacity);
    game.Tap("ZorvCenterButton");
    game.Wait(2);
    for (const std::string& text : KeyTexts()) EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_EQ(ZorvCenter::Instance->Key->GetInChildren<Text>()->GetText(), fmt::format("0 / {}", Attack::KeysCapacity));

    game.Tap("FindMatch");
    game.Tap("OnlineAttack");
    game.Tap("BuyKeys");
    game.UntilScene("DefenseEditor");
    EXPECT_EQ(UserData::Key(), Attack::KeysCapacity);
    EXPECT_EQ(UserData::GetPlayerGem(), gems - Attack::KeysCapacity * Attack::KeyPrice);
    game.Restart();
    game.UntilScene("Castle");
    EXPECT_EQ(UserData::Key(), Attack::KeysCapacity) << "after a fresh login";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCountTest, testing::Values(-2, std::numeric_limits<int>::min()));

}  // namespace
}  // namespace zorvers
