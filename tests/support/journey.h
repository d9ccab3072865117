#pragma once

#include <fmt/format.h>

#include "castle/castle.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "land/wall.h"
#include "platform/render/camera.h"
#include "playtest/playtest.h"
#include "run/player_manager.h"
#include "support/autopilot.h"

// Stretches of play that many tests share, all by touches and keys.
namespace zorvers {

/// Until the castle's camera has come to rest.
inline void SettleCastle(Playtest& game) {
    game.Until("the castle rests", [] { return Castle::instance && !Castle::instance->IsGliding(); });
}

/// Loads the castle again, as leaving and coming back does, and waits until it rests.
inline void ReenterCastle(Playtest& game) {
    const Ref<Castle> old = Castle::instance;
    Loading::LoadScene("Castle");
    game.Until("the castle is left", [&] { return !old; });
    game.UntilScene("Castle");
    SettleCastle(game);
}

/// From the castle into the editor, once its camera has come to rest.
inline void OpenOwnLand(Playtest& game) {
    game.Run(
        "tap ZorvCenterButton\ntap DefenseTab\ntap DefenseButton\nuntil scene DefenseEditor\nuntil "
        "EditConstantButtons\nwait 5");
}

inline Vec2 ScreenPointOfTile(Vec2 tile, Vec2 size) {
    return Camera::Main()->WorldToScreen({Wall::instance->GetBorder(size) + tile, 0});
}

/// Drags an item's card out of the inventory and lets go with its lower left cell on `tile`.
inline void DragFromInventory(Playtest& game, std::string_view name, Vec2 tile) {
    const itemsClass item = *std::ranges::find(Database::instance->items, name, &itemsClass::name);
    const std::string card = fmt::format("{} Card", name);
    game.Tap("InventoryButton");
    const std::string tab = item.IsTrap()                       ? std::string(NameOf(item.rarity_type))
                            : item.kind == ItemKind::Decorative ? "decorative"
                                                                : "platform";
    game.Tap(fmt::format("{} Tab", tab));
    game.Wait(1.5f);
    for (int turns = 0; turns < 30 && (!game.Sees(card) || Look(card).front().position.y < 120); ++turns)
        game.Wheel("1000 360", -1);
    game.TouchDown(card);
    game.TouchMoveTo(Look(card).front().position - Vec2{220, 0});
    game.TouchMoveTo(ScreenPointOfTile(tile, Vec2(item.width, item.height)));
    game.TouchUp();
    game.Wait(0.5f);
}

/// Lets the autopilot run the land until `target` shows.
inline void RunUntil(Playtest& game, std::string_view target) {
    Autopilot pilot;
    game.Until(
        target,
        [&] {
            if (PlayerController::instance && PlayerManager::CurrentSituation == PlayerSituation::Alive) pilot.Step();
            return game.Sees(target);
        },
        120);
    pilot.LetGo();
}

/// Builds the player's own land with a saw on a ledge above the gate, saves it and proves it by a run, and comes back
/// to the castle.
inline void BuildAndProveASawLand(Playtest& game) {
    OpenOwnLand(game);
    DragFromInventory(game, "Platform", {8, 13});
    DragFromInventory(game, "Saw", {9, 14});
    game.Run("tap SaveButton\ntap \"ok\"\nwait 1\nuntil scene DefenseEditor\nuntil ValidateButton\nwait 3");
    game.Tap("ValidateButton");
    RunUntil(game, "MainButton");
    game.Run("tap MainButton\nuntil scene Castle\nwait 2");
}

}  // namespace zorvers
