#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "playtest/playtest.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/dialog_show_reward.h"
#include "rules/formulas.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_confirm.h"

namespace zorvers {
namespace {

const Vec2 kEmptySpot{200, 120};

class ShopTest : public testing::Test {
protected:
    static int CardCount() {
        int count = 0;
        for (const itemUnlockClass& card : UserData::instance->unlockedItems) count += card.cards;
        return count;
    }
    static auto Holdings() {
        return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::GetPlayerElixir(),
                          CardCount()};
    }
    static bool RewardShown() {
        return DialogShowReward::instance->Owner().Active() || DialogOpenChest::OpenChestGO()->Active();
    }
    static const Shop& TheShop() { return *Shop::instance; }

    /// Taps away the reveal or the chest that a purchase brought.
    void TapRewardsAway() {
        game.Wait(1.5f);
        for (int taps = 0; RewardShown(); ++taps) {
            ASSERT_LT(taps, 400);
            game.TapAt(kEmptySpot);
            game.Wait(0.3f);
        }
        game.Wait(0.5f);
    }
    void OpenShop(std::string_view button, std::string_view card) {
        game.Tap(button);
        game.Until(card);
        game.Until("the item list", [] { return !TheShop().ConnectionIndicator->Active(); });
        game.Wait(1.2f);
    }
    void ExpectTheSameAfterARestart() {
        game.Wait(0.5f);
        const auto before = Holdings();
        game.Restart();
        game.UntilScene("Castle");
        game.Wait(1);
        EXPECT_EQ(Holdings(), before);
    }

