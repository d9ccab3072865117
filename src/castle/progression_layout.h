#pragma once

namespace zorvers {

class Object;

/// These go on the castle's canvas for full-screen pages.
void BuildZorvCenter(Object& screen);
void BuildWitchScreen(Object& screen);
void BuildCupRoad(Object& screen);
void BuildQuestDialog(Object& screen);

/// Has a canvas of its own, which lives for the whole run.
void BuildLevelup();

}  // namespace zorvers
