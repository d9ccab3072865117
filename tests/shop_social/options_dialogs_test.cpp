/*
 * Plays through dialogs that open over the castle (room information, rating, update greeting,
 * options) and checks their texts, what they store and whether they keep touches from the castle.
 * The fixture starts a veteran's game and settles the castle; a test then opens a dialog, waits,
 * and reads the dialog's instance. Stored preferences and browser requests outlast a dialog, so
 * tests delete a preference or count the requests before they act. The last test makes its own
 * games, one for each pair of language and screen shape.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/room.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/build_settings.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/services/outside.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "shop_social/dialog_info.h"
#include "shop_social/dialog_options.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/progress_info.h"
#include "support/journey.h"

namespace zorvers {
namespace {

using testing::IsEmpty;

class CastleDialogsTest : public testing::Test {
protected:
    CastleDialogsTest() { Settle(); }

    void Settle() { SettleCastle(game); }
    void Reenter() { ReenterCastle(game); }

    /// The room's command bar ends with its information.
    void OpenInfo(Ref<Room> room) {
        Castle::instance->RoomSelect(room);
        game.Wait(1.5f);
        // Goes from the highest slot down and taps the first one in sight: with Command0 to
        // Command2 shown, Command3 is passed over and Command2 is tapped.
        for (int command = 3; command >= 0; --command) {
            if (const std::string name = fmt::format("CastleCommands/Command{}", command); game.Sees(name))
                return game.Tap(name);
        }
        throw PlaytestError{"the room has no commands"};
    }

    // Requests pile up, so tests take this count before an action and compare it afterwards.
    static std::size_t Browsed() { return Outside::Requests(OutsideService::Browser).size(); }

    Playtest game{{.veteran = true}};
};

TEST_F(CastleDialogsTest, EachRoomExplainsItselfOnItsOwnPanel) {
    const DialogInfo& info = *DialogInfo::instance;
    // The bank is expected on BankInfo. BankRoom is not in this table but is among the panels
    // checked below, so it must stay hidden.
    const std::pair<RoomKind, Ref<Object>> panels[] = {
        {RoomKind::Main, info.MainRoom},       {RoomKind::Witch, info.WitchRoom},   {RoomKind::Player, info.PlayerRoom},
        {RoomKind::Chest, info.KeyRoom},       {RoomKind::Bank, info.BankInfo},     {RoomKind::Clown, info.JesterRoom},
        {RoomKind::ElixirMine, info.MineRoom}, {RoomKind::Cinema, info.CinemaRoom}, {RoomKind::Shop, info.ShopRoom}};
    for (const auto& [kind, panel] : panels) {
        const Ref<Room> room = Castle::instance->RoomOf(kind);
        OpenInfo(room);
        game.Wait(0.5f);
        ASSERT_TRUE(info.Owner().Active()) << room->roomName;
        EXPECT_EQ(info.textTitle->GetText(), room->displayName);
        // Gathers the active panels and compares them with a list of one name, so a wrong panel,
        // an extra one or none at all fails.
        std::vector<std::string> shown;
        for (const Ref<Object>& other : {info.MainRoom, info.WitchRoom, info.PlayerRoom, info.KeyRoom, info.BankRoom,
                                         info.BankInfo, info.JesterRoom, info.MineRoom, info.CinemaRoom, info.ShopRoom})
            if (other->Active()) shown.push_back(other->name);
        EXPECT_EQ(shown, std::vector<std::string>{panel->name}) << room->roomName;
        EXPECT_THAT(TextFaults(), IsEmpty()) << room->roomName;
        // Closes the dialog before the next room is selected, and shows that the Back key does so.
        game.PressKey(Key::Escape);
        game.Wait(0.5f);
        EXPECT_FALSE(info.Owner().Active());
    }
}

TEST_F(CastleDialogsTest, TheRoomsCountTheirCardsTheirElixirAndTheBanksGold) {
    const DialogInfo& info = *DialogInfo::instance;
    OpenInfo(Castle::instance->mainRoom);
    const int level = UserData::GetPlayerLevel(), last = Database::GetLastPlayerLevel();
    const int common = Database::GetRarityCount(ItemRarity::rarity1, level);
    EXPECT_THAT(info.RarityProgresses[0]->textInfo->GetText(), testing::HasSubstr(GroupedNumber(common)));
    // The bar measures the count at the player's level against the count at the last level: 20 of
    // 50 would fill 0.4 of it. The cast keeps the division from being done in whole numbers.
    EXPECT_FLOAT_EQ(info.RarityProgresses[0]->imageFront->fillAmount,
                    static_cast<float>(common) / Database::GetRarityCount(ItemRarity::rarity1, last));
    game.Tap("DialogInfo/Panel/Close");
    game.Wait(0.5f);

    // The field goldMine holds the mine that produces elixir.
    OpenInfo(Castle::instance->goldMine);
    EXPECT_THAT(info.MineProgresses[1]->textInfo->GetText(),
                testing::HasSubstr(GroupedNumber(Castle::instance->goldMine->maxProduction)));
    game.Tap("DialogInfo/Panel/Close");
    game.Wait(0.5f);

    OpenInfo(Castle::instance->bank);
    EXPECT_EQ(info.TxtBait->GetText(), GroupedNumber(Database::GetLeagueBait(UserData::GetPlayerCups())));
    EXPECT_EQ(info.TxtEntrance->GetText(), GroupedNumber(Database::GetLeagueEntranceGold(UserData::GetPlayerCups())));
}

TEST_F(CastleDialogsTest, TheStarsRunUntilTouchedAndARatingIsAskedOnlyOnce) {
    DialogRate::Show();
    game.Wait(0.5f);
    std::set<float> seen;
    // The value is read before each frame step, 60 times in all. The set must end as exactly 1 to
    // 5, so the stars run through every value and never show 0.
    for (int frame = 0; frame < 60; ++frame, game.Frame()) seen.insert(DialogRate::instance->Stars->Value());
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3, 4, 5}));
    game.Tap("Send");
    game.Wait(0.3f);
    // Sending while the stars still run counts as no rating: the player is asked for one, and the
    // dialog stays open with nothing stored.
    EXPECT_TRUE(game.Sees("\"please_rate\""));
    game.Tap("\"ok\"");
    EXPECT_TRUE(DialogRate::instance->Owner().Active());
    EXPECT_FALSE(Preferences::Has("Rated"));

    // The half second after the touch is long enough for stars that still ran to leave 3.
    game.Tap("Star3");
    game.Wait(0.5f);
    EXPECT_EQ(DialogRate::instance->Stars->Value(), 3) << "the stars ran on after a touch";
    // Three stars are answered inside the game: the rating is stored and no page opens in the
    // browser.
    const std::size_t browsed = Browsed();
    game.Tap("Send");
    game.Wait(0.3f);
    EXPECT_TRUE(game.Sees("\"rate_response\""));
    EXPECT_EQ(Preferences::GetInt("Rated"), 1);
    EXPECT_EQ(Browsed(), browsed);
    game.Tap("\"ok\"");
    game.Wait(0.5f);
    EXPECT_FALSE(DialogRate::instance->Owner().Active());

    // The stored Rated entry makes Show leave the dialog closed.
    DialogRate::Show();
    game.Wait(0.5f);
    EXPECT_FALSE(DialogRate::instance->Owner().Active()) << "asked again after a rating";
}

TEST_F(CastleDialogsTest, FiveStarsOpenTheStoresReviewPageWhereThereIsOne) {
    // An empty page means that no browser request is expected for that store.
    const std::pair<Stores, std::string> cases[] = {
        {Stores::GooglePlaySorrimet, Settings::Get("store_page_prefix") + Settings::Get("bundle_identifier")},
        {Stores::Myket, Settings::Get("myket_comment_prefix") + Settings::Get("bundle_identifier")},
        {Stores::AppStoreFenwald, ""}};
    for (const auto& [store, page] : cases) {
        BuildSettings::Instance().store = store;
        // A rating stored by the round before would keep the dialog closed.
        Preferences::Delete("Rated");
        DialogRate::Show();
        game.Wait(0.5f);
        game.Tap("Star5");
        const std::size_t browsed = Browsed();
        game.Tap("Send");
        game.Wait(0.5f);
        EXPECT_FALSE(DialogRate::instance->Owner().Active());
        EXPECT_EQ(Preferences::GetInt("Rated"), 1);
        const auto& requests = Outside::Requests(OutsideService::Browser);
        // Without a new request the last entry would belong to an earlier round, so the empty
        // string stands in for it.
        EXPECT_EQ(requests.size() == browsed ? "" : requests.back(), page);
    }
}

TEST_F(CastleDialogsTest, AnUpdateGreetsOnceWithItsGiftAndOnlyItsButtonCloses) {
    // Read before the greeting appears, so that the gift can be measured as a difference. Deleting
    // the version entry makes the castle greet again when it is entered.
    const int gems = UserData::GetPlayerGem();
    Preferences::Delete(Service::VersionKey());
    Reenter();
    const auto greets = [] { return DialogUpdateChanges::instance->Owner().Active(); };
    ASSERT_TRUE(greets());
    EXPECT_EQ(DialogUpdateChanges::instance->TxtVersion->GetText(), BuildSettings::Version());
    EXPECT_TRUE(Castle::isModalShow);
    EXPECT_THAT(TextFaults(), IsEmpty());
    game.PressKey(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(greets()) << "the Back key closed it";

    game.Tap("DialogUpdateChanges/Panel/Body/Collect");
    game.Wait(1);
    EXPECT_FALSE(greets());
    EXPECT_TRUE(Preferences::Has(Service::VersionKey()));
    // The size of the gift is measured rather than fixed, and the balance after the second claim
    // is held against it.
    const int gift = UserData::GetPlayerGem() - gems;
    EXPECT_GT(gift, 0);

    // Claimed again, as after a reinstall: nothing more is given.
    Preferences::Delete(Service::VersionKey());
    Reenter();
    ASSERT_TRUE(greets());
    game.Tap("DialogUpdateChanges/Panel/Body/Collect");
    game.Wait(1);
    EXPECT_TRUE(game.Sees("\"already_collected\""));
    // After the restart the balance must contain the gift just once, and the refused claim must
    // have settled the greeting as well.
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerGem(), gems + gift);
    EXPECT_FALSE(greets());
}

TEST_F(CastleDialogsTest, EachDialogsBackdropSwallowsTheTouchesAroundIt) {
    const Vec2 attack = Look("ZorvCenterButton").at(0).position;
    // First proves that a tap at this point opens the ZorvCenter. Without that, the checks below
    // would also pass for a point that hits nothing.
    game.TapAt(attack);
    game.Wait(0.5f);
    ASSERT_TRUE(ZorvCenter::Instance->Owner().ActiveInTree()) << "the tap misses the button it should be kept from";
    // Starts again from a castle with the center closed. The functions below read their instances
    // when called, so each works with the castle of its own round.
    Reenter();
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"options", [] { DialogOptions::Show(); }},
        {"room", [] { DialogInfo::Show(Castle::instance->witchRoom); }},
        {"rating", [] { DialogRate::Show(); }},
        {"update", [] { DialogUpdateChanges::Show(); }}};
    for (const auto& [name, open] : dialogs) {
        open();
        game.Wait(0.5f);
        game.TapAt(attack);
        game.Wait(0.5f);
        EXPECT_FALSE(ZorvCenter::Instance->Owner().ActiveInTree()) << name;
        EXPECT_TRUE(Castle::isModalShow) << name;
        Reenter();
    }
}

// Makes a new game for each of the two languages and two screen shapes, four in all, which the
// fixture with its single game could not do.
TEST(CastleDialogsTexts, FitEveryLanguageAndShape) {
    for (const Language language : {Language::Local, Language::Arabic}) {
        for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1600, 720}}) {
            Playtest game{{.screenSize = screen, .language = language, .veteran = true}};
            game.Until("the castle rests", [] { return Castle::instance && !Castle::instance->IsGliding(); });
            // Opens a state, gives it half a second and looks for text faults, naming the state
            // and the language if there are some.
            const auto check = [&](const std::string& what, const std::function<void()>& open) {
                open();
                game.Wait(0.5f);
                EXPECT_THAT(TextFaults(), IsEmpty()) << what << " in " << NameOf(language);
            };
            check("options", [] { DialogOptions::Show(); });
            // These steps build on each other: the options must be open for the further settings,
            // and the credits step first goes back from the renaming.
            check("more options", [] { DialogOptions::instance->MoreSetting(true); });
            check("renaming", [] { DialogOptions::instance->OnClickTutorialChangeName(); });
            check("credits", [] {
                DialogOptions::instance->OnClickBack();
                DialogOptions::instance->OnClickOptionsModifierd(1);
            });
            DialogOptions::instance->_hide();
            DialogOptions::instance->_hide();
            const std::vector<Ref<Room>> rooms = Castle::instance->Owner().GetAllInChildren<Room>();
            // Guards against a search that misses rooms, which would leave their texts unchecked.
            // Nine is also the number of kinds in the panel table of
            // EachRoomExplainsItselfOnItsOwnPanel.
            ASSERT_EQ(rooms.size(), 9u);
            for (const Ref<Room>& room : rooms) {
                check(room->roomName, [&] { DialogInfo::Show(room); });
                DialogInfo::Hide();
            }
            check("rating", [] { DialogRate::Show(); });
            DialogRate::Hide();
            check("update", [] { DialogUpdateChanges::Show(); });
        }
    }
}

}  // namespace
}  // namespace zorvers
