/*
 * Plays random spoken lines for the current speaker and situation from folders sorted by language.
 * LoadDialogs counts the clips in each folder, and Pick uses the count to draw one and load it by
 * number. Speech goes through aud and cries through effectPlayer, so the two can overlap.
 */
#include "core/services/dialog_manager.h"

#include "core/data/database.h"
#include "core/services/localization_manager.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace zorvers {

void DialogManager::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
    aud = Owner().Get<AudioSource>();
    effectPlayer = Owner().Child(0).Get<AudioSource>();
}

void DialogManager::LanguageChanged() {
    if (Instance) Instance->LoadDialogs();
}

void DialogManager::LoadDialogs() {
    using enum DialogSpeaker;
    currentLanguage = LocalizationManager::GetCurrentLanguage();
    for (const DialogSpeaker speaker : {Boy, Girl, Goblin, Grandma, Witch}) {
        Counts& counts = clipCounts[speaker];
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] = static_cast<int>(AudioClip::LoadAll(FolderOf(speaker, static_cast<DialogSituation>(i))).size());
    }
}

void DialogManager::FollowLanguage() {
    // Covers the first use, when nothing has been counted, and a language change that did not come
    // through LanguageChanged.
    if (clipCounts.empty() || currentLanguage != LocalizationManager::GetCurrentLanguage()) LoadDialogs();
}

std::string DialogManager::FolderOf(DialogSpeaker speaker, DialogSituation situation) const {
    return fmt::format("Dialogs/{}/{}/{}", NameOf(currentLanguage), NameOf(speaker), NameOf(situation));
}

AudioClip DialogManager::Pick(DialogSituation situation) {
    FollowLanguage();
    const int count = clipCounts[dialogSpeaker].at(static_cast<std::size_t>(situation));
    if (count == 0) return {};
    // Clips are loaded by number from 1 and just their count is known, so a folder of 4 has to
    // hold 1 to 4 without a gap.
    return AudioClip::Load(fmt::format("{}/{}", FolderOf(dialogSpeaker, situation), Random().Range(1, count + 1)));
}

void DialogManager::Say(DialogSituation situation) {
    // A line that is still playing is left to finish and the new one is dropped, unlike in Gate,
    // which plays regardless.
    if (!aud->IsPlaying()) aud->Play(Pick(situation));
}

void DialogManager::Gate() { aud->Play(Pick(DialogSituation::Gate)); }

void DialogManager::Ouch() { effectPlayer->Play(Pick(DialogSituation::Hit)); }

void DialogManager::HitEffect() {
    Ouch();
    const PlayerMode mode = Database::PlayerMode;
    if (mode == PlayerMode::Attack || mode == PlayerMode::SinglePlayAttack || mode == PlayerMode::Replay)
        Say(DialogSituation::HitDialog);
}

void DialogManager::DeathEffect() {
    Ouch();
    Say(DialogSituation::Death);
}

void DialogManager::Laugh() { effectPlayer->Play(Pick(DialogSituation::Laugh)); }

void DialogManager::TutorialsDialog(Speaker speaker, std::string_view dialog) {
    lastSpeaker = speaker;
    FollowLanguage();
    // Tutorial clips are loaded by name from a folder of their own, so the clip counts play no
    // part here.
    aud->Play(
        AudioClip::Load(fmt::format("Dialogs/{}/Tutorial/{}/{}", NameOf(currentLanguage), NameOf(speaker), dialog)));
}

void DialogManager::TutorialSpeakerPitch(float pitchLevel) { aud->pitch = pitchLevel; }

void DialogManager::TutorialAudioStop() { aud->Stop(); }

}  // namespace zorvers
