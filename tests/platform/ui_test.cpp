/*
 * Drives the UI toolkit with synthetic input and checks the events, layouts and pixels that come
 * out. Tests build a small tree under the shared screen canvas, queue presses, moves and keys
 * through InputFeed, and run frames so that the queue is handled before they assert. Positions
 * given to InputFeed are window pixels with y upwards, while sizes and anchored positions are
 * canvas units, so numbers of the two kinds differ by Canvas::ScreenScale(). With a 1280 by 720
 * window, whose centre is the fixture's middle, 2 pixels make 3 units.
 */
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/render/capture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
protected:
    // Adds a child with an Image, which gives the pointer something to hit. With the default
    // position and size it covers the centre of its parent, so boxes added to the screen one after
    // another overlap at middle and the last one is drawn on top.
    Object& Box(Object& parent, Vec2 position = {}, Vec2 size = {200, 200}) {
        Object& box = parent.AddChild("Box");
        box.Ui().SetAnchoredPosition(position);
        box.Ui().SetSize(size);
        box.Add<Image>();
        return box;
    }
    // Buttons made here share the one clicks counter, so a test with several of them learns how
    // many clicks landed, not on which button.
    Button& Counted(Object& parent, Vec2 position = {}) {
        Button& button = Box(parent, position).Add<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }
    // Spreads the gesture over seven runs of Frames(): the press, five equal steps and the
    // release. The steps matter because drag and exit events depend on where the pointer is in
    // between. Clicks are left in the counter for the test to read, unlike in Click.
    void Swipe(Vec2 from, Vec2 to) {
        InputFeed::Press(0, from);
        Frames();
        for (int step = 1; step <= 5; ++step) {
            InputFeed::Move(0, Lerp(from, to, step / 5.f));
            Frames();
        }
        InputFeed::Release(0, to);
        Frames();
    }
    /// Press and release arrive together, as they do after a stall.
    int Click(Vec2 position) {
        InputFeed::Press(0, position);
        InputFeed::Release(0, position);
        Frames(3);
        // Returns the clicks counted so far and resets the counter, so that the next call starts
        // from zero.
        return std::exchange(clicks, 0);
    }

    Object& screen = Canvas::AddTo(Object::Create("Screen"), 0).Owner();
    const Vec2 middle{640, 360};
    int clicks = 0;
};

TEST_F(UiTest, TheCanvasHoldsTheReferenceSizeInAnyWindowAndAnchorsFollowWhileHidden) {
    Object& corner = Box(screen);
    corner.Ui().Set({1, 1}, {1, 1}, {1, 1}, {-30, -30}, {300, 150});
    corner.SetActive(false);
    // The canvas keeps at least 1920 by 1080 units and grows along the longer side. For 960 by 720
    // the scale is the smaller of 960/1920 and 720/1080, so 0.5, which gives 1920 by 1440 units.
    for (const auto& [window, canvas] : {std::pair{Vec2{2400, 1080}, Vec2{2400, 1080}}, {{960, 720}, {1920, 1440}}}) {
        Engine::SetScreenSize(window);
        Frames();
        EXPECT_EQ(screen.Ui().Size(), canvas);
        // The corner box is inactive, yet its rectangle must follow the window. At scale 0.5 its
        // inset of 30 units is 15 pixels, so its upper right corner lies at 945, 705.
        EXPECT_EQ(Canvas::ScreenRect(corner).max, window - 30 * Canvas::ScreenScale());
    }
    // The last window's scale of 0.5 still holds: 10 pixels to the left are 20 units, which takes
    // the anchored x from -30 to -50.
    corner.SetPosition(corner.Position() - Vec3{10, 0, 0});
    EXPECT_EQ(corner.Ui().AnchoredPosition(), Vec2(-50, -30));
}

