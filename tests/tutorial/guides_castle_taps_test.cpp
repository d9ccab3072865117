#include <gmock/gmock.h>

#include "castle/witch.h"
#include "tutorial/guides_fixture.h"

namespace zorvers {
namespace {

int Named(std::string_view name) {
    int count = 0;
    for (const Ref<Object>& root : Object::Roots()) {
        if (const Ref<Object> found = root->FindDeep(name); found && found->ActiveInTree()) ++count;
    }
    return count;
}

TEST(CastleTapsTest, TheWitchsCommandOpensHerCardRoom) {
    GuidedGame guided{TutorialStates::CastleEvents, 1, 3};
    Playtest& game = guided.game;
    WatchUntil(game, "WitchButton", 40);
    ExpectHandOn(game, "WitchButton");
    EXPECT_EQ(Named("WitchButton"), 1);
    game.Tap("WitchButton");
    game.Until("the witch's card room", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
}

}  // namespace
}  // namespace zorvers