    Playtest game{{.veteran = true}};
};

TEST_F(ShopTest, ResourcesAndGemPacksAreBoughtByTapsAndKeptByTheServer) {
    struct Case {
        std::string_view opener, card;
        bool confirmed;
        int gold, gems, elixir;
    };
    const int elixirToFill =
        rules::ElixirToFill(100, static_cast<int>(UserData::Elixir.Max()), UserData::GetPlayerElixir());
    const Case cases[] = {
        {"ShopGroup/Gold Plus", "gold_shop1", true, 1600, -10, 0},
        {"ShopGroup/Gold Plus", "elixir_shop3", true, 0, -rules::ElixirPrice(elixirToFill, Shop::elixirGemCost),
         elixirToFill},
        {"ShopGroup/Gem Plus", "gem_shop1", false, 0, 20, 0},
        {"ShopGroup/Gem Plus", "gem_shop6", false, 0, 1400, 0},
    };
    ASSERT_GT(elixirToFill, 0);
    for (const Case& buy : cases) {
        SCOPED_TRACE(buy.card);
        const auto [gold, gems, elixir, cards] = Holdings();
        OpenShop(buy.opener, buy.card);
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
        game.Tap(fmt::format("{}/Buy", buy.card));
        if (buy.confirmed) game.Tap("DialogShopConfirm/BuyButton");
        TapRewardsAway();
        EXPECT_EQ(Holdings(), std::tuple(gold + buy.gold, gems + buy.gems, elixir + buy.elixir, cards));
        EXPECT_FALSE(TheShop().Owner().Active());
    }
    ExpectTheSameAfterARestart();
}

TEST_F(ShopTest, AFullStorageSellsNoElixirAndShortGemsLeadToTheGemGroup) {
    OpenShop("ShopGroup/Gold Plus", "elixir_shop1");
    game.Tap("elixir_shop3/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    OpenShop("ShopGroup/Gold Plus", "elixir_shop1");
    EXPECT_EQ(Look("elixir_shop1/Buy").front().obstacle, "is switched off");

    UserData::Gem.ChangeTo(5);
    game.Tap("gold_shop3/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    game.Wait(1.5f);
    EXPECT_TRUE(TheShop().Owner().Active());
    EXPECT_EQ(TheShop().focusedType, ShopItemGroup::Gem);
}

TEST_F(ShopTest, DailyOffersAreTakenOnceAndCardOffersArePaid) {
    OpenShop("ShopGroup/Shop Button", "Offer1");
    EXPECT_EQ(TheShop().focusedType, ShopItemGroup::Daily);
    const shopOfferClass free = TheShop().offers.at(0);
    ASSERT_EQ(free.type, "Gold");
    const int gold = UserData::GetPlayerGold();
    game.Tap("Offer1/Buy");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGold(), gold + free.count);

    OpenShop("ShopGroup/Shop Button", "Offer1");
    EXPECT_EQ(Object::FindInScene("Offer1")->Get<ShopOffer>()->Price->Key(), "collected");
    game.Tap("Offer1/Buy");
    game.Wait(1);
    EXPECT_EQ(UserData::GetPlayerGold(), gold + free.count);

    // The third column lies past the edge until the row is scrolled.
    const auto& offers = TheShop().offers;
    const auto card = std::ranges::find_if(offers, [&](const shopOfferClass& offer) {
        return offer.kind == ShopOfferKind::DailyCard && (&offer - offers.data()) % 3 != 2;
    });
    ASSERT_NE(card, offers.end());
    const std::string name = fmt::format("Offer{}", card - TheShop().offers.begin() + 1);
    const auto [goldBefore, gems, elixir, cards] = Holdings();
    game.Tap(name + "/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    const int paid = card->payType == PayType::Gold ? card->price : 0;
    EXPECT_EQ(Holdings(), std::tuple(goldBefore - paid, gems - (card->price - paid), elixir, cards + card->count));
    ExpectTheSameAfterARestart();
}

TEST_F(ShopTest, TheDiscountIsSoldOnceAndThenLeavesTheShop) {
    game.Until("the discount", [] { return TheShop().hasDiscount; });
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
    constexpr int kGoblin = static_cast<int>(Hero::Goblin);
    ASSERT_FALSE(UserData::HeroIsUnlocked(kGoblin));
    DialogPlayerSelect::Show();
    game.Wait(0.5f);
    const int start = DialogPlayerSelect::instance->currentHeroIndex;
    game.Tap("PreviousHero");
    EXPECT_EQ(DialogPlayerSelect::instance->currentHeroIndex, (start + 3) % 4);
    while (DialogPlayerSelect::instance->currentHeroIndex != kGoblin) game.Tap("NextHero");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    const int gems = UserData::GetPlayerGem();
    game.Tap("BuyHero");
    game.Tap("DialogShopConfirm/BuyButton");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - Database::GetHero(kGoblin).price);
    EXPECT_EQ(UserData::GetHero(), Hero::Goblin);
    ExpectTheSameAfterARestart();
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
    const int first = UserData::GetPlayerGem() - gems;
    EXPECT_GT(first, 0);
    ASSERT_TRUE(TheShop().hasCalendar);
    ExpectTheSameAfterARestart();

    ASSERT_TRUE(TheShop().hasCalendar);
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("ActiveCalendar/Collect");
    game.Wait(1.5f);
    EXPECT_EQ(TheShop().CalendarItem->TxtDay->Key(), "init_pay");
    game.Tap("ActiveCalendar/Collect");
    game.Until("\"wait_intrest\"");
    DialogMessage::Hide();
    game.Wait(1);
    game.Tap("Shop/Panel/Close");
    game.Wait(1);

    game.SkipTime(24 * 3600);
    const int before = UserData::GetPlayerGem();
    Shop::Show(ShopItemGroup::Calendar);
    game.Until("ActiveCalendar/Collect");
    game.Wait(1.5f);
    ASSERT_TRUE(TheShop().CalendarItem->CanCollect());
    game.Tap("ActiveCalendar/Collect");
    TapRewardsAway();
    EXPECT_EQ(UserData::GetPlayerGem(), before + TheShop().CalendarItem->activeCalendar.daily_gem);
    EXPECT_FALSE(TheShop().CalendarItem->CanCollect());
    ExpectTheSameAfterARestart();
}

}  // namespace
}  // namespace zorvers
