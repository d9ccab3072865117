#pragma once

namespace zorvers {

class Playtest;

/// Steers the hero to the end of the run the way a beginner would, and waits for the result.
void WinTheRun(Playtest& game);
/// Has another player win on the player's land, and comes home to the battle log that tells of it.
void ComeHomeToALostDefense(Playtest& game);
/// Taps through an opening chest until it shows its first card.
void TapToTheFirstCard(Playtest& game);
/// Taps through an opening chest until it sums up what it held.
void TapToTheSummary(Playtest& game);
/// Brings the player just short of the next level and upgrades a card, which crosses it.
void UpgradeToTheNextLevel(Playtest& game);

}  // namespace zorvers
