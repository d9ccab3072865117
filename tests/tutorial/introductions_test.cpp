/*
 * Plays the lessons that introduce rooms, cups, leagues and the land, and checks that each leads
 * the player to its button and then clears itself away. Some tests reach a lesson by playing,
 * others start it directly through Introduce, and most finish with ExpectNothingLeft. The cup road
 * tests also measure the screen: they compare the rectangles of the road's markers with the speech
 * bar's, and pictures taken with and without the speaker. Much of the state is read through
 * singletons such as Introducing::instance and CupRoadMap::instance, which have to exist at the
 * moment they are used.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/overlay_buttons.h"
#include "castle/road_map_item.h"
#include "castle/room.h"
#include "castle/zorv_center.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "land/popup_land_info.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/timeline/director.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/attack_journey.h"
#include "run/dead_body.h"
#include "support/painted.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/introducing.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_walk.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

void OpenRoad(Playtest& game) {
    game.Tap("Cup Holder");
    game.Wait(1.5f);
}

// Starts a lesson at once from its template, without the play that would otherwise lead to it. The
// template's root object must itself carry the Introducing component.
void Introduce(IntroducingType type) { Instantiate("Utilities/Introducing Canvas")->Get<Introducing>()->Show(type); }

// The shared end state of a lesson: its singleton is cleared, no speech bar exists and the loading
// curtain holds no "BG", the parent under which a lesson's button is tapped.
void ExpectNothingLeft() {
    EXPECT_FALSE(Introducing::instance);
    EXPECT_FALSE(Object::FindByType<SubtitleBar>());
    EXPECT_FALSE(Loading::instance->Owner().Find("BG"));
}

// The row serves both as the starting road index and as the number in the reward's name. The line
// is the middle of the text keys and also the test's name, so it must be unique and hold only
// characters that a test name allows.
struct RoomCase {
    RoomKind kind;
    int row;
    std::string line;
    Language language;
};

// GoogleTest finds this by argument-dependent lookup and prints the line for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const RoomCase& each, std::ostream* out) { *out << each.line; }

class RoomIntroductionTest : public testing::TestWithParam<RoomCase> {};

// For the shop, row 3 means tapping "reward_3" and then waiting for intro_shop_1, intro_shop_2 and
// intro_shop_3 in that order.
TEST_P(RoomIntroductionTest, CollectingItsRowPlaysItAndOpensTheRoomForGood) {
    const auto& [kind, row, line, language] = GetParam();
    Playtest game{{.language = language, .veteran = true, .roadIndex = row}};
    // The room is looked up anew at each call, so the same check can be used after the restart
    // without holding on to an object from before it.
    const auto isOpen = [room = kind] { return Castle::instance->RoomOf(room)->RoomBoxCollider->Enabled(); };
    OpenRoad(game);
    game.Tap(fmt::format("reward_{}", row));
    // Collecting the reward alone must not open the room yet; it is expected open only once the
    // lesson has ended and selected it.
    EXPECT_FALSE(isOpen());
    for (const char* number : {"1", "2", "3"}) {
        game.Until(fmt::format("\"intro_{}_{}\"", line, number));
        EXPECT_THAT(TextFaults(), IsEmpty());
        EXPECT_TRUE(Castle::isModalShow);
    }
    // SelectedRoom is tested first because no room may be selected while the lesson is still
    // running.
    game.Until("the room's selection", [&] { return Castle::SelectedRoom && Castle::SelectedRoom->Kind == kind; });
    game.Wait(0.1f);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(Castle::isModalShow);
    ExpectNothingLeft();
    game.Tap("Cup Holder");

    game.Restart();
    // Nothing is collected again after the restart, so an enabled collider here means that the
    // opening was kept.
    EXPECT_TRUE(isOpen());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomIntroductionTest,
                         testing::Values(RoomCase{RoomKind::Shop, 3, "shop", Language::English},
                                         RoomCase{RoomKind::Clown, 5, "quests", Language::Arabic},
                                         RoomCase{RoomKind::Player, 7, "heroes", Language::Local},
                                         RoomCase{RoomKind::Cinema, 9, "cinema", Language::English}),
                         [](const auto& each) { return each.param.line; });

TEST(IntroducingTest, TheFirstGoldRewardLeadsToTheEditor) {
    Playtest game{{.veteran = true, .roadIndex = 2}};
    OpenRoad(game);
    game.Tap("reward_2");
    // The reward takes a varying number of taps to dismiss, so the middle of the screen is tapped
    // once a second until the lesson exists. After 20 taps without it the test stops rather than
    // looping forever.
    for (int taps = 0; !Introducing::instance; ++taps) {
        ASSERT_LT(taps, 20);
        game.TapAt({640, 360});
        game.Wait(1);
    }
    game.Until("BG/ZorvCenterButton");
    game.Tap("BG/ZorvCenterButton");
    game.Wait(0.5f);
    ExpectNothingLeft();
    // The button tapped above stood under "BG"; the overlay's own one must be active once the
    // lesson is over.
    EXPECT_TRUE(OverlayButtons::Instance->Owner().Find("ZorvCenterButton")->Active());
    game.Tap("DefenseButton");
    game.UntilScene("DefenseEditor");
}

// Runs the lesson twice, once played through and once with its timeline moved ahead, and expects
// the same outcome from both. Each pass has a new game, since collecting the league moves the road
// index from 1 to 2.
TEST(IntroducingTest, TheCupsDimTheCastleUntilTappedAndTheLeagueIsCollected) {
    for (const bool skipsAtOnce : {false, true}) {
        Playtest game{{.veteran = true, .roadIndex = 1}};
        const Image& button = *OverlayButtons::Instance->Owner().Find("Attack Button")->Get<Image>();
        // The colour is copied before the lesson starts, while the image is held by reference, so
        // later reads of it show the dimming and the return to exactly this value.
        const Color own = button.color;
        Introduce(IntroducingType::RoadmapCup);
        game.Wait(3);
        EXPECT_FALSE(Object::FindByType<SubtitleBar>());
        if (skipsAtOnce) {
            Introducing::instance->Director->SetTime(26);
            Introducing::instance->Director->SetSpeed(1);
        }
        game.Until("SafeArea/Cup Holder");
        game.Wait(3);
        EXPECT_TRUE(game.Sees("\"intro_cups_3\""));
        // Dimmed means less than half of the former red: from 1.0 it must fall below 0.5.
        EXPECT_LT(button.color.r, own.r / 2);
        game.Tap("SafeArea/Cup Holder");
        game.Wait(1);
        EXPECT_EQ(button.color, own);
        ExpectNothingLeft();

        Introduce(IntroducingType::League);
        game.Until("\"intro_league_3\"");
        game.Tap("Stage/league_1");
        // The road index moving on from 1 is the proof that the league was collected, not merely
        // that its copy was tapped.
        game.Until("the reward", [] { return UserData::GetRoadIndex() == 2; });
        game.Frame();
        EXPECT_FALSE(CupRoadMap::instance->Owner().Active());
        ExpectNothingLeft();
    }
}

TEST(IntroducingTest, TheHandTouchesTheCupCounterAtItsRewardInEitherReadingDirection) {
    for (const Language language : {Language::English, Language::Local, Language::Arabic}) {
        Playtest game{{.language = language, .veteran = true, .roadIndex = 1}};
        Introduce(IntroducingType::RoadmapCup);
        game.Until("SafeArea/Cup Holder", 60);
        game.Wait(1);
        Object& hand = *Object::FindInScene("HelperPointer");
        // The hand object's origin is the fingertip; the drawn hand is its child "Bob", measured
        // separately below.
        const Vec2 tip = Canvas::LocalToScreen(hand, {});
        // The lesson is about the next reward: the finger is on it, at the counter's end that shows it, and the
        // whole hand is on the screen.
        Object& copy = *hand.Parent();
        // The hand hangs under the lesson's copy of the counter, so the reward is measured on that
        // same copy.
        const Rect counter = Canvas::ScreenRect(copy), reward = Canvas::ScreenRect(*copy.Find("Reward"));
        constexpr float kFinger = 24;
        // The tip may miss the reward by less than a finger's width on either side: for a reward
        // spanning 600 to 640, any x between 576 and 664 passes.
        EXPECT_TRUE(tip.x > reward.min.x - kFinger && tip.x < reward.max.x + kFinger)
            << NameOf(language) << ": the tip is at " << tip.x << ", the reward spans " << reward.min.x << " to "
            << reward.max.x;
        // Comparing the two sides, instead of naming left or right, lets one check serve both
        // reading directions.
        EXPECT_EQ(tip.x > counter.Center().x, reward.Center().x > counter.Center().x) << NameOf(language);
        const Rect drawn = Canvas::ScreenRect(*hand.Find("Bob"));
        EXPECT_TRUE(drawn.min.x >= 0 && drawn.max.x <= 1280 && drawn.min.y >= 0 && drawn.max.y <= 720)
            << NameOf(language) << ": the hand spans " << drawn.min.x << "," << drawn.min.y << " to " << drawn.max.x
            << "," << drawn.max.y;
        // A tap right at the finger's tip opens the road.
        game.TapAt(tip);
        game.Wait(1.5f);
        EXPECT_TRUE(CupRoadMap::instance->Owner().Active())
            << NameOf(language) << ": the tip is at " << tip.x << "," << tip.y;
    }
}

/// The road's cups in sight, each named by its number: those that each signpost asks for, and the player's own count
/// under the road.
std::vector<std::pair<std::string, Rect>> MarkersInSight(Vec2 screen) {
    std::vector<std::pair<std::string, Rect>> markers;
    const Rect shown{{0, 0}, screen};
    const auto add = [&](std::string cups, const Rect& area) {
        // Markers wholly off the screen are dropped, while one that is partly visible is kept with
        // its full rectangle.
        if (!area.Intersection(shown).Empty()) markers.emplace_back(std::move(cups), area);
    };
    // Items without a cup label are passed over. The rectangle is that of the label's parent, so
    // it covers the marker around the number and not the text alone.
    for (const Ref<RoadMapItem>& item : CupRoadMap::instance->ItemsRoot->GetAllInChildren<RoadMapItem>())
        if (item->Owner().ActiveInTree() && item->txtCups)
            add(item->txtCups->GetText(), Canvas::ScreenRect(*item->txtCups->Owner().Parent()));
    const Text& count = *CupRoadMap::instance->CupIndicator->GetInChildren<Text>();
    add(count.GetText(), Canvas::ScreenRect(*CupRoadMap::instance->CupIndicator));
    return markers;
}

/// How many pixels of `area`, on the screen, differ between two pictures of it.
int PixelsPainted(const Bitmap& with, const Bitmap& without, const Rect& area) {
    int painted = 0;
    // Screen y grows upwards and picture rows grow downwards, so the area's top edge gives the
    // first row and its bottom edge the last. Both ranges are clamped to the picture, so an area
    // outside it counts as 0 pixels.
    for (int x = std::max(0, int(area.min.x)); x < std::min(with.width, int(area.max.x)); ++x)
        for (int row = std::max(0, Painted::RowAt(with, area.max.y));
             row <= std::min(with.height - 1, Painted::RowAt(with, area.min.y)); ++row)
            painted += Painted::Differ(Painted::PixelAt(with, x, row), Painted::PixelAt(without, x, row));
    return painted;
}

Rect RoadHeader() { return Canvas::ScreenRect(*CupRoadMap::instance->Owner().Find("Profile")); }

class RoadSpeechTest : public testing::TestWithParam<Way> {};

// While the witch speaks on a new player's cup road, the cups that each signpost asks for, the player's own count
// under the road and the road's header stay in sight, and so do her words.
TEST_P(RoadSpeechTest, TheSpeechBarLeavesTheCupMarkersInSight) {
    // The same screen size goes to the game and to the measurements below; if they differed, the
    // bar would be held against the wrong edges.
    const Way& way = GetParam();
    Playtest game{{.screenSize = way.screen, .language = way.language}};
    TutorialWalk{game, way}.PlayTo(Quit::InTheLeagues);
    game.Until("\"intro_league_3\"", 60);
    game.Wait(1);
    const SubtitleBar& bar = *Object::FindByType<SubtitleBar>();
    ASSERT_TRUE(bar.plate->ActiveInTree()) << "the witch's words are not shown";
    const Rect plate = Canvas::ScreenRect(*bar.plate), shown{{0, 0}, way.screen};
    // A rectangle equals its intersection with the screen only if it lies wholly inside it.
    EXPECT_EQ(plate.Intersection(shown), plate) << "the bar leaves the screen";
    const std::vector<std::pair<std::string, Rect>> markers = MarkersInSight(way.screen);
    // One entry may be the player's own count, so more than one ensures that at least one signpost
    // is compared too.
    EXPECT_GT(markers.size(), 1) << "no marker is in sight";
    for (const auto& [cups, area] : markers)
        EXPECT_TRUE(area.Intersection(plate).Empty()) << "the bar covers the marker " << cups;
    EXPECT_TRUE(plate.Intersection(RoadHeader()).Empty()) << "the bar covers the road's header";
    EXPECT_THAT(TextFaults(), IsEmpty());
}

// The figure who speaks stands beside the bar, and paints over none of the road's cups, its header, the league to
// collect or the words, through every line and gesture of the lesson.
TEST_P(RoadSpeechTest, TheSpeakerLeavesTheCupMarkersInSight) {
    const Way& way = GetParam();
    Playtest game{{.screenSize = way.screen, .language = way.language}};
    TutorialWalk{game, way}.PlayTo(Quit::InTheLeagues);
    // The figure exists before it is shown, so it is fetched first and then waited for.
    Object& figure = Introducing::instance->Salesman->Owner();
    game.Until(
        "the speaker", [&] { return figure.ActiveInTree(); }, 60);
    // From its first line to a few seconds into the last, which stays until the league is collected.
    int looks = 0;
    // Looks about once a second. If the last line is first seen at look 10, afterLast reaches 4 at
    // look 13 and the loop ends; the limit of 40 looks ends it if that line never comes.
    for (int afterLast = 0; looks < 40 && afterLast < 4; ++looks, game.Wait(1)) {
        afterLast += game.Sees("\"intro_league_3\"");
        // Gathered afresh at each look, because the markers, the league's copies and the bar may
        // move or appear between lines.
        std::vector<std::pair<std::string, Rect>> kept = MarkersInSight(way.screen);
        for (auto& [cups, area] : kept) cups = "the marker " + cups;
        kept.emplace_back("the road's header", RoadHeader());
        for (const Ref<Object>& copy : Introducing::instance->Stage->Children())
            kept.emplace_back("the league to collect", Canvas::ScreenRect(*copy));
        if (const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>(); bar && bar->plate->ActiveInTree())
            kept.emplace_back("the words", Canvas::ScreenRect(*bar->plate));
        // The two pictures are taken without waiting in between, so that the figure is what
        // differs between them. Comparing pixels rather than rectangles lets the transparent parts
        // of the figure overlap a marker without failing.
        const Bitmap with = CaptureScreen();
        figure.SetActive(false);
        const Bitmap without = CaptureScreen();
        figure.SetActive(true);
        for (const auto& [what, area] : kept)
            EXPECT_EQ(PixelsPainted(with, without, area), 0) << "at " << looks << " s the speaker paints over " << what;
        // One bad look is enough; going on would repeat the same failures for the rest of the
        // lesson.
        if (HasFailure()) break;
    }
    // Guards against passing without evidence, should the loop end after only a look or two.
    EXPECT_GT(looks, 2) << "the lesson was over before it was looked at";
}

// Ways that give no language or screen use the defaults of Way. The name becomes the end of the
// test's name, so it must be unique.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoadSpeechTest,
    testing::Values(Way{.name = "Arabic1280", .skips = true, .language = Language::Arabic},
                    Way{.name = "Arabic1600", .skips = true, .language = Language::Arabic, .screen = {1600, 720}},
                    Way{.name = "Arabic1024", .skips = true, .language = Language::Arabic, .screen = {1024, 768}},
                    Way{.name = "English1280", .skips = true},
                    Way{.name = "English1024", .skips = true, .screen = {1024, 768}},
                    Way{.name = "Persian1280", .skips = true, .language = Language::Local},
                    Way{.name = "Persian1600", .skips = true, .language = Language::Local, .screen = {1600, 720}}),
    [](const auto& each) { return std::string{each.param.name}; });

// The lesson shows its own copy of the league under "Stage". Rebuilding the road replaces the
// items beneath it, and a tap on the copy must still collect the reward and close the road.
TEST(IntroducingTest, TheLeaguesCopyStillLeadsOnWhenTheRoadHasBeenBuiltAnewUnderIt) {
    Playtest game{{.veteran = true, .roadIndex = 1}};
    CupRoadMap::Show();
    game.Wait(1);
    Introduce(IntroducingType::League);
    game.Until("\"intro_league_3\"");
    // What a late answer to an earlier collection does: the road's items are made again.
    CupRoadMap::instance->ReloadMap();
    game.Tap("Stage/league_1");
    game.Until("the reward", [] { return UserData::GetRoadIndex() == 2; });
    game.Frame();
    EXPECT_FALSE(CupRoadMap::instance->Owner().Active());
    ExpectNothingLeft();
    CupRoadMap::Show();
    game.Wait(1);
    // Once the road is shown again, the league must be visible among its own items and not just on
    // the lesson's stage.
    EXPECT_TRUE(game.Sees("Items/league_1"));
}

using LandIntroducingTest = AttackJourney;

// Three lessons run in one journey. The first two are started by Introduce, the last by tapping a
// body in the editor.
TEST_F(LandIntroducingTest, ALostRunANewTrapAndTheFirstCollectedBodyEachEndAtTheirButton) {
    // Read before the restart under another profile, because the thief has to search for this
    // player by name.
    const std::string defender = UserData::GetPlayerName();
    game.Restart("thief");
    SearchFor(defender);
    StartAttack();
    game.Wait(1);
    PlayerHealthManager::instance->OnSurrender();
    game.Until("CancleButton");

    Introduce(IntroducingType::DialogFail);
    game.Until("\"intro_fail_2\"");
    // The way back is withheld while the second line is said, and that line must be gone once the
    // button appears.
    EXPECT_FALSE(game.Sees("BackButton"));
    game.Until("BackButton");
    EXPECT_FALSE(game.Sees("\"intro_fail_2\""));
    game.Tap("CancleButton");
    game.Wait(3);
    game.Tap("BackButton");
    game.UntilScene("Castle");
    ExpectNothingLeft();

    game.Restart("player");
    Introduce(IntroducingType::DefenseDesign);
    game.Until("Introducing Canvas/DefenseButton");
    game.Tap("Introducing Canvas/DefenseButton");
    game.UntilScene("DefenseEditor");
    ExpectNothingLeft();

    game.Wait(6);
    const Vec3 body = Object::FindByType<DeadBody>()->Owner().Position();
    // Moves the camera's parent level with the body so that the body is in view. The frame that
    // follows comes before WorldToScreen, so the tap is worked out after the move has been through
    // a frame.
    Camera::Main()->Owner().Parent()->SetPosition({body.x, body.y, -25});
    game.Frame();
    // Aims half a unit above the body's position: for a body at y 2 the tap goes to 2.5.
    game.TapAt(Camera::Main()->WorldToScreen(body + kUp * 0.5f));
    game.Until("\"intro_share_2\"");
    // The lesson has to end before the real popup is used, or the following taps could still fall
    // to it.
    game.Until("the guided tap", [] { return !Introducing::instance; });
    game.TapAt({1200, 400});
    game.Tap("ShareButton");
    game.UntilGone("PopupLandInfo");
    ExpectNothingLeft();
    PopupLandInfo::Show();
    game.Frame();
    // The popup is opened again with no lesson running; exactly one sighting means that no guided
    // copy of the button stayed behind beside the real one.
    EXPECT_EQ(Look("ShareButton").size(), 1);
    game.TapAt({1200, 400});
    game.UntilGone("PopupLandInfo");
}

}  // namespace
}  // namespace zorvers
