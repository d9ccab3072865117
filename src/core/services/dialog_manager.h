#pragma once

#include <array>
#include <map>
#include <string_view>

#include "core/data/enums.h"
#include "platform/audio/audio_source.h"
#include "tutorial/speaker.h"

namespace zorvers {

/// The first four have the numbers of the heroes of the same names.
enum class DialogSpeaker { Boy, Girl, Goblin, Grandma, Witch };

enum class DialogSituation { Gate, Bank, ValidateBank, Hit, HitDialog, Death, Laugh, Count };

/// The characters' spoken lines, always in the current language. Its own source carries the lines and its first
/// child's the cries and laughs, so that one of each can sound together.
class DialogManager : public Component {
public:
    static inline Ref<DialogManager> Instance;

    /// Callers set it before they ask for a line of a run.
    DialogSpeaker dialogSpeaker = DialogSpeaker::Boy;

    /// Gives way to a line that is already playing.
    void Say(DialogSituation situation);
    void Gate();
    void HitEffect();
    void DeathEffect();
    void Laugh();

    /// `dialog` is the key of a text that has a "voice" line for this speaker.
    void TutorialsDialog(Speaker speaker, std::string_view dialog);
    Speaker LastSpeaker() const { return lastSpeaker; }
    void TutorialSpeakerPitch(float pitchLevel);
    void TutorialAudioStop();

    static void LanguageChanged();

protected:
    void OnCreate() override;
    void OnStart() override { LoadDialogs(); }

private:
    using Counts = std::array<int, static_cast<std::size_t>(DialogSituation::Count)>;

    void LoadDialogs();
    void FollowLanguage();
    std::string FolderOf(DialogSpeaker speaker, DialogSituation situation) const;
    AudioClip Pick(DialogSituation situation);
    void Ouch();

    Ref<AudioSource> aud, effectPlayer;
    Speaker lastSpeaker = Speaker::Witch;
    Language currentLanguage = Language::English;
    std::map<DialogSpeaker, Counts> clipCounts;
};

}  // namespace zorvers
