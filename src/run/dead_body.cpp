/*
 * Turns a fallen attacker's marker into gold when it is tapped. Init gives it the land item and
 * the amount, and both tap handlers go through TurnIntoGold, which starts the effects and destroys
 * the marker. OnClicked also informs the HUD, the analytics, the server and the count in Attack,
 * while TutorialOnClicked has a server call of its own and moves the lesson on.
 */
#include "run/dead_body.h"

#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "land/editor/ui_manager_defense.h"
#include "net/service.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

void IntroduceLandInfoOnce() {
    constexpr int kMostDefenses = 9;
    const std::optional<userStatsClass>& stats = UserData::instance->UserStats;
    // An sd of 9 still gets the introduction and so does a player without stats, but 10 does not.
    // In that case the key is not written either, so only a real showing uses up the one chance.
    if ((stats && stats->sd > kMostDefenses) || Preferences::Has("sanad")) return;
    Preferences::SetInt("sanad", 1);
    if (const auto canvas = Instantiate("Utilities/Introducing Canvas"))
        canvas->Get<Introducing>()->Show(IntroducingType::LandInfoButton);
}

}  // namespace

void DeadBody::Init(int landItemID, int entranceGold, const std::string& attackerName) {
    userLandItemID = landItemID;
    reward = entranceGold;
    Name->SetKeepValueText(attackerName);
    Collectable->SetText(GroupedNumber(reward));
}

void DeadBody::TurnIntoGold() {
    // One unit above the marker's pivot; the puff uses it in the world, and the gold starts from
    // the same point projected to the screen.
    const Vec3 place = Owner().Position() + kUp;
    // The burst of the gain hangs on the puff, since it has to outlive the marker.
    Object& puff = SpawnParticles("Poof", place).Owner();
    VisualCollectResource::StartCurrencyParticle(PlayerData::Gold, reward, Camera::Main()->WorldToScreen(place), puff,
                                                 false);
    Owner().Destroy();
}

void DeadBody::OnClicked() {
    UIManagerDefense::instance->DeadBodyCollected();
    TurnIntoGold();
    Analytics::SourceEvent("Gold", reward, ResourceType::Defense, "DeadBody");
    // The server is given the land item's id and not the amount shown here.
    Service::Instance->CollectEntranceFromDeadBody(userLandItemID);
    ++Attack::instance->CollectedDeads;
    IntroduceLandInfoOnce();
}

void DeadBody::TutorialOnClicked() {
    TurnIntoGold();
    Service::Instance->CollectDeadBodyTutorial();
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return;
    // The hand hangs beside the body, not on it, so it would stay and point at nothing.
    tutorial->DestroyCloneHelperPointer();
    Tween::enable(UIManager::instance->GoldHolder(), 0.1f, true, false).delay = 2;
    // The stage tells which of the lesson's two bodies was tapped, and each leads to its own step.
    // In any other stage the step and the hint stay as they are.
    if (TutorialManager::CurrentTutorialState == TutorialStates::DefenseDesign) {
        TutorialHelper::instance->DestroyGoblin();
        tutorial->ChangeStep(4, "DeadBody1_Collected");
        tutorial->DestroyHint();
    } else if (TutorialManager::CurrentTutorialState == TutorialStates::DefenseSuccess) {
        tutorial->ChangeStep(3, "DeadBody2_Collected");
        tutorial->DestroyHint();
    }
}

}  // namespace zorvers
