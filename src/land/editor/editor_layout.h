#pragma once

namespace zorvers {

class Object;
struct LandScene;

/// The editor with its command bar, magnifier, inventory and dialogs.
void BuildEditor(const LandScene& scene);

void BuildInventory(Object& screen);
void BuildLandInfoPopup(Object& screen);
void BuildValidationDialogs(Object& screen);

}  // namespace zorvers
