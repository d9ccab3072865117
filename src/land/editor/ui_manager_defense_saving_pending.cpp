#include "land/editor/ui_manager_defense.h"

namespace zorvers {

// These do nothing yet: they stand in until the save list is built, so that their callers link.
void UIManagerDefense::EnableSaving() {}
void UIManagerDefense::DisableSaving() {}
void UIManagerDefense::HasDraftPath(bool, bool) {}
void UIManagerDefense::OnSavePathButton() {}
void UIManagerDefense::OnDiscardPathButton() {}
void UIManagerDefense::ValidatePath() {}
void UIManagerDefense::OnTabClicked(int) {}

}  // namespace zorvers
