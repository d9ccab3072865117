/*
 * Checks what the player hears by asking the mixer which clips are audible and how loud, after
 * calls to AudioManager and DialogManager. The fixture builds an engine with one small scene, and
 * a second Launch on the same profile plays the part of a restart. Time passes only when a test
 * runs frames, so fades and pauses can be measured at chosen moments. The last test reads the
 * voice files themselves.
 */
#include "core/services/audio_manager.h"

#include "core/data/database.h"
#include "core/services/dialog_manager.h"
#include "core/services/services_layout.h"
#include "core/services/time_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "support/temporary_profile.h"

namespace zorvers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class GameAudio : public EngineTest {
protected:
    GameAudio() { Launch(); }

    // Also serves as the restart. The new engine starts without the old one's objects and sounds,
    // while the profile member lives on, so just the stored settings carry over. The scene is
    // defined again for each engine before it is loaded.
    void Launch() {
        engine.emplace();
        profile.Reopen();
        Scenes::Define("Audio", [] {
            Object::Create("TimeManager").Add<TimeManager>();
            BuildAudio();
        });
        Scenes::Load("Audio");
        Frames(2);
    }
    // The order is the mixer's own, hence the unordered matchers wherever two clips sound
    // together.
    static std::vector<std::string> Heard() {
        std::vector<std::string> paths;
        for (const AudibleClip& audible : AudioMixer::Audible()) paths.emplace_back(audible.clip.Path());
        return paths;
    }
    // With nothing audible, at(0) throws and the test fails instead of comparing a made-up gain.
    static float Gain() { return AudioMixer::Audible().at(0).gain; }

    TemporaryProfile profile;
};

TEST_F(GameAudio, ThePoolIsTakenInTurnAndForgetsAVolume) {
    const auto players = AudioManager::GetSinglePlayers();
    AudioManager::PlaySoundSingleVolume("Victory", 0.2f);
    EXPECT_EQ(Gain(), 0.2f);
    // The Clicks use up the other players without being audible yet. With a pool of four there are
    // three of them, and the next sound is back at the first player: it must replace Victory and
    // play at 1, not at the 0.2 left there.
    for (std::size_t i = 1; i < players.size(); ++i) AudioManager::PlaySoundSingle("Click", 1);
    EXPECT_THAT(Heard(), ElementsAre("Sounds/Victory"));

    AudioManager::PlaySoundSingle("Jump");
    EXPECT_THAT(Heard(), ElementsAre("Sounds/Jump"));
    EXPECT_EQ(Gain(), 1);

    // An unknown sound and a track number out of range log one error each and do not throw.
    AudioManager::PlaySoundSingle("Jumpp");
    AudioManager::SetBackGroundMusic(4);
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
}

TEST_F(GameAudio, SoundAndMusicMuteSeparatelyAndStaySoAfterARestart) {
    // Starts one clip of each kind, so the returned list tells which kind is muted.
    const auto playBoth = [] {
        AudioManager::SetBackGroundMusic(0);
        AudioManager::PlaySoundSingle("Victory");
        return Heard();
    };
    AudioManager::SetAudioToMute(true);
    EXPECT_THAT(playBoth(), ElementsAre("Music/Castle"));
    Launch();
    EXPECT_THAT(playBoth(), ElementsAre("Music/Castle"));

    // This source starts by itself without a call to AudioManager, and the mute must cover it too.
    Scenes::Define("Noisy",
                   [] { Object::Create("Saw").Add<AudioSource>(AudioClip::Sound("SawLoop")).playOnEnable = true; });
    Scenes::Load("Noisy");
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("Music/Castle"));

    AudioManager::SetMusicToMute(true);
    AudioManager::SetAudioToMute(false);
    // Nothing is played again here: muted sounds run on in silence and are heard as soon as the
    // mute is lifted.
    EXPECT_THAT(Heard(), UnorderedElementsAre("Sounds/Victory", "Sounds/SawLoop"));
    Launch();
    EXPECT_THAT(playBoth(), ElementsAre("Sounds/Victory"));
}

TEST_F(GameAudio, MusicRunsOnAndANewFadeReplacesTheOld) {
    AudioManager::SetBackGroundMusic(2);
    AudioManager::SetVolumeBackGroundMusic(0);
    Play(0.5f);
    EXPECT_NEAR(Gain(), 0.5f, 0.11f);
    // Asking for the track that is already playing must not start it over, so its time stays past
    // 0.4.
    AudioManager::SetBackGroundMusic(2);
    EXPECT_GT(AudioMixer::Audible().at(0).time, 0.4f);

    // If the first fade still ran beside this one, it would pull the gain below 1.
    AudioManager::SetVolumeBackGroundMusic(1);
    Play(0.8f);
    EXPECT_EQ(Gain(), 1);
}

