#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

namespace zorvers {

/// The game's sounds and music; docs/sound.md lists the names. An unknown name or track is logged as an error, and
/// without a manager every operation does nothing.
///
/// Its own source plays the music. Its children are the one-shot pool, then the progress-hit, loop and special players.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    std::vector<AudioClip> singleClips;
    std::vector<AudioClip> loopClips;
    /// 0 the castle, 1 the defense editor, 2 a land being run, 3 the tutorial.
    std::vector<AudioClip> BGMusics;

    static void PlaySoundSingle(std::string_view player, float delay = 0);
    static void PlaySoundSingle(AudioClip sample);
    static void PlaySoundSingleVolume(std::string_view player, float volume);
    /// Stops the pooled players that hold this clip.
    static void PauseSingle(std::string_view clipName);
    static void SpecialPlayer(std::string_view player);
    static void PlayProgressHit();
    /// The click of a control. It is left out if the control's action plays "Click" itself.
    static void PlayClick();
    static std::vector<Ref<AudioSource>> GetSinglePlayers();

    /// Without a volume the loop player keeps the one it has.
    static void PlayLoop(std::string_view player, std::optional<float> volume = {});
    static void StopLoop(bool fadeOut);

    static void SetBackGroundMusic(int musicIndex);
    static void StopBackGroundMusic();
    /// Fades in steps, replacing a fade that is still running.
    static void SetVolumeBackGroundMusic(float volume);

    static void PauseAll();
    static void UnpauseAll();

    /// Covers the sources that are active now. The owner of a later one asks IsAudioMute.
    static void SetAudioToMute(bool state);
    static void SetMusicToMute(bool state);
    static bool IsAudioMute();
    static bool IsMusicMute();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    using ClipsByName = std::map<std::string_view, AudioClip>;

    static AudioClip Named(const ClipsByName& clips, std::string_view name);
    void PlayPooled(AudioClip clip, float volume, float delay);
    Routine FadeMusic(float target);
    Routine FadeLoopOut(float startVolume);
    void CancelLoopFade();

    std::vector<Ref<AudioSource>> singlePlayers;
    Ref<AudioSource> loopPlayer, progressHitPlayer, specialPlayer, backGroundMusic;
    ClipsByName singles, loops;
    bool isMusicMute = false, isAudioMute = false;
    std::vector<Ref<AudioSource>> playingAuds;
    std::size_t singleQueue = 0;
    bool clickWanted = false;
    RoutineId musicFade = 0, loopFade = 0;
    /// Set while the loop fades out.
    std::optional<float> loopVolumeBeforeFade;
};

}  // namespace zorvers
