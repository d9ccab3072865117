/*
 * Checks how an audio source keeps time, resumes, fades and pans, by letting short spans pass and
 * reading its play time or what the mixer counts as audible. The tests share one source with a
 * looping-saw clip of one second, on which their numbers rest. The last test reads the samples of
 * the sound files themselves.
 */
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

class Audio : public EngineTest {
protected:
    AudioSource& source = Object::Create("Source").Add<AudioSource>(AudioClip::Sound("SawLoop"));
};

TEST_F(Audio, AMutedSourceRunsOnRealTimeAtTheSpeedOfItsPitch) {
    ASSERT_FLOAT_EQ(source.clip.Length(), 1);
    Time::scale = 0;
    source.mute = true;
    source.PlayDelayed(0.25f);
    Play(0.5f);
    // Of the 0.5 seconds the delay takes 0.25. It runs although the time scale is 0.
    EXPECT_NEAR(source.PlayTime(), 0.25f, 1e-3f);
    EXPECT_TRUE(AudioMixer::Audible().empty());

    // Pitch 0 holds the position at 0.25. At pitch 2 the remaining 0.75 takes 0.375 seconds, so
    // the source still plays after 0.35 and has ended after 0.4.
    source.pitch = 0;
    Play(2);
    source.pitch = 2;
    Play(0.35f);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.05f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
    source.loop = true;
    source.Play();
    Play(1.5f);
    source.Pause();
    Play(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // The loop wraps 1.5 to 0.5, and the pause adds nothing.
    EXPECT_NEAR(source.PlayTime(), 0.5f, 1e-3f);
    source.Play();
    EXPECT_EQ(source.PlayTime(), 0);

    EXPECT_FALSE(source.Owner().Clone().Get<AudioSource>()->IsPlaying());
    source.Owner().SetActive(false);
    source.Owner().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
    // Nothing playable comes from this path, and the source must then stay silent, even with loop
    // set.
    source.Play(AudioClip::Load("../settings"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ASourceWithARangeFadesAndPansWithTheListener) {
    Object& camera = Object::Create("Camera");
    camera.Add<AudioListener>();
    source.range = 20;
    source.Play();
    camera.SetPosition({0, 0, -25});
    // The camera is 25 away in depth, beyond the range of 20, yet the gain is full: only the
    // sideways distance tells here.
    EXPECT_EQ(AudioMixer::Audible().at(0).gain, 1);
    camera.SetPosition({12, 0, -25});
    EXPECT_LT(AudioMixer::Audible().at(0).gain, 0.5f);
    EXPECT_LT(AudioMixer::Audible().at(0).pan, 0);
    camera.SetPosition({21, 0, -25});
    EXPECT_TRUE(AudioMixer::Audible().empty());
}

TEST_F(Audio, EveryMadeClipIsAudibleAndNoneClips) {
    for (const char* folder : {"Sounds", "Music", "Dialogs"}) {
        const std::vector<AudioClip> clips = AudioClip::LoadAll(folder);
        EXPECT_FALSE(clips.empty());
        for (const AudioClip& clip : clips) {
            const std::vector<std::int16_t> samples = clip.ReadSamples();
            int peak = 0;
            // Samples are widened to int first, so that negating the lowest 16-bit value, -32768,
            // cannot overflow.
            for (const int sample : std::span{samples}) peak = sample > peak ? sample : -sample > peak ? -sample : peak;
            EXPECT_TRUE(peak > 2000 && peak < 30000) << clip.Path() << " peaks at " << peak;
        }
    }
    for (const AudioClip& tune : AudioClip::LoadAll("Music")) EXPECT_GE(tune.Length(), 30) << tune.Path();
}

}  // namespace
}  // namespace zorvers