TEST_F(UiTest, HitsFollowTheDrawingOrderAndOnlyBlockingDecidesTransparency) {
    Button& button = Counted(screen);
    EXPECT_EQ(Click(middle), 1);

    // Added after the button, the cover is drawn over it and takes the hit although its alpha is
    // 0. Clearing blocksPointer lets the click through to the button again.
    CanvasGroup& cover = Box(screen).Add<CanvasGroup>();
    cover.alpha = 0;
    EXPECT_EQ(Click(middle), 0);
    cover.blocksPointer = false;
    EXPECT_EQ(Click(middle), 1);
    cover.blocksPointer = true;
    // The button's own canvas of order 5 lifts it above the cover, which belongs to the screen's
    // canvas of order 0, so the cover blocks without effect.
    button.Owner().Add<Canvas>(5);
    EXPECT_EQ(Click(middle), 1);
    // A group on the root still reaches the button through the nested canvas.
    screen.Add<CanvasGroup>().interactable = false;
    EXPECT_EQ(Click(middle), 0);
}

TEST_F(UiTest, AScrollViewClipsHitsTakesOverADragGlidesAndSpringsBack) {
    Object& view = Box(screen, {}, {600, 600});
    view.Add<Mask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = view.AddChild("Content");
    // The content hangs from the upper edge of the view and is 3000 units high in a window of 600,
    // which leaves 2400 units to scroll.
    scroll.content->Ui().Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3000});
    // Boxes are placed from the centre of the content, 1500 units below its top. At 1200 the first
    // button is 300 units down, in the middle of the view; at 780 the second is 720 units down,
    // 120 past the lower edge.
    Counted(*scroll.content, {0, 1200});
    Counted(*scroll.content, {0, 780});
    EXPECT_EQ(scroll.VerticalPosition(), 1);
    // 280 pixels are 420 units, exactly the distance from the first button to the centre of the
    // second. The pointer is therefore on that button, and the mask alone keeps the click from it.
    EXPECT_EQ(Click(middle - Vec2{0, 280}), 0) << "the second button lies outside the mask";

    // The press lands on the first button, but the scroll view takes the gesture over as a drag,
    // so the release must not count as a click.
    Swipe(middle, middle + Vec2{0, 50});
    EXPECT_EQ(clicks, 0);
    const float released = scroll.VerticalPosition();
    Play(1);
    // Position 1 is the top and 0 the bottom, so a glide in the direction of the swipe lowers the
    // value. The margin of 0.02 is 48 of the 2400 units.
    EXPECT_LT(scroll.VerticalPosition(), released - 0.02f);

    scroll.SetVerticalPosition(0);
    EXPECT_EQ(scroll.content->Ui().AnchoredPosition().y, 2400);
    // The content is already at its end, so this swipe pulls it beyond and the view has to bring
    // it back.
    Swipe(middle, middle + Vec2{0, 150});
    Play(2);
    EXPECT_NEAR(scroll.VerticalPosition(), 0, 1e-3f);
}

TEST_F(UiTest, ExitFiresInMidDragAndUpPrecedesTheEndOfTheDrag) {
    auto& trigger = Box(screen).Add<PointerTrigger>();
    trigger.takesDrags = true;
    std::vector<std::string> heard;
    // The subscriptions are made in another order than the events are expected, so the recorded
    // order comes from the dispatch and not from this list.
    for (auto [event, name] : {std::pair{&trigger.onBeginDrag, "begin"},
                               {&trigger.onExit, "exit"},
                               {&trigger.onUp, "up"},
                               {&trigger.onClick, "click"},
                               {&trigger.onEndDrag, "end"}}) {
        event->Add(trigger, [&heard, word = name](auto&) { heard.push_back(word); });
    }
    // The box reaches 100 units, about 67 pixels, to each side. The swipe moves 40 pixels a step,
    // so the pointer leaves the box at the second step, in mid drag. No click follows the release,
    // as the list below shows.
    Swipe(middle, middle + Vec2{200, 0});
    EXPECT_THAT(heard, ElementsAre("begin", "exit", "up", "end"));
}

