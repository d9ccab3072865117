#pragma once

namespace zorvers {

class Object;

/// The chat panel, once for the whole run: later calls find it there already.
void BuildGlobalChat();
/// The battle log and the leaderboards of the castle.
void BuildSocialDialogs();

void BuildBattleLog(Object& screen);
void BuildLeaderBoard(Object& screen);

/// Parts that the social screens share.
namespace social {
/// A spinning mark over a dark plate, hidden at first.
Object& WaitingMark(Object& parent);
}  // namespace social

}  // namespace zorvers