TEST_F(GameAudio, ALoopFadeNeitherStopsNorQuietensTheNextLoop) {
    AudioManager::PlayLoop("Chime", 0.5f);
    AudioManager::StopLoop(true);
    Play(0.5f);
    EXPECT_NEAR(Gain(), 0.25f, 0.02f);
    // A repeated stop must not begin the fade afresh: 0.5 and 0.6 seconds together have to end in
    // silence.
    AudioManager::StopLoop(true);
    Play(0.6f);
    EXPECT_THAT(Heard(), IsEmpty());

    AudioManager::PlayLoop("Chime");
    AudioManager::StopLoop(true);
    Play(0.5f);
    // Blob starts halfway through Chime's fade. The two seconds outlast that fade, which must
    // neither stop the new loop nor lower its gain.
    AudioManager::PlayLoop("Blob");
    Play(2);
    EXPECT_THAT(Heard(), ElementsAre("Sounds/Blob"));
    EXPECT_EQ(Gain(), 0.5f);
}

TEST_F(GameAudio, OneUnpauseResumesWhatTwoPausesStoppedAndSkipsTheDead) {
    Object& saw = Object::Create("Saw");
    saw.Add<AudioSource>(AudioClip::Sound("SawLoop")).Play();
    AudioManager::SetBackGroundMusic(0);
    AudioManager::PauseAll();
    // Started between the two pauses, so the second pause has to add this clip without losing the
    // music held by the first.
    AudioManager::SpecialPlayer("Victory02");
    AudioManager::PauseAll();
    // The paused source is gone by the time of the unpause, which has to pass over it.
    saw.Destroy();
    Play(5);
    EXPECT_THAT(Heard(), IsEmpty());
    AudioManager::UnpauseAll();
    EXPECT_THAT(Heard(), UnorderedElementsAre("Music/Castle", "Sounds/Victory02"));
}

TEST_F(GameAudio, SayGivesWayToALineButTheGateLineCutsIn) {
    DialogManager& voices = *DialogManager::Instance;
    voices.dialogSpeaker = DialogSpeaker::Girl;
    Database::PlayerMode = PlayerMode::Validation;
    voices.HitEffect();
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("Dialogs/English/Girl/Hit/")));

    Database::PlayerMode = PlayerMode::Attack;
    voices.HitEffect();
    // Adds nothing to the list, because the hit line is still being spoken.
    voices.DeathEffect();
    EXPECT_THAT(Heard(), UnorderedElementsAre(StartsWith("Dialogs/English/Girl/Hit/"),
                                              StartsWith("Dialogs/English/Girl/HitDialog/")));
    voices.Gate();
    EXPECT_THAT(Heard(), Contains(StartsWith("Dialogs/English/Girl/Gate/")));

    // Long enough for the lines above to end, so that the silence after Say belongs to the Witch.
    Play(4);
    voices.dialogSpeaker = DialogSpeaker::Witch;
    voices.Say(DialogSituation::Bank);
    EXPECT_THAT(Heard(), IsEmpty());
    std::set<std::string> laughs;
    // Forty tries give every recording its chance: in an even draw among three, a given one would
    // be missed less than once in ten million runs.
    for (int i = 0; i < 40; ++i) {
        voices.Laugh();
        laughs.insert(Heard().at(0));
    }
    EXPECT_EQ(laughs.size(), AudioClip::LoadAll("Dialogs/English/Witch/Laugh").size());
}

TEST_F(GameAudio, EveryHeroHasLinesForEverySituationNumberedWithoutAGap) {
    for (const char* language : {"English", "Local", "Arabic"}) {
        for (const char* hero : {"Boy", "Girl", "Goblin", "Grandma"}) {
            for (int situation = 0; situation < static_cast<int>(DialogSituation::Count); ++situation) {
                const auto folder = fmt::format("Dialogs/{}/{}/{}", language, hero, NameOf(DialogSituation{situation}));
                // Files 1, 2 and 4 make a size of 3, so the missing 3 is asked for and fails. The
                // minimum of 1 makes an empty folder fail as well.
                for (auto n = std::max<std::size_t>(1, AudioClip::LoadAll(folder).size()); n > 0; --n)
                    EXPECT_TRUE(AudioClip::Load(fmt::format("{}/{}", folder, n))) << folder << "/" << n;
            }
        }
    }
}

}  // namespace
}  // namespace zorvers
