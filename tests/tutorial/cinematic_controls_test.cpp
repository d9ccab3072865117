/*
 * Drives the entrance cinematic through its skip screen and control bar, then reads the outcome
 * from the timeline's play time, the global time scale and the audio sources. The fixture first
 * plays up to the point where both controls have shown, so the tests can rely on a live
 * TutorialManager. The waits between taps are part of what is checked.
 */
#include <gmock/gmock.h>

#include "core/ui/localize_text.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "platform/timeline/director.h"
#include "tutorial_stages.h"

namespace zorvers {
namespace {

/// A new player at the cinematic of the entrance, which offers the skip screen and the control bar.
class CinematicControlsTest : public testing::Test {
protected:
    CinematicControlsTest() {
        game.UntilScene("DefenseEditor", 40);
        game.Until("Skip Screen");
        game.Until("Pause");
    }

    static float CinematicTime() { return TutorialManager::instance->playableDirector->PlayTime(); }
    static std::string SpeedLabel() {
        return Object::FindInScene("Skip Button")->Find("Buttons/Speed/Text")->Get<LocalizeText>()->GetText();
    }

    Playtest game;
};

TEST_F(CinematicControlsTest, ASecondTapOnTheSkipScreenSkipsOnlyBetweenHalfASecondAndTwo) {
    constexpr float kSkipTarget = 56.5f;
    game.Tap("Skip Screen");
    game.Wait(0.4f);
    game.Tap("Skip Screen");
    game.Wait(0.1f);
    EXPECT_LT(CinematicTime(), kSkipTarget) << "too soon";
    game.Wait(1.7f);
    game.Tap("Skip Screen");
    game.Wait(0.6f);
    EXPECT_LT(CinematicTime(), kSkipTarget) << "the prompt had gone, so the tap only shows it again";
    game.Tap("Skip Screen");
    game.Wait(0.1f);
    EXPECT_GE(CinematicTime(), kSkipTarget);
    EXPECT_FALSE(TutorialManager::instance->HasSkipScreen());
    game.Until("AttackButton");
}

TEST_F(CinematicControlsTest, PauseAndTheFastSpeedFollowEachOtherAndASkipGoesBackToNormal) {
    game.Tap("Pause");
    EXPECT_EQ(Time::scale, 0);
    const float paused = CinematicTime();
    game.Wait(1);
    EXPECT_EQ(CinematicTime(), paused);
    game.Tap("Speed");
    EXPECT_EQ(Time::scale, 3) << "the speed switch also resumes";
    EXPECT_EQ(SpeedLabel(), "2X");
    // Two taps pause and resume. The scale returns to 3, not 1, so a pause must keep the chosen
    // speed.
    game.Tap("Pause");
    game.Tap("Pause");
    EXPECT_EQ(Time::scale, 3);
    game.Tap("Skip");
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(SpeedLabel(), "2X");
    game.Until("AttackButton");
    EXPECT_FALSE(game.Sees("Pause")) << "the wait hides the bar";
}

TEST_F(CinematicControlsTest, TheCinematicsSoundsTakeTheirSourcesInTurn) {
    TutorialManager& tutorial = *TutorialManager::instance;
    std::vector<Ref<AudioSource>> pool;
    pool.reserve(tutorial.Owner().ChildCount());
    // The owner's last child is left out; the four before it are the pool.
    for (int i = 0; i < tutorial.Owner().ChildCount() - 1; ++i)
        pool.push_back(tutorial.Owner().Child(i).Get<AudioSource>());
    ASSERT_EQ(pool.size(), 4u);
    for (const char* sound : {"Sparkle", "Collect", "SwishIn", "Click", "CardShow"}) tutorial.PlaySoundSingle(sound);
    EXPECT_EQ(pool[0]->clip.Name(), "CardShow") << "the fifth sound takes the first source again";
    EXPECT_EQ(pool[1]->clip.Name(), "Collect");
    // The second source is next in turn, so a clip wrongly played would show there.
    tutorial.PlaySoundSingle("NoSuchSound");
    EXPECT_EQ(pool[1]->clip.Name(), "Collect") << "an unknown name plays nothing";
}

}  // namespace
}  // namespace zorvers
