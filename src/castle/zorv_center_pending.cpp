/*
 * Gives ZorvCenter's methods empty bodies: each call returns at once and changes nothing, and the
 * four button getters return a default Ref, so a caller has to test the result before using it.
 */
#include "castle/zorv_center.h"
#include "platform/scene/engine.h"

namespace zorvers {

namespace {
// A namespace-scope object, so its constructor receives both static members while the program's
// statics are initialized, without a call from the class.
const ResetAtLaunch statics{ZorvCenter::OnClickedCard, ZorvCenter::OnClickedUpgrade};
}

// These do nothing yet: they stand in until the class is built, so that its callers link.
Ref<Button> ZorvCenter::_LevelTwo() { return {}; }
Ref<Button> ZorvCenter::_LevelThree() { return {}; }
Ref<Button> ZorvCenter::_SigleLevelAttack() { return {}; }
Ref<Button> ZorvCenter::_OnlineAttackButton() { return {}; }
void ZorvCenter::FindMatch() {}
void ZorvCenter::SelectDefense() {}
void ZorvCenter::SelectSinglePlayer() {}
void ZorvCenter::HideConnectionIndicator() {}
void ZorvCenter::Show() {}
void ZorvCenter::Hide() {}
void ZorvCenter::SelectDefenseTutorial() {}
void ZorvCenter::SetXpProgress(int, int, int) {}
void ZorvCenter::ShowSingleLevelInfo(int, Ref<Object>) {}
void ZorvCenter::ShowSingleLevelInfo(const std::vector<userLandItemsClass>&, int) {}
void ZorvCenter::HideSingleLevelInfo() {}
void ZorvCenter::OnClickSelectedSingleLevel() {}
void ZorvCenter::OnClickSharedCodeAttack() {}
void ZorvCenter::UpdateElixir() {}
void ZorvCenter::SingleAttack() {}
void ZorvCenter::_SingleAttack() {}

}  // namespace zorvers
