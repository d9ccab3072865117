#include <algorithm>

#include <gmock/gmock.h>

#include "castle/witch.h"
#include "core/ui/localize_text.h"
#include "platform/render/capture.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "rewards/dialog_card_upgrade.h"
#include "tutorial/guides_fixture.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_stages.h"

namespace zorvers {
namespace {

struct ScreenCase {
    Vec2 size;
    Language language;
    /// Whether the card's level-up leaves a band for the bar: on a wide screen it fills the height.
    bool roomBesideLevelUp;
};

class WitchRoomLookTest : public testing::TestWithParam<ScreenCase> {};

/// The speech bar shows, on the screen, and covers none of `kept`; or, where it may, it waits out of sight.
void ExpectBarShowsClearOf(const std::vector<std::pair<Rect, std::string>>& kept, std::string_view where,
                           bool mayHide = false) {
    const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->text->GetText().empty());
    if (mayHide && !bar->plate->ActiveInTree()) return;
    ASSERT_TRUE(bar->plate->ActiveInTree()) << "in the " << where << " the speech bar hides what is said";
    const Rect plate = Canvas::ScreenRect(*bar->plate), screen{{0, 0}, Engine::ScreenSize()};
    EXPECT_EQ(plate.Intersection(screen), plate) << "in the " << where << " the speech bar leaves the screen";
    for (const auto& [what, name] : kept)
        EXPECT_TRUE(plate.Intersection(what).Empty()) << "in the " << where << " the speech bar covers " << name;
}

/// Where the letters of a text stand on the screen.
Rect InkOnScreen(Text& text) {
    const Rect ink = text.InkArea();
    const Vec2 a = Canvas::LocalToScreen(text.Owner(), ink.min), b = Canvas::LocalToScreen(text.Owner(), ink.max);
    return {glm::min(a, b), glm::max(a, b)};
}

std::vector<Rect> HandParts() {
    std::vector<Rect> parts;
    const Ref<Object> hand = TutorialManager::instance ? TutorialManager::instance->helperPointerClone : nullptr;
    if (hand && hand->ActiveInTree())
        for (const Ref<Image>& part : hand->GetAllInChildren<Image>())
            parts.push_back(Canvas::ScreenRect(part->Owner()));
    return parts;
}

/// The lesson's hand lies whole on the screen.
void ExpectHandInSight(std::string_view where) {
    const Rect screen{{0, 0}, Engine::ScreenSize()};
    for (const Rect& drawn : HandParts())
        EXPECT_EQ(drawn.Intersection(screen), drawn) << "in the " << where << " the hand leaves the screen";
}

/// What the room shows that the bar must leave readable: its counters, heading, cards and the cards still to find.
std::vector<std::pair<Rect, std::string>> RoomInSight() {
    const Witch& room = *Witch::instance;
    std::vector<std::pair<Rect, std::string>> kept;
    for (const Ref<Object>& counter : {room.Xp, room.CurrentGold->Owner().Parent(), room.CurrentGem->Owner().Parent()})
        kept.emplace_back(Canvas::ScreenRect(*counter), "the counter " + counter->name);
    kept.emplace_back(InkOnScreen(*room.FoundedCards), "the count of cards found");
    kept.emplace_back(InkOnScreen(*room.TrapsInfo), "the room's caption");
    for (const Ref<Object>& card : room.UnlockedGroup->Children())
        kept.emplace_back(Canvas::ScreenRect(*card), "the card " + card->name);
    kept.emplace_back(Canvas::ScreenRect(*room.LockedHolder).Intersection(Canvas::ScreenRect(room.Owner())),
                      "the cards still to find");
    for (const Rect& part : HandParts()) kept.emplace_back(part, "the hand");
    return kept;
}

// In the witch's room the hand rests on the card to tap, clear of the count of cards found above it, and the speech
// bar finds room beside the cards instead of hiding; over the card's level-up it shows and hides none of the ribbon,
// the card or the rows, on wide and narrow screens alike, read from either side.
TEST_P(WitchRoomLookTest, TheSpeechBarAndTheHandLeaveTheLessonInSight) {
    const ScreenCase& screen = GetParam();
    Playtest game({.screenSize = screen.size, .language = screen.language});
    game.UntilScene("DefenseEditor");
    const std::string user = Preferences::GetString("Username");
    game.Server().OpenSingleLevels(user, 3);
    // The cards of the first two levels' chests.
    game.Server().GiveCards(user, 101, 6);
    game.Server().GiveCards(user, 102, 2);
    ResumeAt(game, TutorialStates::CastleEvents, 1);
    game.UntilScene("Castle");
    WatchUntil(game, "WitchButton", 40);
    game.Wait(0.6f);
    ExpectHandInSight("castle");
    // From the room's first frame, while the list slides up to the cards found, the bar never covers the room's
    // counters, which stand where the HUD's do not.
    int coveredFrames = 0;
    game.afterFrame = [&] {
        const Ref<SubtitleBar> bar = Object::FindByType<SubtitleBar>();
        const Ref<Witch> room = Witch::instance;
        if (!bar || !bar->plate->ActiveInTree() || !room || !room->Owner().ActiveInTree()) return;
        const Rect plate = Canvas::ScreenRect(*bar->plate);
        for (const Ref<Object>& counter :
             {room->Xp, room->CurrentGold->Owner().Parent(), room->CurrentGem->Owner().Parent()})
            coveredFrames += !plate.Intersection(Canvas::ScreenRect(*counter)).Empty();
    };
    game.Tap("WitchButton");
    game.Until("the witch's cards", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
    game.Wait(2.5f);
    game.afterFrame = nullptr;
    EXPECT_EQ(coveredFrames, 0) << "the speech bar covers the room's counters";
    for (const int card : {0, 1}) {
        ExpectHandInSight("room");
        // Through a whole tap of the finger.
        for (int frame = 0; frame < 50; frame += 5, game.Wait(5 * Playtest::kFrameSeconds)) {
            const Rect found = InkOnScreen(*Witch::instance->FoundedCards);
            const Rect caption = InkOnScreen(*Witch::instance->TrapsInfo);
            ASSERT_FALSE(HandParts().empty()) << "no hand points at card " << card;
            for (const Rect& part : HandParts()) {
                EXPECT_TRUE(part.Intersection(found).Empty()) << "the hand covers the count of cards found";
                EXPECT_TRUE(part.Intersection(caption).Empty()) << "the hand covers the room's caption";
            }
        }
        const Ref<Object> target = Witch::instance->UnlockedGroup->Child(card);
        ExpectHandOn(game, "Witch/Cards/Unlocked/" + target->name);
        // The ring about the fingertip leaves the card's level readable.
        const Ref<Object> plate = target->FindDeep("Level");
        ASSERT_TRUE(plate && plate->GetInChildren<Text>()) << "the card shows no level";
        for (const Rect& part : HandParts())
            EXPECT_TRUE(part.Intersection(InkOnScreen(*plate->GetInChildren<Text>())).Empty())
                << "the hand covers the card's level";
        ExpectBarShowsClearOf(RoomInSight(), "room");

        game.TapAt(Canvas::ScreenRect(*target).Center());
        game.Until("UpgradeButton");
        game.Tap("UpgradeButton");
        game.Until("the card's level-up", [] { return DialogCardUpgrade::instance->Owner().Active(); });
        game.Wait(1.5f);
        const DialogCardUpgrade& levelUp = *DialogCardUpgrade::instance;
        std::vector<std::pair<Rect, std::string>> kept{
            {Canvas::ScreenRect(*levelUp.TxtItemName->Owner().Parent()), "the card's name"},
            {Canvas::ScreenRect(levelUp.cardFrame->Owner()), "the card"}};
        for (const Ref<Object>& row : levelUp.ParametersGO) kept.emplace_back(Canvas::ScreenRect(*row), row->name);
        ExpectBarShowsClearOf(kept, "level-up", !screen.roomBesideLevelUp);
        for (int taps = 0; taps < 40 && DialogCardUpgrade::instance->Owner().Active(); ++taps) {
            game.TapAt(Engine::ScreenSize() / 2.f);
            game.Wait(0.5f);
        }
        if (card == 1) break;
        game.Until("the witch's cards again",
                   [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
        game.Wait(2.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WitchRoomLookTest,
                         testing::Values(ScreenCase{{1280, 720}, Language::English, false},
                                         ScreenCase{{1600, 720}, Language::English, false},
                                         ScreenCase{{1024, 768}, Language::English, true},
                                         ScreenCase{{1280, 720}, Language::Arabic, false},
                                         ScreenCase{{1600, 720}, Language::Arabic, false},
                                         ScreenCase{{1024, 768}, Language::Arabic, true}),
                         [](const auto& each) {
                             return fmt::format("{}x{}{}", each.param.size.x, each.param.size.y,
                                                each.param.language == Language::Arabic ? "Arabic" : "");
                         });

/// How many of the pixels within `area`, in screen pixels from the bottom left, differ between the two pictures.
float ShareChanged(const Bitmap& before, const Bitmap& after, const Rect& area) {
    int changed = 0, all = 0;
    for (int y = std::max(0, int(area.min.y)); y < std::min(before.height, int(area.max.y)); ++y) {
        const int row = before.height - 1 - y;
        for (int x = std::max(0, int(area.min.x)); x < std::min(before.width, int(area.max.x)); ++x, ++all) {
            const std::size_t at = 4 * (std::size_t(row) * before.width + x);
            changed += !std::equal(&before.rgba[at], &before.rgba[at] + 3, &after.rgba[at]);
        }
    }
    return all ? float(changed) / float(all) : 0;
}

/// Each counter that the speech bar keeps clear of is drawn where its rectangle says: hidden, it leaves the pixels
/// there changed.
void ExpectCountersDrawnWhereMeasured(std::string_view where) {
    const std::vector<Ref<Object>> counters = SubtitleBar::CountersInSight();
    EXPECT_FALSE(counters.empty()) << "in the " << where << " no counter is in sight";
    for (const Ref<Object>& counter : counters) {
        const Rect area = Canvas::ScreenRect(*counter);
        const Bitmap shown = CaptureScreen();
        counter->SetActive(false);
        const Bitmap hidden = CaptureScreen();
        counter->SetActive(true);
        EXPECT_GT(ShareChanged(shown, hidden, area), 0.3f)
            << "in the " << where << " the counter " << counter->Path() << " is measured at x " << area.min.x << "-"
            << area.max.x << ", y " << area.min.y << "-" << area.max.y << ", where it is not drawn";
    }
}

class CountersInSightTest : public testing::TestWithParam<Language> {};

// Read from the right, the castle's HUD and the witch's room, whose page hides the HUD under counters of its own.
TEST_P(CountersInSightTest, TheBarMeasuresTheCountersWhereTheyAreDrawn) {
    {
        Playtest veteran({.language = GetParam(), .veteran = true});
        veteran.UntilScene("Castle");
        veteran.Wait(1);
        ExpectCountersDrawnWhereMeasured("castle");
    }
    Playtest game({.language = GetParam()});
    game.UntilScene("DefenseEditor");
    const std::string user = Preferences::GetString("Username");
    game.Server().OpenSingleLevels(user, 3);
    game.Server().GiveCards(user, 101, 6);
    ResumeAt(game, TutorialStates::CastleEvents, 1);
    game.UntilScene("Castle");
    WatchUntil(game, "WitchButton", 40);
    game.Tap("WitchButton");
    game.Until("the witch's cards", [] { return Witch::instance && Witch::instance->Owner().ActiveInTree(); });
    game.Wait(2.5f);
    ExpectCountersDrawnWhereMeasured("room");
}

INSTANTIATE_TEST_SUITE_P(Languages, CountersInSightTest, testing::Values(Language::English, Language::Arabic));

}  // namespace
}  // namespace zorvers
