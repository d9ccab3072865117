/*
 * Builds the single-player panel in code: shared land cards at first, then the stakes, then the
 * two buttons. It fills the view's references for Init to write into, so a field left out here
 * would be empty there.
 */
#include "castle/single_play_ui.h"
#include "core/ui/kit/kit.h"
#include "land/view_defense_ui.h"

namespace zorvers {

SinglePlayUI& BuildSinglePlayUI(Object& canvas) {
    using namespace kit;
    // Added first, because the cards' references are stored in it and both buttons bind to its
    // methods.
    auto& view = canvas.Add<SinglePlayUI>();
    const LandCards cards = BuildLandCards(canvas);
    view.otherPlayerLeague = cards.league;
    view.otherPlayerLeagueName = cards.leagueName;
    view.LevelName = cards.title;
    view.LevelNumber = cards.level;
    view.LandFailCount = Amount(cards.facts, "Icons/Dead", Flexible(54)).text;
    // The stakes are added in the order cup, gold, elixir.
    AddStake(cards.stakes, "Icons/Cup", view.BankCup, view.BankCupIcon);
    AddStake(cards.stakes, "Icons/Gold", view.BankGold, view.BangGoldIcon);
    AddStake(cards.stakes, "Icons/Elixir", view.TxtElixir, view.ElixirIcon);

    TextButton(canvas, "Attack Button", "attack", At(anchor::kBottomRight, {-kMargin, kMargin}, {340, 146}))
        .onClick.Bind(view, &SinglePlayUI::OnAttackButton);
    IconButton(canvas, "Castle Button", "Icons/Castle", At(anchor::kBottomLeft, {kMargin, kMargin}, {156, 146}), "blue",
               "castle")
        .onClick.Bind(view, &SinglePlayUI::OnBackToCastleButton);
    return view;
}

}  // namespace zorvers
