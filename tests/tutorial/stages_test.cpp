/*
 * Checks single stretches of the tutorial, mostly its end: the cup road, the choice of a name and
 * what is stored afterwards. Most tests write a stage and step into the preferences with ResumeAt,
 * which restarts the game on them, and then wait for something on screen before they tap. The
 * singletons of the running game show how far it has come: an empty TutorialManager::instance
 * means the tutorial is over, and TutorialSelectPlayer::instance exists while the name panel is
 * open.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/road_map_item.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "platform/scene/scenes.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "playtest/targets.h"
#include "run/character_manager.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_select_player.h"
#include "tutorial_stages.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

// Counts through the whole scene because Introducing::instance can name only one introduction and
// would hide a second one shown beside it.
int IntroductionsShown() {
    int count = 0;
    for (const Ref<Object>& root : Object::Roots())
        count += static_cast<int>(root->GetAllInChildren<Introducing>().size());
    return count;
}

// Types into the field as it stands, so a caller whose earlier text is still there empties the
// field first.
void ChooseName(Playtest& game, const std::string& name) {
    game.Until("NameField");
    game.Tap("NameField");
    game.Type(name);
    game.Tap("ConfirmName");
}

TEST(TutorialStagesTest, TheCupRoadAndTheNameEndTheTutorial) {
    Playtest game{{.veteran = true, .roadIndex = 1}};
    ResumeAt(game, TutorialStates::RoadMap, 1);
    // The end of the tutorial is recognised further down by this instance being gone. If it never
    // existed, that wait would be over at once and prove nothing.
    ASSERT_TRUE(TutorialManager::instance);
    game.Until("the cup road's introduction", [] { return static_cast<bool>(Introducing::instance); });
    game.Until("SafeArea/Cup Holder", 40);
    game.Tap("SafeArea/Cup Holder");
    game.Until("\"intro_league_3\"", 40);
    game.Tap("Stage/league_1");
    game.Until("the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); });
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::SetName);

    // The hero is picked before the name is confirmed. A player who taps neither ends as the boy,
    // as the test of taken names shows.
    game.Tap("Girl");
    ChooseName(game, "Zara 7");
    game.Until("the end of the tutorial", [] { return !TutorialManager::instance; });
    EXPECT_EQ(UserData::instance->PlayerName, "Zara 7");
    EXPECT_EQ(UserData::instance->Character, Hero::Girl);
    ASSERT_TRUE(CharacterManager::instance);
    EXPECT_EQ(CharacterManager::instance->Showing(), Hero::Girl);
    // Milestones counts from the launch, and the game was relaunched at the cup road, so only the
    // last three of the tutorial appear.
    EXPECT_THAT(Milestones(), ElementsAre("TrainingLeague_Completed", "Name_Set", "Tutorial_Completed"));
    // This request lacks the prefix that Milestones filters by, so it has to be looked up by its
    // full text.
    EXPECT_TRUE(Reported("named tutorial_Tutorial_Completed"));
    EXPECT_EQ(Preferences::GetString("CurrentTutorialState"), "EndOfTutorial");
    EXPECT_EQ(Preferences::GetInt("show_rate_end_tutorial"), 1);

    // A later run keeps no tutorial.
    game.Restart();
    EXPECT_FALSE(TutorialManager::instance);
}

TEST(TutorialStagesTest, BothIntroductionsOfTheCupRoadCanBeSkippedTheFirstBeforeTheCupsHaveLanded) {
    Playtest game{{.veteran = true, .roadIndex = 1}};
    ResumeAt(game, TutorialStates::RoadMap, 1);
    game.Until("Skip Screen");
    game.Tap("Skip Screen");
    game.Wait(0.7f);
    game.Tap("Skip Screen");
    game.Until("SafeArea/Cup Holder", 10);
    // The end of the wait must not play the cups' section again.
    game.Wait(5);
    ASSERT_TRUE(Introducing::instance);
    // Standing at 26 seconds or later shows that the skips carried the timeline forward and that
    // nothing during the wait wound it back.
    EXPECT_GE(Introducing::instance->Director->PlayTime(), 26);
    game.Tap("SafeArea/Cup Holder");
    game.Until("the cup road", [] { return CupRoadMap::instance && CupRoadMap::instance->Owner().ActiveInTree(); });
    EXPECT_FALSE(Loading::instance->Owner().Find("BG"));
    // The league's introduction, once the road has scrolled, can be skipped to its tap as well.
    game.Until("Skip Screen", 10);
    game.Tap("Skip Screen");
    game.Wait(0.7f);
    game.Tap("Skip Screen");
    // The short limit matters: the tap must be offered because of the skip, where the tests that
    // watch the introduction allow 40 seconds.
    game.Until("\"intro_league_3\"", 2);
    game.Tap("Stage/league_1");
    game.Until("the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); });
}

/// The league card that the cup road's introduction copies keeps its strip of traps and their names inside it.
class LeagueCardCopy : public testing::TestWithParam<Language> {};

TEST_P(LeagueCardCopy, KeepsItsStripOfTrapsInside) {
    Playtest game{{.screenSize = {1024, 768}, .language = GetParam(), .veteran = true, .roadIndex = 1}};
    ResumeAt(game, TutorialStates::RoadMap, 1);
    game.Until("SafeArea/Cup Holder", 40);
    game.Tap("SafeArea/Cup Holder");
    game.Until("\"intro_league_3\"", 40);
    game.Wait(1);
    Object& copy = *Look("Stage/league_1").at(0).object;
    // Clear of the card's border, which is drawn inside its rectangle, about ten pixels wide here.
    Rect card = Canvas::ScreenRect(*copy.Find("Card"));
    // Pulls each side in by ten pixels: a card from 100 to 400 across counts as 110 to 390.
    card = {card.min + 10.f, card.max - 10.f};
    // The hand may be drawn from several images, and each of them is checked against the slots by
    // itself.
    std::vector<Rect> hand;
    for (const Ref<Image>& part : Object::FindInScene("HelperPointer")->GetAllInChildren<Image>())
        hand.push_back(Canvas::ScreenRect(part->Owner()));
    std::vector<Rect> plates;
    for (const Ref<Object>& slot : copy.Get<RoadMapItemLeague>()->CardsHolder->Children()) {
        // Slots that are not shown are left out, so the size of plates is the number of the shown
        // slot, counted from one, that the messages give.
        if (!slot->ActiveInTree()) continue;
        plates.push_back(Canvas::ScreenRect(*slot->Find("TypeHolder")));
        // The name plate is checked besides its slot because it can reach beyond it. Two opposite
        // corners inside the card are enough to place an upright rectangle inside.
        for (const Rect& seen : {Canvas::ScreenRect(*slot), plates.back()}) {
            EXPECT_TRUE(card.Contains(seen.min) && card.Contains(seen.max))
                << "slot " << plates.size() << " spills out of the card";
            for (const Rect& finger : hand)
                EXPECT_TRUE(finger.Intersection(seen).Empty()) << "the hand covers slot " << plates.size();
        }
    }
    // Without this count a card that shows no slots would pass, as the loops would have nothing to
    // check.
    ASSERT_EQ(plates.size(), 6u);
    // Compares neighbours only. The first round takes plates 0 and 1 and calls them 1 and 2.
    for (std::size_t i = 1; i < plates.size(); ++i)
        EXPECT_TRUE(plates[i - 1].Intersection(plates[i]).Empty()) << "plates " << i << " and " << i + 1 << " overlap";
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LeagueCardCopy,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

TEST(TutorialStagesTest, ANameIsCheckedAsTypedAndATakenOneCanBeChangedAgain) {
    Playtest game{{.veteran = true}};
    // Copied before the restart, after which UserData speaks for the second player.
    const std::string taken = UserData::instance->PlayerName;
    game.Restart("second");
    ResumeAt(game, TutorialStates::SetName, 1);
    game.Until("ConfirmName");
    game.Tap("ConfirmName");
    EXPECT_TRUE(game.Sees("\"empty_name\""));
    game.Tap("NameField");
    game.Type("Z");
    // Gives the panel a frame to react to the typed letter before the note is looked for.
    game.Frame();
    EXPECT_FALSE(game.Sees("\"empty_name\"")) << "the note on the empty name stays while one is typed";
    // One name starts with a digit, one holds an underscore and one has a third word. All are
    // refused on the spot, while a taken name has a valid form and its refusal is waited for.
    for (const char* refused : {"3 Kings", "Ali_Reza", "Ana Maria Lopez"}) {
        TutorialSelectPlayer::instance->nameInputField->SetText("");
        ChooseName(game, refused);
        EXPECT_TRUE(game.Sees("\"wrong_name\"")) << refused;
    }
    TutorialSelectPlayer::instance->nameInputField->SetText("");
    ChooseName(game, taken);
    game.Until("\"name_taken\"");
    // The button must work again after the refusal, or the player would be stuck with a name that
    // cannot be accepted.
    EXPECT_TRUE(TutorialSelectPlayer::instance->ChangeNameButton->interactable);
    EXPECT_TRUE(TutorialManager::instance);

    // A restart before a name is accepted opens the panel again.
    game.Restart();
    game.Until("the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); });
    ChooseName(game, "سارا ۱۲");
    game.Until("the end of the tutorial", [] { return !TutorialManager::instance; });
    EXPECT_EQ(UserData::instance->PlayerName, "سارا ۱۲");
    EXPECT_EQ(UserData::instance->Character, Hero::Boy);
}

TEST(TutorialStagesTest, TheNamePanelMakesWayForTheStartsDialogsAndComesBackWithTheCastle) {
    Playtest game;
    ResumeAt(game, TutorialStates::SetName, 1);
    game.Until("the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); });
    // A lost connection sends the player back to the start, where the server cannot be reached.
    game.StopServer();
    Scenes::Load("Menu");
    game.Until("Retry", 30);
    EXPECT_FALSE(TutorialSelectPlayer::instance);
    game.StartServer();
    game.Tap("Retry");
    game.Until(
        "the name panel", [] { return static_cast<bool>(TutorialSelectPlayer::instance); }, 60);
    EXPECT_EQ(Scenes::Current(), "Castle");
}

// A name is a run of letters, then an optional mix of spaces and digits, then optional letters to
// the end. "Zara 2 Khan" splits into "Zara", " 2 " and "Khan", while "Zara Khan Lee" has letters
// left over after "Khan" and fails. Persian digits pass, but the Arabic forms of the same digits
// do not, nor does the zero-width non-joiner.
TEST(TutorialStagesTest, NamesAreLettersThenSpacesAndDigitsThenLetters) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"Zara", true},           {"Zara 7", true}, {"Zara Khan", true}, {"Zara 2 Khan", true}, {"علی ۱۲۳", true},
        {"Zara Khan Lee", false}, {"7Zara", false}, {"Za_ra", false},    {"Zara!", false},      {"علی ١٢٣", false},
        {"علی\u200cرضا", false},  {"", false},      {" Zara", false},    {"Zara 7 7", true},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(TutorialSelectPlayer::IsValidName(name), valid) << name;
}

TEST(TutorialStagesTest, AStoreThatNamesNoStageEndsTheTutorial) {
    Playtest game{{.veteran = true}};
    Preferences::SetString("CurrentTutorialState", "Banana");
    // Written out before the restart, so that the relaunched game finds the unknown stage in its
    // store.
    Preferences::Flush();
    game.Restart();
    EXPECT_FALSE(TutorialManager::instance);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::EndOfTutorial);
}

TEST(TutorialStagesTest, APlayerPastTheThirdLandSkipsTheRetryAndMeetsTheCupRoadOnce) {
    Playtest game{{.veteran = true, .roadIndex = 1}};
    // The case rests on a veteran who is already past level 3. Should that change, the test stops
    // here and not at a puzzling wait.
    ASSERT_GT(UserData::GetCurrentSingleLevel(), 3);
    ResumeAt(game, TutorialStates::RetryThirdAttack, 1);
    game.Until("the cup road's introduction", [] { return static_cast<bool>(Introducing::instance); });
    // Leaves time for a second introduction to turn up before they are counted.
    game.Wait(2);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialStates::RoadMap);
    EXPECT_EQ(IntroductionsShown(), 1);
    // The success is reported although the land is not played again, so the row of milestones
    // keeps no gap.
    EXPECT_THAT(Milestones(), ElementsAre("Single3_Success"));
}

}  // namespace
}  // namespace zorvers
