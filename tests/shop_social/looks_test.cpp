/*
 * Plays the game on a 1024 by 768 screen in three languages and checks what a player sees: which
 * dialog shows its close button, that pictures and amounts do not overlap, that a collected offer
 * is dead, and which way a hero faces. Each test drives the fixture's own game, opens dialogs by
 * taps or by their static Show calls, and lets time or a frame pass before it looks.
 */
#include <gmock/gmock.h>

#include "core/data/database.h"
#include "core/ui/localize_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "rewards/dialog_buy_keys.h"
#include "rewards/dialog_chest.h"
#include "rewards/dialog_show_reward.h"
#include "run/character_handler.h"
#include "run/elixir_to_health.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"
#include "shop_social/shop_cards.h"
#include "shop_social/shop_play.h"
#include "support/journey.h"

namespace zorvers {
namespace {

// Compares the screen rectangles of the first match for each name. Both must be found for at(0) to
// succeed, so a missing object cannot pass for one that is apart.
bool Apart(std::string_view one, std::string_view other) {
    return Canvas::ScreenRect(*Look(one).at(0).object)
        .Intersection(Canvas::ScreenRect(*Look(other).at(0).object))
        .Empty();
}

/// Small faults of looks that a player saw, in each language.
class Looks : public testing::TestWithParam<Language> {
protected:
    Looks() { SettleCastle(game); }

    // Built before the constructor's body runs, so SettleCastle already has a game to work on.
    // GetParam is valid here because the parameter is set before the fixture is created.
    Playtest game{{.screenSize = {1024, 768}, .language = GetParam(), .veteran = true}};
};

TEST_P(Looks, OnlyTheTopDialogShowsItsCloseButton) {
    game.Tap("ZorvCenterButton");
    game.Wait(1);
    ElixirToHealth::Show(0);
    game.Wait(1);
    DialogBuyKeys::Show(true);
    game.Wait(1);
    // Three layers are open by now, and just the keys dialog on top may offer a close button. The
    // assertion also guards the front() call below.
    ASSERT_EQ(Look("Close").size(), 1u) << DescribeUi();
    EXPECT_TRUE(Look("Close").front().object->IsInside(DialogBuyKeys::instance->Owner()));
    game.Tap("DialogBuyKeys/Close");
    game.Wait(1);
    ASSERT_EQ(Look("Close").size(), 1u) << DescribeUi();
    EXPECT_TRUE(Look("Close").front().object->IsInside(ElixirToHealth::Instance->Owner()));
}

TEST_P(Looks, TheShopsCardsKeepTheirAmountsOffTheirPicturesAndTheChestCardBelowTheShopsRibbon) {
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    int cards = 0;
    for (const Ref<ShopItem>& card : Shop::instance->Owner().GetAllInChildren<ShopItem>()) {
        if (!card->Owner().ActiveInTree() || card->Owner().name.starts_with("Chest")) continue;
        ++cards;
        const Rect picture = Canvas::ScreenRect(card->Icon->Owner());
        EXPECT_TRUE(picture.Intersection(Canvas::ScreenRect(card->ShopItemAmount->Owner())).Empty())
            << card->Owner().name;
    }
    // Fails when the filter above skipped every card, which would leave the overlap check without
    // a single case.
    EXPECT_GT(cards, 0);
    DialogChest::Show(Database::GetChest(ChestType::Chest2, 1), 100, 1);
    game.Wait(1);
    EXPECT_TRUE(Apart("Shop/Panel/Ribbon", "DialogChest/Panel/Ribbon"));
    game.PressKey(Key::Escape);
    game.Wait(1);
    EXPECT_FALSE(DialogChest::instance->Owner().Active());
    EXPECT_TRUE(Shop::instance->Owner().Active()) << "the Back key is for the card alone";
}

TEST_P(Looks, ATakenOfferCannotBePressed) {
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    // Searches anew at each call and gives an empty Ref when no free daily offer is active.
    const auto free = [] {
        for (const Ref<ShopOffer>& offer : Shop::instance->Owner().GetAllInChildren<ShopOffer>()) {
            if (offer->Owner().ActiveInTree() && offer->offer.kind == ShopOfferKind::DailyFree) return offer;
        }
        return Ref<ShopOffer>{};
    };
    ASSERT_TRUE(free());
    const std::string name = free()->Owner().name;
    game.Tap(name + "/Buy");
    shop_play::TapRewardsAway(game);
    shop_play::OpenShop(game, "ShopGroup/Shop Button", "Offer1");
    // Found by the name noted before the purchase, because the shop has been opened again since
    // then.
    const Ref<ShopOffer> taken = Shop::instance->Owner().FindDeep(name)->Get<ShopOffer>();
    ASSERT_TRUE(taken->offer.collected);
    EXPECT_EQ(taken->Price->Key(), "collected");
    EXPECT_FALSE(taken->Owner().Find("Buy")->Get<Button>()->interactable);
}

/// The reveal of a hero starts with him turned to the player as his stand turns him: the same side of him faces out of
/// the stand's holder and out of the reveal's.
TEST_P(Looks, ARevealedHeroFacesThePlayer) {
    DialogPlayerSelect::Show();
    game.Wait(1);
    // Expresses the hero's forward direction in the frame of the holder's parent, so that the
    // stand and the reveal can be compared even if they are turned differently in the scene.
    const auto facing = [](const Object& holder) {
        const Quat hero = holder.GetInChildren<CharacterHandler>()->Owner().Rotation();
        return glm::inverse(holder.Parent()->Rotation()) * hero * Vec3{0, 0, 1};
    };
    const Ref<Object> stand = DialogPlayerSelect::GetHeroModel(static_cast<int>(Hero::Goblin));
    const Vec3 onTheStand = facing(*stand);
    DialogShowReward::Show(Hero::Goblin, stand, RewardSource::PlayerRoom);
    game.Frame();
    // For unit vectors a dot product above 0.9 means less than about 26 degrees between the two
    // directions.
    EXPECT_GT(glm::dot(facing(DialogShowReward::instance->ItemBase->Child(0)), onTheStand), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Languages, Looks, testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
