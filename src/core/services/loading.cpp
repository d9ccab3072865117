/*
 * Hides scene changes behind a curtain. A request starts the closing animation and a routine that
 * loads the scene 0.7 s later, and the new scene calls FadeOut to open the curtain again. The
 * search for a match takes the same route with its own animation, and counts as closed for one
 * more second after FadeOut. The static methods work on one kept instance, which must exist before
 * they are called.
 */
#include "core/services/loading.h"

#include <utility>

#include "core/services/audio_manager.h"
#include "core/services/curtain.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace zorvers {
namespace {

constexpr float kClosingSeconds = 0.7f;
constexpr float kMatchFoundDelay = 1;

}  // namespace

void Loading::OnCreate() {
    // A second copy destroys itself, so that the kept one and its state survive.
    if (instance) return Owner().Destroy();
    Owner().KeepAcrossScenes();
    // Must come before RaycasterBlockerState, which reaches the blocker through instance.
    instance = this;
    BG->color = kBlack;
    RaycasterBlockerState(false);
}

void Loading::LoadScene(std::string sceneName) {
    instance->StopRoutine(std::exchange(instance->pendingLoad, 0));
    if (instance->faded) {
        RaycasterBlockerState(false);
        return Scenes::Load(std::move(sceneName));
    }
    instance->Appear();
    instance->pendingLoad = instance->StartRoutine(instance->LoadOnceClosed(std::move(sceneName)));
}

void Loading::Appear() {
    faded = true;
    myAnim->SetTrigger("FadeIn");
    AudioManager::PlaySoundSingle("LoadingIn");
}

// The name is taken by value, because the routine still needs it after the wait, when the caller
// has long returned.
Routine Loading::LoadOnceClosed(std::string sceneName) {
    co_await Seconds(kClosingSeconds);
    Scenes::Load(sceneName);
    RaycasterBlockerState(false);
}

void Loading::FindMatch() {
    instance->makingMatch = instance->faded = true;
    instance->myAnim->SetTrigger("FindMatch");
    AudioManager::PlaySoundSingle("LoadingIn");
    instance->StopRoutine(std::exchange(instance->pendingLoad, 0));
    instance->pendingLoad = instance->StartRoutine(instance->LoadOnceClosed("MatchMake"));
}

void Loading::FadeOut() {
    instance->faded = false;
    instance->myAnim->SetTrigger("FadeOut");
    if (instance->makingMatch) MatchFound();
    AudioManager::PlaySoundSingle("LoadingOut");
}

void Loading::MatchFound() { instance->StartRoutine(instance->RevealMatch()); }

Routine Loading::RevealMatch() {
    co_await Seconds(kMatchFoundDelay);
    makingMatch = faded = false;
    myAnim->SetTrigger("MatchFound");
    AudioManager::PlaySoundSingle("LoadingOut");
    RaycasterBlockerState(false);
}

// Between FadeOut and the end of RevealMatch faded is already false, and makingMatch alone keeps
// this true.
bool Loading::IsFaded() { return instance->faded || instance->makingMatch; }
void Loading::ShowIndicator() { instance->ConnectionIndicator->SetActive(true); }
void Loading::HideIndicator() { instance->ConnectionIndicator->SetActive(false); }
void Loading::RaycasterBlockerState(bool blocking) { instance->RaycasterBlocker->SetActive(blocking); }

}  // namespace zorvers