TEST_F(UiTest, ACancelledTouchLetsGoOfItsButtonWithoutAClickAndIgnoresItsLateRelease) {
    Counted(screen);
    InputFeed::Press(0, middle);
    Frames();
    // A cancelled touch stays in the list for the next frame with its own phase, and the pointer
    // counts as up, so code that waits for a release is not left hanging.
    InputFeed::Cancel(0);
    Frames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::PointerUp());
    // The release of the touch that was cancelled. It must neither bring the touch back nor click
    // the button under it.
    InputFeed::Release(0, middle);
    Frames(2);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Click(middle), 1) << "the next touch is a touch as any other";
}

TEST_F(UiTest, AFocusedFieldSwallowsKeysIncludingTheOneThatEndsTheEntry) {
    InputField& field = Box(screen).Add<InputField>();
    field.characterLimit = 3;
    std::string ended;
    field.onEndEdit.Add(field, [&](const std::string& text) { ended = text; });
    Click(middle);
    // The limit of 3 counts letters, not bytes: of the four typed the last is refused, and
    // Backspace then removes the third, which leaves two.
    InputFeed::Type("سلام");
    InputFeed::PressKey(Key::Backspace);
    InputFeed::PressKey(Key::Escape);
    Frames();
    EXPECT_EQ(ended, "سل");
    // Escape ended the entry in this same frame, so it must not also reach the game as a back
    // press.
    EXPECT_FALSE(Input::BackPressed());

    // The key has to go up before it can be pressed anew. With no field focused any more, this
    // second press does count as back, and it is gone one frame later.
    InputFeed::ReleaseKey(Key::Escape);
    InputFeed::PressKey(Key::Escape);
    Frames(2);
    EXPECT_TRUE(Input::BackPressed());
    Frames();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(UiTest, SlidersClampAndTogglesReportChangesMadeByCode) {
    Slider& slider = Box(screen).Add<Slider>();
    slider.SetRange(0, 10);
    slider.SetValue(12);
    // SetValue(12) stops at the maximum of 10, and lowering the maximum to 4 pulls the value down
    // with it.
    slider.SetMax(4);
    EXPECT_EQ(slider.Value(), 4);

    screen.Add<ToggleGroup>();
    Toggle &first = Box(screen).Add<Toggle>(), &second = Box(screen).Add<Toggle>();
    std::vector<bool> changes;
    first.onValueChanged.Add(first, [&](bool on) { changes.push_back(on); });
    // Only the first of these calls changes the state, so only one report is expected.
    first.SetOn(true);
    first.SetOn(true);
    // The second toggle covers the first, so both clicks land on it. The first click turns it on
    // and the group turns the other off, which is the false in the list. The second click leaves
    // it on, as the group keeps one toggle chosen.
    Click(middle);
    Click(middle);
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(second.IsOn());
}

TEST_F(UiTest, HiddenTextsWrapByCodePointsShrinkToFitAndSizeTheirColumn) {
    Object& column = screen.AddChild("Column");
    column.SetActive(false);
    column.Ui().SetSize({200, 0});
    column.Add<LineLayout>(LineLayout::Direction::Column, 10).stretchAcross = true;
    column.Add<FitToContent>(false, true);
    Text& text = Box(column).Add<Text>();
    text.Owner().Get<Image>()->DestroyComponent();
    text.Owner().Add<FitToContent>(false, true);
    text.SetText("<color=lime>héllo</color> wonder\nb");

    Box(column, {}, {50, 40});

    // The column is inactive, so the rules are applied directly instead of waiting for frames to
    // lay it out.
    LayoutRule::Apply(column);
    // Starts are counted in code points of the raw text, markup included: 12 for the opening tag,
    // 5 for the word, 8 for the closing tag and 1 for the space make 26. The second word and the
    // line break add 7, so 33. Counted in bytes, the accented letter would shift both by one.
    EXPECT_THAT(text.LineStarts(text.GetText()), ElementsAre(0, 26, 33));
    // Besides the text the column holds 10 units of spacing and the second box's 40.
    EXPECT_FLOAT_EQ(column.Ui().Height(), text.PreferredHeight() + 50);
    text.markup = false;
    // Without markup the tags become letters too, and all 34 code points are laid out.
    EXPECT_EQ(text.Laid().letters.size(), 34u);

    Text& tight = screen.AddChild("Tight").Add<Text>();
    tight.Owner().Ui().SetSize({150, 50});
    // A single word offers no place to wrap, so it must shrink to fit into 150 units.
    tight.SetText("Unbreakable");
    EXPECT_TRUE(tight.Laid().fits);
    EXPECT_EQ(tight.Laid().lines.size(), 1u);
    EXPECT_LT(tight.Laid().size, tight.fontSize);
}

/// The rows and columns of a picture where any pixel is lit.
struct Lit {
    // An empty extent: the lows start above any pixel coordinate and the highs below, so the first
    // pixel sets all four. A right of -1 means that nothing was lit.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

TEST_F(UiTest, MarksAreDrawnOnTheirLetterAboveOrBelowItsInk) {
    Engine::SetScreenSize({320, 180});
    Text& text = screen.AddChild("Word").Add<Text>();
    text.Owner().Ui().SetSize({1280, 720});
    text.fontSize = 300;
    text.font = &Font::Load("Fonts/Arabic");
    // Draws a letter, white on black, alone and with its mark, and finds where the letter and the added pixels lie.
    const auto drawMarked = [&](const std::u32string& marked, const std::u32string& bare) {
        const auto draw = [&](const std::u32string& codes) {
            text.SetText(EncodeUtf8(codes));
            Frames();
            return CaptureScreen();
        };
        // The two pictures are compared pixel by pixel, which relies on the letter staying in
        // place when the mark is added.
        const Bitmap base = draw(bare), both = draw(marked);
        Lit letter, mark;
        const auto widen = [](Lit& lit, int x, int y) {
            lit = {std::min(lit.left, x), std::max(lit.right, x), std::min(lit.top, y), std::max(lit.bottom, y)};
        };
        for (int y = 0; y < base.height; ++y) {
            for (int x = 0; x < base.width; ++x) {
                const int own = base.rgba[4 * (y * base.width + x)], added = both.rgba[4 * (y * base.width + x)];
                if (own > 128) widen(letter, x, y);
                // A pixel belongs to the mark if it is lit now and was dark before. Those between
                // 32 and 128 in the bare picture are skipped, so the letter's soft edges are not
                // taken for a mark.
                if (added > 128 && own < 32) widen(mark, x, y);
            }
        }
        return std::pair{letter, mark};
    };
    // Right-to-left words come in drawing order, with each mark after its letter as in every script.
    struct Case {
        std::u32string marked, bare;
        bool above;
    };
    const Case cases[] = {
        {U"\u0646\u064d", U"\u0646", false},  // noon with kasratan, as in the Arabic word for seconds
        {U"\u0627\u064e", U"\u0627", true},   // a fatha over the tall alef
        {U"\u0628\u0650", U"\u0628", false},  // a kasra under beh, as Persian writes it
        {U"\ufee3\u064f", U"\ufee3", true},   // a damma over an initial meem
        {U"e\u0301", U"e", true},             // an accent follows its letter
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EncodeUtf8(each.marked));
        const auto [letter, mark] = drawMarked(each.marked, each.bare);
        // This must come first: an empty extent has a bottom of -1 and would pass as lying above
        // the letter.
        ASSERT_GE(mark.right, 0) << "the mark is not drawn";
        if (each.above)
            EXPECT_LT(mark.bottom, letter.top);
        else
            EXPECT_GT(mark.top, letter.bottom);
        const float letterMiddle = (letter.left + letter.right) / 2.f, markMiddle = (mark.left + mark.right) / 2.f;
        // The mark may be off by a quarter of the letter's width plus 2 pixels. For a letter from
        // 40 to 60 that is 7 pixels around 50.
        EXPECT_NEAR(markMiddle, letterMiddle, (letter.right - letter.left) / 4.f + 2);
    }
}

}  // namespace
}  // namespace zorvers
