/*
 * Plays the cinema's prize wheel by taps in a running game and checks what it pays, shows and
 * allows. The wheel tests share one path: wait for the castle and an advert, open the wheel from
 * the cinema room, watch the advert, wait out the spin and collect. The fixture owns only the
 * game; the state is read from singletons such as DialogCinema::instance and UserData. Two tests
 * at the end stand apart: one starts its own game at an earlier point of the road, the other
 * checks the prize formula with no game at all.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "castle/castle.h"
#include "castle/cinema.h"
#include "castle/room.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/ui/localize_text.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "playtest/playtest.h"
#include "rewards/dialog_show_reward.h"
#include "rules/formulas.h"
#include "shop_social/dialog_cinema.h"

namespace zorvers {
namespace {

class Wheel : public testing::TestWithParam<PlaytestOptions> {
protected:
    static DialogCinema& Dialog() { return *DialogCinema::instance; }
    // Tests the instance first, so it can be polled before the dialog exists.
    static bool Open() { return DialogCinema::instance && Dialog().Owner().Active(); }
    static auto Holdings() { return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem()}; }
    static bool Revealing() { return DialogShowReward::instance->Owner().Active(); }
    static std::string Info() { return Dialog().TxtInfo->Key(); }

    // Must come before OpenWheel, which turns the room's position into a screen point once: a
    // camera still gliding would carry the room away from the tap. The scene is awaited first
    // because Castle::instance is then used without a check.
    void Settle() {
        game.UntilScene("Castle");
        game.Until("the camera rests", [] { return !Castle::instance->IsGliding(); });
        game.Until("an advert is ready", [] { return Ads::IsAdReady(AdsType::Cinema); });
    }

    /// Taps the cinema room and its watch command.
    void OpenWheel() {
        game.TapAt(Camera::Main()->WorldToScreen(Castle::instance->cinema->Owner().Position()));
        game.Tap("\"ads\"");
        game.Until("the wheel opens", Open);
    }

    /// Opens the advert from the wheel and watches it to the end.
    void Watch() {
        // Returns right after the reward is tapped, when the wheel may not turn yet, so callers
        // wait for the spin themselves.
        game.Tap("WatchAds");
        EXPECT_EQ(Info(), "loading");
        EXPECT_FALSE(Dialog().CollectBtn->interactable);
        game.Until("AdvertReward", 10);
        game.Tap("AdvertReward");
    }

    /// The amount written on a slot, and whether its icon is the gold one.
    static std::pair<int, bool> Written(int slot) {
        Object& spoke = *Dialog().WheelTransform->FindDeep("Slot" + std::to_string(slot));
        std::string digits;
        // Keeps only the digits 0 to 9, so signs and separators drop out: "1,500" reads as 1500. A
        // label without digits counts as 0, which is how an empty slot is recognised, and
        // std::stoi would throw on it.
        for (char c : spoke.GetInChildren<LocalizeText>()->GetText())
            if (c >= '0' && c <= '9') digits += c;
        const bool gold = spoke.GetInChildren<Image>()->sprite == Sprite::Load("Icons/Gold");
        return {digits.empty() ? 0 : std::stoi(digits), gold};
    }

    // Compares the holdings of the running game with those it loads after a restart. It ends
    // settled, with an advert ready, so the next advert must be due before this is called.
    void ExpectTheSameAfterARestart() {
        game.Wait(0.5f);
        const auto before = Holdings();
        game.Restart();
        Settle();
        EXPECT_EQ(Holdings(), before);
    }

    Playtest game{GetParam()};
};

// A suite of its own, so that the extra languages and screen sizes run only the text check and not
// the longer tests of WheelTest.
class WheelLook : public Wheel {};

TEST_P(WheelLook, EveryTextFitsBeforeDuringAndAfterTheSpin) {
    Settle();
    OpenWheel();
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "before";
    Watch();
    // Spinning() is also false before the wheel starts, so without this wait the next one could
    // pass at once.
    game.Until("the wheel turns", [] { return Dialog().Spinning(); });
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "spinning";
    game.Until(
        "the wheel stops", [] { return !Dialog().Spinning(); }, DialogCinema::kSpinSeconds + 1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "won";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WheelLook,
    testing::Values(PlaytestOptions{.language = Language::Local, .veteran = true},
                    PlaytestOptions{.screenSize = {1024, 768}, .veteran = true},
                    PlaytestOptions{.screenSize = {1600, 720}, .language = Language::Arabic, .veteran = true}));

class WheelTest : public Wheel {};
INSTANTIATE_TEST_SUITE_P(English, WheelTest, testing::Values(PlaytestOptions{.veteran = true}));

TEST_P(WheelTest, AWatchedAdvertPaysTheSlotThatTheWheelStopsOnAndTheServerAgrees) {
    Settle();
    // Each pass ends with a restart that settles the castle again, which is the state OpenWheel
    // needs.
    for (int spin = 0; spin < 3; ++spin) {
        OpenWheel();
        EXPECT_EQ(Info(), "fortune_wheel_info");
        const auto [gold, gems] = Holdings();
        Watch();
        game.Until("the wheel turns", [] { return Dialog().Spinning(); });
        EXPECT_EQ(Info(), "fortune_wheel_spinning");
        EXPECT_FALSE(game.Sees("DialogCinema/WheelInfo/Close"));
        game.Until(
            "the wheel stops", [] { return !Dialog().Spinning(); }, DialogCinema::kSpinSeconds + 1);
        EXPECT_EQ(Info(), "get_prize");

        const int slot = Dialog().SlotUnderPointer();
        // The slot read off the wheel must be the one the dialog was given, or the player would
        // see one prize and get another.
        EXPECT_EQ(slot, Dialog().prizeIndex);
        const auto [amount, paysGold] = Written(slot);
        EXPECT_EQ(slot == rules::kEmptyWheelSlot, amount == 0);
        game.Tap("CollectPrize");
        EXPECT_FALSE(Open());
        // From 100 gold and 10 gems, a slot of 37 gold must give 137 and 10, and a slot of 6 gems
        // 100 and 16. An empty slot adds 0 whichever icon it has.
        EXPECT_EQ(Holdings(), std::tuple(gold + (paysGold ? amount : 0), gems + (paysGold ? 0 : amount)));
        EXPECT_EQ(Revealing(), amount > 0);
        for (int taps = 0; Revealing(); ++taps) {
            // Stops the test if the reveal never closes, where the loop would otherwise run on.
            ASSERT_LT(taps, 100);
            game.TapAt({200, 120});
            game.Wait(0.3f);
        }
        EXPECT_FALSE(Castle::isModalShow);
        EXPECT_EQ(Castle::SelectedRoom, Castle::instance->cinema);
        EXPECT_TRUE(Cinema::instance->TimerStuff->Active()) << "the room counts down to the next advert";

        // The next advert is due once the interval has passed, and a new start asks for it at once.
        game.SkipTime(static_cast<float>(Ads::GetCinemaInterval()) + 1);
        ExpectTheSameAfterARestart();
    }
}

TEST_P(WheelTest, AnAdvertClosedEarlyPaysNothingAndLeavesOnlyTheWayOut) {
    Settle();
    const auto before = Holdings();
    OpenWheel();
    // No prize arrives for this advert, so the dialog stays at "loading" with the collect button
    // off. The close button must therefore work here, while it is hidden during a spin.
    game.Tap("WatchAds");
    game.Wait(1);
    game.Tap("Advert/Close");
    game.Wait(1);
    EXPECT_EQ(Info(), "loading");
    EXPECT_FALSE(Dialog().Spinning());
    EXPECT_FALSE(Dialog().CollectBtn->interactable);
    game.Tap("DialogCinema/WheelInfo/Close");
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Castle::isModalShow);
    EXPECT_EQ(Holdings(), before);
    ExpectTheSameAfterARestart();
}

TEST_P(WheelTest, OnlyASlotFromOneToEightForTheOpenWheelSpinsItAndFromAnyAngle) {
    Settle();
    OpenWheel();
    game.Tap("WatchAds");
    game.Tap("Advert/Close");
    // The values just outside 1 to 8, and a negative one. The frame after each gives the dialog a
    // chance to react before it is checked.
    for (int slot : {0, 9, -1}) {
        DialogCinema::SetPrizeIndex(slot);
        game.Frame();
        EXPECT_FALSE(Dialog().Spinning()) << slot;
    }
    // From a quarter turn the wheel lands where it would from rest: five turns and then slot 2.
    Dialog().WheelTransform->SetLocalEuler({0, 0, 90});
    const auto before = Holdings();
    DialogCinema::SetPrizeIndex(rules::kEmptyWheelSlot);
    // Asks for a prize as well as a wheel at rest, since a wheel that has not started is at rest
    // too.
    game.Until(
        "the wheel stops", [] { return Dialog().prizeIndex && !Dialog().Spinning(); }, 7);
    EXPECT_EQ(Dialog().SlotUnderPointer(), rules::kEmptyWheelSlot);
    EXPECT_EQ(Written(rules::kEmptyWheelSlot).first, 0);
    game.Tap("CollectPrize");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Holdings(), before);

    // Slot 5 is valid, so only the closed wheel can be the reason that nothing spins. The last
    // check needs the dialog to outlive its closing, as Dialog() dereferences the instance.
    DialogCinema::SetPrizeIndex(5);
    game.Frame();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Dialog().Spinning());
}

TEST_P(WheelTest, TheRoomCountsTheNextAdvertDownAcrossARestartAndOffersNoWatchMeanwhile) {
    Settle();
    OpenWheel();
    Watch();
    game.Until(
        "the wheel stops", [] { return Dialog().prizeIndex && !Dialog().Spinning(); }, 8);
    game.Tap("CollectPrize");
    game.Restart();
    // Settle would not do here: it waits for an advert, and none is due during the countdown.
    game.UntilScene("Castle");
    game.Wait(1);
    const Cinema& cinema = *Cinema::instance;
    EXPECT_TRUE(cinema.TimerStuff->Active());
    // Leaves 60 seconds for the collecting and the restart: with an interval of 600, the time left
    // must lie between 540 and 600.
    EXPECT_GT(cinema.timeLeft, Ads::GetCinemaInterval() - 60);
    EXPECT_LT(cinema.timeLeft, Ads::GetCinemaInterval());
    EXPECT_EQ(cinema.ScreenImage->tint.a, 0) << "no show without an advert";
    game.TapAt(Camera::Main()->WorldToScreen(Castle::instance->cinema->Owner().Position()));
    game.Wait(1);
    EXPECT_FALSE(game.Sees("\"ads\""));
}

TEST_P(WheelTest, TheSlideshowComesBackToTheFirstPictureAndTheRoomCanSwitchTheProjectorOn) {
    Settle();
    Cinema& cinema = *Cinema::instance;
    ASSERT_FALSE(cinema.textures.empty());
    const auto shown = [&] { return cinema.ScreenImage->tint.a == 1; };
    game.Until(
        "the last picture", [&] { return cinema.index + 1 == cinema.textures.size() && shown(); }, 60);
    // The last picture still counts as shown, so its fade must be awaited before the wait for the
    // next one means anything.
    game.Until(
        "it fades out", [&] { return cinema.ScreenImage->tint.a == 0; }, 7);
    game.Until("the next one shows", shown, 3);
    EXPECT_EQ(cinema.index, 0u);
    EXPECT_EQ(cinema.ScreenImage->sprite, cinema.textures.front());

    for (const NamedOperation& operation : cinema.Operations())
        if (operation.name == "HandleSoundPlay") operation.run({});
    EXPECT_EQ(cinema.myAudioSource->clip.Name(), cinema.ProjectorClips.at(Cinema::kSwitchOn).Name());
    ASSERT_TRUE(Cinema::CinemaTransform());
    EXPECT_EQ(Cinema::CinemaTransform()->GetInParent<Room>(), Castle::instance->cinema);
}

TEST(CinemaLocked, ARoomStillShutShowsNothingEvenWithAnAdvertReady) {
    Playtest game{{.veteran = true, .roadIndex = 5}};
    game.UntilScene("Castle");
    Ads::RequestAds(AdsType::Cinema);
    game.Wait(3);
    // Asks for the show directly, after time for the advert to load, so the dark screen is not
    // just a matter of nobody starting it.
    Cinema::VideoInit();
    game.Wait(5);
    EXPECT_EQ(Cinema::instance->ScreenImage->tint.a, 0);
    EXPECT_FALSE(Cinema::instance->CinemaScreenParticle->IsPlaying());
}

TEST(WheelPrizes, TheLabelsAreTheLeaguePrizesRoundedDown) {
    // With 75 gold and 3 gems: 37, 225 and 750 gold; 1, 6, 15 and 30 gems; slot 2 is empty.
    const int gold[] = {0, 0, 37, 0, 750, 0, 225, 0};
    // Both tables are indexed by slot - 1: slot 3 reads 37 gold and 0 gems, where half of 75 is
    // 37.5 before rounding. No slot pays both kinds.
    const int gems[] = {30, 0, 0, 1, 0, 15, 0, 6};
    for (int slot = 1; slot <= rules::kWheelSlots; ++slot) {
        const rules::WheelPrize prize = rules::WheelPrizeOf(slot, 75, 3);
        EXPECT_EQ(prize.gold, gold[slot - 1]) << slot;
        EXPECT_EQ(prize.gems, gems[slot - 1]) << slot;
    }
    // A slot past the last one pays nothing.
    EXPECT_EQ(rules::WheelPrizeOf(9, 75, 3).gems, 0);
}

}  // namespace
}  // namespace zorvers
