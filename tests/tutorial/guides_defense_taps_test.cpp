#include <gmock/gmock.h>

#include "core/data/database.h"
#include "land/wall.h"
#include "platform/render/camera.h"
#include "tutorial/guides_fixture.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

/// Where the tutorial's first trap goes: its lower left cell on the top platform.
Vec2 DropPoint() {
    const Vec2 tile{90, 21}, size{3, 2};
    return Camera::Main()->WorldToScreen({Wall::instance->GetBorder(size) + tile, 0});
}

TEST(DefenseTapsTest, TheFirstTrapIsPickedDroppedSavedAndValidatedThroughItsTaps) {
    GuidedGame guided{TutorialStates::DefenseDesign, 1, 2, "DefenseEditor"};
    Playtest& game = guided.game;

    WatchUntil(game, "\"tut_hint_witch_inventory\"");
    ExpectHandOn(game, "InventoryButton");
    game.Tap("InventoryButton");
    game.Tap("rarity1 Tab");
    game.Wait(1);
    game.Shot("/tmp/tut-guides/inv.png");
    game.Until("Saw Card");
    EXPECT_FALSE(game.Sees("\"tut_hint_witch_inventory\""));
    game.TouchDown("Saw Card");
    game.TouchMoveTo(Look("Saw Card").front().position - Vec2{220, 0});
    game.Until("the land's highlight", [] { return static_cast<bool>(Object::FindInScene("PositionHighlight")); });
    game.TouchMoveTo(DropPoint());
    game.TouchUp();
    game.Wait(0.5f);
    EXPECT_FALSE(Object::FindInScene("PositionHighlight"));

    WatchUntil(game, "\"tut_hint_witch_save\"");
    ExpectHandOn(game, "SaveButton");
    game.Tap("SaveButton");
    game.Until("the saved land", [] { return TutorialManager::TutorialStep == 2; });

    WatchUntil(game, "\"tut_hint_witch_validation\"");
    ExpectHandOn(game, "ValidateButton");
    game.Tap("ValidateButton");
    game.Until("the validating run", [] { return Database::PlayerMode == PlayerMode::Validation; });
    EXPECT_THAT(Milestones(), ElementsAre("Trap_Dropped", "Path_Saved"));
}

}  // namespace
}  // namespace zorvers
