/*
 * Plays the shop, its daily offers, its calendar and the carousel of heroes by taps, drags and
 * swipes, and checks the money, the layout and what the server keeps. A purchase is measured by
 * reading the player's holdings, tapping through the dialogs, clearing the reveal with
 * TapRewardsAway and comparing the change. A restart follows most purchases to see that the same
 * holdings come back. The layout tests compare screen rectangles instead, where a rectangle that
 * equals its own intersection with another lies wholly inside it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "playtest/playtest.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "rules/formulas.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_confirm.h"
#include "shop_social/shop_play.h"

namespace zorvers {
namespace {

using shop_play::Holdings;
using shop_play::TheShop;

// Binds the helpers of shop_play to this fixture's own game. The framework builds a new fixture
// for each test, so no purchase carries over from one test to the next.
class ShopTest : public testing::Test {
protected:
    void TapRewardsAway() { shop_play::TapRewardsAway(game); }
    void OpenShop(std::string_view button, std::string_view card) { shop_play::OpenShop(game, button, card); }
    void ExpectTheSameAfterARestart() { shop_play::ExpectTheSameAfterARestart(game); }

    Playtest game{{.veteran = true}};
};

TEST_F(ShopTest, ResourcesAndGemPacksAreBoughtByTapsAndKeptByTheServer) {
    // The three numbers are the changes a purchase should make, not totals; confirmed tells
    // whether a confirmation dialog stands between the tap and the purchase.
    struct Case {
        std::string_view opener, card;
        bool confirmed;
        int gold, gems, elixir;
    };
    // Worked out before any purchase. It still holds when the elixir row is reached, because the
    // gold pack before it leaves the elixir as it was.
    const int elixirToFill =
        rules::ElixirToFill(100, static_cast<int>(UserData::Elixir.Max()), UserData::GetPlayerElixir());
    // The first row reads as 1600 gold gained for 10 gems. The elixir row is computed from the
    // same rules, since its amount depends on what the player's storage still lacks.
    const Case cases[] = {
        {"ShopGroup/Gold Plus", "gold_shop1", true, 1600, -10, 0},
        {"ShopGroup/Gold Plus", "elixir_shop3", true, 0, -rules::ElixirPrice(elixirToFill, Shop::elixirGemCost),
         elixirToFill},
        {"ShopGroup/Gem Plus", "gem_shop1", false, 0, 20, 0},
        {"ShopGroup/Gem Plus", "gem_shop6", false, 0, 1400, 0},
    };
    // With a full storage the elixir row would expect no change and prove nothing.
    ASSERT_GT(elixirToFill, 0);
    for (const Case& buy : cases) {
        SCOPED_TRACE(buy.card);
        // Read again for every case, so each row is checked against the state the previous one
        // left.
        const auto [gold, gems, elixir, cards] = Holdings();
        OpenShop(buy.opener, buy.card);
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
        game.Tap(fmt::format("{}/Buy", buy.card));
        if (buy.confirmed) game.Tap("DialogShopConfirm/BuyButton");
        TapRewardsAway();
        EXPECT_EQ(Holdings(), std::tuple(gold + buy.gold, gems + buy.gems, elixir + buy.elixir, cards));
        // A finished purchase closes the shop, which is why every round of the loop opens it
        // again.
        EXPECT_FALSE(TheShop().Owner().Active());
    }
    ExpectTheSameAfterARestart();
}

// The first purchase fills the storage to the top, so even the smallest elixir pack has nothing
// left to fill and its button must refuse a touch.
TEST_F(ShopTest, AFullStorageSellsNoElixirAndShortGemsLeadToTheGemGroup) {
    OpenShop("ShopGroup/Gold Plus", "elixir_shop1");
    game.Tap("elixir_shop3/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    OpenShop("ShopGroup/Gold Plus", "elixir_shop1");
    EXPECT_EQ(Look("elixir_shop1/Buy").front().obstacle, "is switched off");

    // Leaves fewer gems than the gold pack costs, so that confirming cannot buy it.
    UserData::Gem.ChangeTo(5);
    game.Tap("gold_shop3/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    game.Wait(1.5f);
    // Unlike after a purchase, the shop stays open here and moves on to the group where gems are
    // found.
    EXPECT_TRUE(TheShop().Owner().Active());
    EXPECT_EQ(TheShop().focusedType, ShopItemGroup::Gem);
}

TEST_F(ShopTest, AShopChestIsPaidOnceAndOpenedAndItsContentIsKept) {
    OpenShop("ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "ChestShop1/Buy");
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    EXPECT_FALSE(game.Sees("ChestShop4")) << "the fourth chest is sold from the third league on";
    // The price is taken from the card itself, so the check follows whatever the item list says.
    const int price = Object::FindInScene("ChestShop1")->Get<ShopItem>()->item.price;
    ASSERT_GT(price, 0);
    const auto [gold, gems, elixir, cards] = Holdings();
    game.Tap("ChestShop1/Buy");
    game.Tap("BuyChest");
    // TapRewardsAway ends as soon as no reward is showing, so the chest has to be up before it is
    // called.
    game.Until("the chest", [] { return DialogOpenChest::OpenChestGO()->Active(); });
    TapRewardsAway();
    const auto [goldAfter, gemsAfter, elixirAfter, cardsAfter] = Holdings();
    EXPECT_EQ(gemsAfter, gems - price);
    EXPECT_EQ(elixirAfter, elixir);
    // The content varies, so it is enough that gold or cards grew; gems and elixir are checked
    // exactly above.
    EXPECT_TRUE(goldAfter > gold || cardsAfter > cards) << "the chest held something";
    ExpectTheSameAfterARestart();
}

// Opens the shop by hand, because the helper's extra wait could let the pulse pass before its
// frames are counted.
TEST_F(ShopTest, TheShopGlidesToTheFocusedGroupAndPulsesItOnce) {
    game.Tap("ShopGroup/Gem Plus");
    game.Until("the item list", [] { return !TheShop().ConnectionIndicator->Active(); });
    const Shop& shop = TheShop();
    ASSERT_EQ(shop.focusedType, ShopItemGroup::Gem);
    Object& group = *shop.Groups[static_cast<std::size_t>(ShopItemGroup::Gem)];
    int pulses = 0;
    bool raised = false;
    // Counts rises rather than raised frames: scales of 1, 1.03, 1.04 and 1.01 make one pulse,
    // since only the step from below to above 1.025 adds to the count.
    for (int frame = 0; frame < 150; ++frame) {
        game.Frame();
        const bool now = group.LocalScale().x > 1.025f;
        if (now && !raised) ++pulses;
        raised = now;
    }
    EXPECT_EQ(pulses, 1);
    EXPECT_FLOAT_EQ(group.LocalScale().x, 1);
    // Measured after the pulse, because a group that is still enlarged would be drawn wider than
    // it rests.
    const Rect view = Canvas::ScreenRect(*shop.ShopHolder->Parent()), drawn = Canvas::ScreenRect(group);
    EXPECT_EQ(drawn.Intersection(view), drawn) << "the focused group is cut off";
}

/// Whatever of `object` and its shown children lies in `view`, as the pieces that reach into it.
void PiecesIn(Object& object, const Rect& view, std::vector<std::string>& pieces) {
    // A hidden object hides its children too, so the whole branch ends here. A shown one that lies
    // outside the view is still searched, because a child can reach beyond its parent's rectangle.
    if (!object.ActiveInTree()) return;
    if (!Canvas::ScreenRect(object).Intersection(view).Empty()) pieces.push_back(object.name);
    for (const Ref<Object>& child : object.Children()) PiecesIn(*child, view, pieces);
}

// The shop opens on its new daily offers: the group before them, at the edge where the strip starts, is not left
// cut off there, in every language and shape of screen.
TEST(ShopOpening, TheGroupBeforeTheFocusedOneIsNotCutOffAtTheEdge) {
    for (const Language language : {Language::English, Language::Local, Language::Arabic}) {
        // The shapes are 16:9, 20:9 and 4:3. With three languages that makes nine games, each
        // built anew and gone before the next begins.
        for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1600, 720}, Vec2{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", static_cast<int>(language), screen.x, screen.y));
            Playtest game{{.screenSize = screen, .language = language, .veteran = true}};
            shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
            game.Wait(1);
            const Shop& shop = TheShop();
            // The edge can only be judged when the daily offers have the focus; with another group
            // in front, the rest would measure the wrong place.
            ASSERT_EQ(shop.focusedType, ShopItemGroup::Daily);
            const Rect view = Canvas::ScreenRect(*shop.ShopHolder->Parent());
            Object& daily = *shop.Groups[static_cast<std::size_t>(ShopItemGroup::Daily)];
            const Rect drawn = Canvas::ScreenRect(daily);
            EXPECT_EQ(drawn.Intersection(view), drawn) << "the daily offers are cut off";
            std::vector<std::string> pieces;
            // The names of the pieces are gathered, not just a yes or no, so a failure tells what
            // sticks into the view.
            PiecesIn(*shop.Groups[static_cast<std::size_t>(ShopItemGroup::SpecialOffers)], view, pieces);
            EXPECT_THAT(pieces, testing::IsEmpty()) << "the special offers reach into the view";
        }
    }
}

TEST_F(ShopTest, DailyOffersStandInThreeColumnsInsideTheirGroup) {
    OpenShop("ShopGroup/Shop Button", "Offer1");
    const Shop& shop = TheShop();
    // The fourth offer is the first of the second row, so fewer would leave the step down
    // unchecked.
    ASSERT_GE(shop.offers.size(), 4u);
    Object& daily = *shop.Groups[static_cast<std::size_t>(ShopItemGroup::Daily)];
    const Rect group = Canvas::ScreenRect(daily);
    // Columns stand 510 apart (315, 825, 1335) and the next row lies 280 lower (-165 to -445), so
    // Offer4 returns to the first column.
    const Vec2 places[] = {{315, -165}, {825, -165}, {1335, -165}, {315, -445}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        Object& card = *Object::FindInScene(fmt::format("Offer{}", i + 1));
        EXPECT_EQ(card.Ui().AnchoredPosition(), places[i]) << card.name;
        const Rect drawn = Canvas::ScreenRect(card);
        EXPECT_EQ(drawn.Intersection(group), drawn) << card.name << " lies outside its group";
    }
}

TEST_F(ShopTest, DailyOffersAreTakenOnceAndCardOffersArePaid) {
    OpenShop("ShopGroup/Shop Button", "Offer1");
    EXPECT_EQ(TheShop().focusedType, ShopItemGroup::Daily);
    // The focused group shows all of its columns, once its pulse is over.
    game.Wait(1);
    const Rect view = Canvas::ScreenRect(TheShop().Scroller->Owner());
    // The first and the third column are the outer ones; when both fit, so does the one between
    // them.
    for (const char* column : {"Offer1", "Offer3"}) {
        const Rect card = Canvas::ScreenRect(*Object::FindInScene(column));
        EXPECT_EQ(card.Intersection(view), card) << column;
    }
    // A copy, so nothing that the purchase does to the shop's list can change the amount expected
    // below.
    const shopOfferClass free = TheShop().offers.at(0);
    ASSERT_EQ(free.type, "Gold");
    const int gold = UserData::GetPlayerGold();
    // The free offer is taken at once, without the confirmation that the paid card needs further
    // down.
    game.Tap("Offer1/Buy");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGold(), gold + free.count);

    OpenShop("ShopGroup/Shop Button", "Offer1");
    // The price label carries the taken state, by the key of its text.
    EXPECT_EQ(Object::FindInScene("Offer1")->Get<ShopOffer>()->Price->Key(), "collected");
    // The taken offer's button is switched off; a touch on it takes nothing.
    game.TapAt(Look("Offer1/Buy").at(0).position);
    // Leaves time for a late payout to arrive, which would otherwise slip past the check.
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerGold(), gold + free.count);

    // A card of the third column, which lay past the scroller's edge in an earlier layout.
    const auto& offers = TheShop().offers;
    // The position comes from the offer's address in the list, counted from zero: 2, 5 and 8 leave
    // a remainder of 2 and stand in the third column.
    const auto card = std::ranges::find_if(offers, [&](const shopOfferClass& offer) {
        return offer.kind == ShopOfferKind::DailyCard && (&offer - offers.data()) % 3 == 2;
    });
    ASSERT_NE(card, offers.end());
    // Objects are counted from one while the list is counted from zero, so the offer at 5 is named
    // Offer6.
    const std::string name = fmt::format("Offer{}", card - TheShop().offers.begin() + 1);
    shop_play::ScrollShopTo(game, name + "/Buy");
    const auto [goldBefore, gems, elixir, cards] = Holdings();
    game.Tap(name + "/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    // The price falls on one currency only. At a price of 50 in gold, paid is 50 and the gems lose
    // 50 - 50 = 0; in gems, paid is 0 and the gems lose all 50.
    const int paid = card->payType == PayType::Gold ? card->price : 0;
    EXPECT_EQ(Holdings(), std::tuple(goldBefore - paid, gems - (card->price - paid), elixir, cards + card->count));
    ExpectTheSameAfterARestart();
}

TEST_F(ShopTest, TheDiscountIsSoldOnceAndThenLeavesTheShop) {
    // The discount is not there from the first frame, so the test waits for it before reading its
    // price.
    game.Until("the discount", [] { return TheShop().hasDiscount; });
    // Copied while it is on sale, because the expected price is needed after the shop has let it
    // go.
    const shopDiscountClass discount = TheShop().discount;
    const int gems = UserData::GetPlayerGem();
    Shop::Show(ShopItemGroup::SpecialOffers);
    game.Wait(1.5f);
    game.Tap("DiscountCard/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - rules::DiscountedPrice(discount.originalPrice, discount.discount));
    EXPECT_FALSE(TheShop().hasDiscount);
    ExpectTheSameAfterARestart();
}

TEST_F(ShopTest, AHeroIsBoughtInTheCarouselAndStaysOwned) {
    // The same number serves as the hero's id and as its place in the carousel.
    constexpr int kGoblin = static_cast<int>(Hero::Goblin);
    ASSERT_FALSE(UserData::HeroIsUnlocked(kGoblin));
    DialogPlayerSelect::Show();
    game.Wait(0.5f);
    const int start = DialogPlayerSelect::instance->currentHeroIndex;
    game.Tap("PreviousHero");
    // Adding 3 steps back by one among four heroes without going below zero: from 0 it gives 3,
    // from 2 it gives 1.
    EXPECT_EQ(DialogPlayerSelect::instance->currentHeroIndex, (start + 3) % 4);
    while (DialogPlayerSelect::instance->currentHeroIndex != kGoblin) game.Tap("NextHero");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    const int gems = UserData::GetPlayerGem();
    // The carousel gives way to the confirmation, and comes back only when asked for.
    game.Tap("BuyHero");
    game.Until("DialogShopConfirm/BuyButton");
    EXPECT_FALSE(DialogPlayerSelect::instance->Owner().Active());
    game.Tap("DialogShopConfirm/Close");
    game.UntilGone("DialogShopConfirm/BuyButton");
    game.Wait(1);
    EXPECT_FALSE(DialogPlayerSelect::instance->Owner().Active());
    // With both dialogs gone, the castle must no longer count a modal as shown.
    EXPECT_FALSE(Castle::isModalShow);
    EXPECT_EQ(UserData::GetPlayerGem(), gems);

    // The first round was called off at no cost, so the same count of gems is the base for the
    // real purchase.
    DialogPlayerSelect::Show();
    game.Wait(0.5f);
    while (DialogPlayerSelect::instance->currentHeroIndex != kGoblin) game.Tap("NextHero");
    game.Wait(1);
    game.Tap("BuyHero");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - Database::GetHero(kGoblin).price);
    // Buying a hero also puts it in play, without a separate choice.
    EXPECT_EQ(UserData::GetHero(), Hero::Goblin);
    ExpectTheSameAfterARestart();
    // Holdings covers neither owned heroes nor the chosen one, so both are asked for separately
    // after the restart.
    EXPECT_TRUE(UserData::HeroIsUnlocked(kGoblin));
    EXPECT_EQ(UserData::GetHero(), Hero::Goblin);
}

TEST_F(ShopTest, TheCalendarPaysOnceADayAndOutlivesTheCastle) {
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("CalendarOffer1/Buy");
    game.Wait(1.5f);
    const int gems = UserData::GetPlayerGem();
    game.Tap("CalendarOffer1/Buy");
    TapRewardsAway();
    // The purchase pays at once; its size is left open here, while the daily amount is checked
    // exactly below.
    const int first = UserData::GetPlayerGem() - gems;
    EXPECT_GT(first, 0);
    ASSERT_TRUE(TheShop().hasCalendar);
    ExpectTheSameAfterARestart();

    ASSERT_TRUE(TheShop().hasCalendar);
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("ActiveCalendar/Collect");
    game.Wait(1.5f);
    EXPECT_EQ(TheShop().CalendarItem->TxtDay->Key(), "init_pay");
    // On the day of the purchase nothing more is due, so this tap must bring a message instead of
    // a reward.
    game.Tap("ActiveCalendar/Collect");
    game.Until("\"wait_intrest\"");
    DialogMessage::Hide();
    game.Wait(1);
    game.Tap("Shop/Panel/Close");
    game.Wait(1);

    // One day is 86400 seconds, which makes the next payment due.
    game.SkipTime(24 * 3600);
    const int before = UserData::GetPlayerGem();
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("ActiveCalendar/Collect");
    game.Wait(1.5f);
    // Without a payment due, the tap would lead to the message again and the gems below would say
    // nothing.
    ASSERT_TRUE(TheShop().CalendarItem->CanCollect());
    game.Tap("ActiveCalendar/Collect");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGem(), before + TheShop().CalendarItem->activeCalendar.daily_gem);
    EXPECT_FALSE(TheShop().CalendarItem->CanCollect());
    ExpectTheSameAfterARestart();
}

TEST_F(ShopTest, ACalendarPastItsLastDayEndsAndTheOffersComeBack) {
    OpenShop("ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "CalendarOffer1/Buy");
    game.Tap("CalendarOffer1/Buy");
    TapRewardsAway();
    ASSERT_TRUE(TheShop().hasCalendar);
    // The next line reads the days through this pointer, so the test has to stop if it is null.
    ASSERT_TRUE(TheShop().CalendarItem->activeCalendar.meta);
    const int days = static_cast<int>(TheShop().CalendarItem->activeCalendar.meta->days.size());

    // Goes one day further than the calendar is long: seven days would skip 8 * 24 * 3600 = 691200
    // seconds.
    game.SkipTime(static_cast<float>((days + 1) * 24 * 3600));
    OpenShop("ShopGroup/Shop Button", "Offer1");
    shop_play::ScrollShopTo(game, "ActiveCalendar/Collect");
    EXPECT_EQ(TheShop().CalendarItem->TxtDay->Key(), "end_calendar");
    const auto holdings = Holdings();
    // The ended calendar stays on its card until this tap, which clears it and closes the shop
    // without paying.
    game.Tap("ActiveCalendar/Collect");
    game.Until("\"end_calendar\"");
    DialogMessage::Hide();
    game.Wait(1);
    EXPECT_FALSE(TheShop().Owner().Active());
    EXPECT_FALSE(TheShop().hasCalendar);
    EXPECT_EQ(Holdings(), holdings);

    OpenShop("ShopGroup/Shop Button", "Offer1");
    // Reaching this button is itself the check that calendars are on sale again.
    shop_play::ScrollShopTo(game, "CalendarOffer1/Buy");
    game.Tap("Shop/Panel/Close");
    ExpectTheSameAfterARestart();
    EXPECT_FALSE(TheShop().hasCalendar) << "the server has let the calendar go";
}

TEST_F(ShopTest, TheCarouselSwipesByTouchAndShowsAHerosInformation) {
    // The castle takes a moment before its rooms answer to taps.
    game.Wait(3);
    game.Tap("Player Room");
    game.Until("\"Heroes' Room\"");
    game.Wait(0.5f);
    game.Tap("Command1");
    game.Until("NextHero");
    game.Wait(0.5f);
    const DialogPlayerSelect& carousel = *DialogPlayerSelect::instance;
    // Starts in the middle of the screen and moves sideways by dx; a negative dx asks for the next
    // hero. The wait lets the row settle before the index is read.
    const auto swipe = [&](float dx) {
        game.TouchDownAt({640, 400});
        game.TouchMoveTo({640 + dx, 400}, 0.2f);
        game.TouchUp();
        game.Wait(1.2f);
    };
    const int start = carousel.currentHeroIndex;
    swipe(-90);
    EXPECT_EQ(carousel.currentHeroIndex, start) << "too short a swipe";
    // Four swipes go once around the four heroes: a start at 1 gives 2, 3, 0 and 1.
    for (int swipes = 1; swipes <= 4; ++swipes) {
        swipe(-200);
        EXPECT_EQ(carousel.currentHeroIndex, (start + swipes) % 4) << "a swipe to the left brings the next hero";
    }
    while (carousel.currentHeroIndex != 0) swipe(-200);
    swipe(200);
    EXPECT_EQ(carousel.currentHeroIndex, 3) << "a swipe to the right on the first hero brings the last";
    // A swipe that the device takes away before the finger lifts is a swipe all the same.
    game.TouchDownAt({640, 400});
    // Hero 3 is in front here, so a full swipe to the left wraps around to 0.
    game.TouchMoveTo({440, 400}, 0.2f);
    game.TouchCancel();
    game.Wait(1.2f);
    EXPECT_EQ(carousel.currentHeroIndex, 0) << "a cancelled swipe";

    game.Tap("HeroInfoButton");
    game.Wait(0.5f);
    EXPECT_TRUE(carousel.InfoHolder->Active());
    // The text's key is built from the hero's name, so it must belong to the hero now in front.
    EXPECT_EQ(carousel.HeroInfo->Key(), NameOf(static_cast<Hero>(carousel.currentHeroIndex)) + "_info");
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    game.Tap("CloseInfo");
    game.Wait(0.5f);
    EXPECT_FALSE(carousel.InfoHolder->Active());
    game.Tap("DialogPlayerSelect/Dialog/Close");
    game.Wait(1);
    EXPECT_FALSE(carousel.Owner().Active());
}

TEST(HeroCarousel, ShowsAsMuchAcrossOnEveryShapeOfWindow) {
    // The row of heroes takes the view of a camera that sees as far to the sides as 60 degrees do at 16:9.
    const std::pair<Vec2, float> cases[] = {
        {{1280, 720}, 60}, {{960, 720}, 75.2f}, {{1440, 720}, 54.3f}, {{1600, 720}, 49.6f}};
    // The angle is the vertical one, so a narrower window needs more of it: its half has the
    // tangent tan(30°) * (16/9) / aspect. For 960x720 that is 0.577 * 1.778 / 1.333 = 0.770, or
    // 37.6 degrees, which doubles to 75.2.
    for (const auto& [screen, view] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Playtest game{{.screenSize = screen, .veteran = true}};
        DialogPlayerSelect::Show();
        game.Wait(1.5f);
        const DialogPlayerSelect& carousel = *DialogPlayerSelect::instance;
        // The angles in the table are rounded to one decimal, hence the tolerance.
        EXPECT_NEAR(glm::degrees(carousel.fieldOfView), view, 0.1f);
        // Two neighbours are projected to the screen. Their distance, as a share of the window's
        // width, must equal the share that the spacing has of the reference width.
        const float apart =
            Canvas::LocalToScreen(*carousel.heroes[1], {}).x - Canvas::LocalToScreen(*carousel.heroes[0], {}).x;
        EXPECT_NEAR(apart / screen.x, DialogPlayerSelect::kHeroSpacing / Canvas::kReferenceSize.x, 1e-3);
    }
}

}  // namespace
}  // namespace zorvers
