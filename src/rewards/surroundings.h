#pragma once

#include <initializer_list>
#include <string>

#include "core/data/records.h"
#include "platform/scene/object.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_states.h"

namespace zorvers {

class Text;

/// What the reward dialogs ask of the scene around them. They live in two scenes, so whatever is absent is skipped.
namespace surroundings {

/// Takes the castle's bottom bar and the HUD away, and its touches with them while `by` is open.
void CoverCastle(const Component& by);
void UncoverCastle(const Component& by);
/// Opens the shop on its gems; where there is no shop, says that the gems are short.
void SendForGems();
/// Remembers that a card can be upgraded, and lights the witch's room.
void NotifyWitch();

/// Whether the tutorial runs and is in one of these stages.
bool TutorialIn(std::initializer_list<TutorialStates> stages);
bool TutorialAt(TutorialStates stage, int step);
void Introduce(IntroducingType type);

}  // namespace surroundings

/// Writes a price in red unless `funds` cover it, and tells whether they do.
bool ShowPrice(Text& text, const std::string& written, int price, int funds);
/// "Level 3", in the player's language.
std::string LevelCaption(int level);
/// The meshes of a trap as a new child. None of its behaviours ever runs.
Object& AddTrapPreview(Object& parent, const itemsClass& item, int variant);
/// A chest as a new child, turned and sized for a dialog.
Object& AddChestModel(Object& parent, ChestType type);

}  // namespace zorvers
