/*
 * Checks how replies from the server become the tables in Database and the player's state in
 * UserData, and how records are read and written. Most tests edit the small login reply, apply it
 * with LogIn and query the static getters, so edits have to come before LogIn. The rest cover enum
 * names, land paths, packing, pictures and the clock behind countdowns, some of them without any
 * login.
 */
#include "core/data/database.h"
#include "core/data/login_payload.h"
#include "core/data/records.h"
#include "core/data/user_data.h"
#include "core/services/time_manager.h"
#include "core/services/utility.h"
#include "platform/services/http.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "support/engine_test.h"
#include "support/login_fixture.h"

namespace zorvers {
namespace {

using link::ParamArray;
using link::Params;
using testing::ElementsAre;
using testing::SizeIs;

class DataTest : public EngineTest {
protected:
    // Both components have to exist before a login, which fills them through their instances.
    DataTest() {
        Object::Create("Database").Add<Database>();
        Object::Create("UserData").Add<UserData>();
    }

    // A failed ASSERT leaves just this function: the test goes on and reports its own failures
    // too.
    void LogIn() { ASSERT_TRUE(ApplyLoginReply(reply)); }

    Params reply = SmallLoginReply();
};

TEST(EnumNames, MapBothWaysExactly) {
    EXPECT_EQ(NameOf(ItemRarity::none), "none");
    EXPECT_EQ(NameOf(ChestType::ChestDaily), "ChestDaily");
    // A value without a name gives an empty text. In the other direction the match is exact, so
    // neither another case nor a number in digits finds a hero.
    EXPECT_EQ(NameOf(static_cast<Hero>(9)), "");
    EXPECT_EQ(EnumNamed<BundleType>("league_bundle"), BundleType::league_bundle);
    for (const char* name : {"boy", "", "5"}) EXPECT_FALSE(EnumNamed<Hero>(name)) << name;
}

TEST_F(DataTest, TheLoginFillsTheTables) {
    LogIn();
    const itemsClass& saw = Database::GetItem(101);
    EXPECT_THAT(saw.damage, ElementsAre(10, 12, 15, 19));
    EXPECT_EQ(saw.GetItemCapacity(2), 7);
    EXPECT_EQ(saw.attack_type, ItemAttackType::Fiery);
    EXPECT_EQ(saw.width, 44);
    EXPECT_TRUE(Database::GetItem(2).damage.empty());
    EXPECT_EQ(Database::instance->cupRoadItems[0].amount, 250);
    EXPECT_EQ(Database::instance->cupRoadItems[1].detail, "ChestStar");
    EXPECT_EQ(Database::GetHero(1).hero, Hero::None);
    EXPECT_EQ(Database::GetChest(ChestType::Chest1, 2).level, 2);
    EXPECT_EQ(Database::GetChest(ChestType::ChestShop4, 3).level, 3);
    EXPECT_TRUE(Database::GetItemUpgrade("rarity12"));
    EXPECT_FALSE(Database::GetItemUpgrade(ItemRarity::rarity1, 3));
    EXPECT_EQ(Database::GetSeasonTimeLeft(), 5);
    EXPECT_EQ(Database::GetLeagueEntranceGold(400), 420);

    // Level 2 starts at 100. XP outside the table, whether -1 or 600, gives the last level, 3.
    for (const auto& [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {599, 3}, {600, 3}, {-1, 3}})
        EXPECT_EQ(Database::GetLevel(xp), level) << xp;
    // Leagues fall back the other way: cups outside the table, -1 or 1000000, give the first
    // league.
    for (const auto& [cups, league] : {std::pair{-1, 1}, {399, 1}, {400, 2}, {999999, 3}, {1000000, 1}})
        EXPECT_EQ(Database::GetActiveLeague(cups), league) << cups;

    // A second login refills the tables instead of adding to them, so the last level stays the
    // same.
    LogIn();
    EXPECT_EQ(Database::GetItemUpgradeLastLevel("rarity1"), 1);
}

TEST_F(DataTest, AMalformedLoginChangesNothing) {
    const Params item = reply.Array("items")[1];
    // Each entry spoils one thing, among them an item listed twice, an unknown kind, metadata that
    // is broken JSON and a calendar without its other fields.
    const Params faults[] = {
        {{"elixirGemCost", 1}},
        {{"items", ParamArray{item, item}}},
        {{"items", ParamArray{Params{item}.Put("kind", "Deadly")}}},
        {{"items", ParamArray{Params{item}.Put("meta", "{")}}},
        {{"userCalendar", Params{{"id", 1}}}},
    };
    for (const Params& fault : faults) {
        // The fault is merged into a copy of the good reply, so nothing carries over to the next
        // round.
        EXPECT_FALSE(ApplyLoginReply(Params{reply}.Merge(fault)));
        EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
        // The whole reply is refused, including the parts that were in order: no table counts as
        // loaded and there is no user yet.
        EXPECT_FALSE(Database::instance->Initialized);
        EXPECT_EQ(UserData::GetUserID(), -1);
    }
}

TEST_F(DataTest, TheLoginKeepsLiveBundlesAndTimesNewDefenses) {
    const auto bundle = [](int id, int millisLeft) {
        return Params{{"id", 1}, {"bundle_id", id}, {"end_time", kLoginClock + millisLeft}};
    };
    // The ends at 1000 and 999 ms mark the limit: a bundle needs a whole second left. Time is not
    // the sole condition, as 151 is dropped with 5000 ms to go.
    reply.Put("userBundles", ParamArray{bundle(150, 1000), bundle(151, 5000), bundle(3, 999)});
    // Created 90700 ms before the login's clock, which counts as 90 seconds: the part of a second
    // is cut off.
    reply.Put("defenseList", ParamArray{Params{{"created", kLoginClock - 90700},
                                               {"id", 1},
                                               {"user_land_id", 500},
                                               {"type", "Defense"},
                                               {"seen", 256},
                                               {"title", "Win"},
                                               {"content", ""},
                                               {"meta", ""}}});
    reply.Put("userSingleLevelStatus", "none");
    LogIn();
    EXPECT_THAT(UserData::instance->heldBundles, ElementsAre(testing::Field(&userBundleClass::bundle_id, 150)));
    EXPECT_EQ(Preferences::GetInt("BundlePopup"), 1);
    EXPECT_EQ(UserData::GetNewDefenses().at(0).passedSeconds, 90);

    // The fresh reply brings no bundles, and the one held since the first login must go.
    reply = SmallLoginReply();
    LogIn();
    EXPECT_TRUE(UserData::instance->heldBundles.empty());
}

TEST_F(DataTest, OffersAndDiscountsArePricedFromTheTables) {
    LogIn();
    Params offer{{"id", 1},           {"type", "rarity3"}, {"end_time", kLoginClock},     {"count", 4},
                 {"buy_type", "Gem"}, {"item_id", 101},    {"collected", std::int64_t{0}}};
    // Four cards come to 12 gems, 3 apiece. The free offer below costs 0 with the same count and
    // item.
    EXPECT_EQ(shopOfferClass::Read(offer).price, 12);
    EXPECT_EQ(shopOfferClass::Read(offer.Put("type", "free")).price, 0);
    // The arguments are the same apart from the type: a hero and a trap get prices of their own,
    // the chest's 55 equals the sixth argument, and an unknown type gives 0.
    for (const auto& [type, price] : {std::pair{"Hero", 90}, {"ItemUnlock", 4}, {"Chest", 55}, {"Other", 0}})
        EXPECT_EQ(shopDiscountClass(1, type, 0, 20, 1, 55, "", 0).originalPrice, price) << type;
}

TEST_F(DataTest, CastleDataSetsTheCountersWithinTheNewLevel) {
    LogIn();
    Attack::instance = Object::Create("Attack").Add<Attack>();
    // Cups just gained are held back from the counter: 105 from the server less these 5 leaves the
    // 100 expected below.
    Attack::instance->GainedCups = 5;
    UserData::instance->UpdateData(105, 1000, 7, 3, 150, 5000, 100, 100, 2, 1, R"({"sa": 2})", 0, 1);
    EXPECT_EQ(UserData::GetPlayerCups(), 100);
    EXPECT_EQ(UserData::Level(), 2);
    // The server's 5000 is cut to 1000, the capacity at level 2. The level therefore has to be set
    // from the new XP before the elixir is limited.
    EXPECT_EQ(UserData::GetPlayerElixir(), 1000);
    EXPECT_EQ(UserData::instance->UserStats->sa, 2);

    // The counter runs towards its new value for 26 frames and is still moving after 25.
    Frames(25);
    EXPECT_TRUE(UserData::Gold.InChange());
    Frames(1);
    EXPECT_EQ(UserData::Gold.ToString(), "1 000");
    // Shown relative to the level: 150 XP less the 100 where level 2 starts is 50, of the 200 that
    // the level takes.
    EXPECT_EQ(UserData::XP.ToString(), "50 / 200");
}

TEST_F(DataTest, GainedCardsJoinTheOwnedOnes) {
    LogIn();
    // Trap 101 had 3 cards and gets 4; its level stays 2 although the gain says 1. Trap 102 comes
    // twice, and its 1 and 2 cards must end up in one entry.
    UserData::instance->GainCards({{101, 1, 4}, {102, 1, 1}, {102, 1, 2}});
    EXPECT_EQ(UserData::GetItemUnlockInfo(101)->cards, 7);
    EXPECT_EQ(UserData::GetItemUnlockInfo(101)->level, 2);
    EXPECT_EQ(UserData::GetItemUnlockInfo(102)->cards, 3);
}

TEST_F(DataTest, NamesFromTheServerReachNoFile) {
    reply.Put("cinema_textures", ParamArray{Params{{"url", "file:///etc/passwd"}}});
    LogIn();
    // Five rounds of settling requests and running a frame give a download time to finish, so an
    // empty second texture is not merely a late one.
    for (int frame = 0; frame < 5; ++frame) {
        Http::Settle();
        Frames();
    }
    EXPECT_THAT(Database::GetCinemaTextures(), ElementsAre(testing::IsTrue(), testing::IsFalse()));
    EXPECT_FALSE(Database::GetItemIcon("../Gold"));
}

TEST_F(DataTest, EveryDrawnPictureExists) {
    for (const char* name : {"GoldMine",
                             "ElixirMine",
                             "Info",
                             "Upgrade",
                             "Gem",
                             "Clown",
                             "Chest",
                             "Tick",
                             "Cross",
                             "Win",
                             "Lose",
                             "Star",
                             "Dead",
                             "Achievement",
                             "Cup",
                             "XP",
                             "Zorv",
                             "Character",
                             "Items",
                             "ShopLittle",
                             "Quest",
                             "Cinema",
                             "GoldPrice",
                             "rarity4",
                             "Castle",
                             "CurrentLevelButton",
                             "DisabledLevelButton",
                             "LockedLevelButton",
                             "YellowProgress",
                             "Clown_room",
                             "Shop_room",
                             "Cinema_room"})
        EXPECT_TRUE(Database::GetIcon(name)) << name;
    for (const char* name : {"Gold", "Gem", "Elixir", "gold_shop3", "elixir_shop3", "gem_shop6", "Boost", "none"})
        EXPECT_TRUE(Database::GetCardIcon(name)) << name;
    // Walks the enum by value up to Training, so a type added after Training needs a new bound
    // here.
    for (int type = 0; type <= static_cast<int>(RoadMapItemType::Training); ++type)
        EXPECT_TRUE(Database::GetRoadIcon(static_cast<RoadMapItemType>(type))) << type;
    EXPECT_TRUE(Database::GetLeagueIcon(6) && Database::GetEnvironmentIcon(6) &&
                Database::GetChestsBackground("ChestShop4BG"));
    // The blue button is drawn with the gray picture.
    EXPECT_EQ(Database::GetButton("Blue").Path(), "UI/Button_gray");
}

TEST(LandRecords, APathSurvivesItsJsonAndABrokenOneIsRefused) {
    // Coordinates are stored as texts with two decimals. -0.001 rounds to zero and must be written
    // without a minus sign, so it reads back as 0.
    const std::string json = validationPathClass{{{3.1f, -0.5f}, {-0.001f, 12}}}.ToJson();
    EXPECT_EQ(json, R"({"xPos":["3.10","0.00"],"yPos":["-0.50","12.00"]})");
    EXPECT_THAT(validationPathClass::FromJson(json)->Points(), ElementsAre(Vec2{3.1f, -0.5f}, Vec2{0, 12}));
    // An empty text means that there is no path and gives an empty result. Lists of unequal
    // length, a decimal comma or an array in place of the object throw instead.
    EXPECT_FALSE(validationPathClass::FromJson(""));
    for (const char* broken : {R"({"xPos":["1"],"yPos":[]})", R"({"xPos":["1,5"],"yPos":["1"]})", "[]"})
        EXPECT_THROW(validationPathClass::FromJson(broken), link::ParamError) << broken;
}

TEST_F(DataTest, BarrelsAddToTheBanksShare) {
    Attack::BankElixirPercent = 50;
    userLandElixirClass elixir{100, 80, 12.5f, true, {}};
    elixir.Barrel = 20;
    for (int i = 0; i < 3; ++i) elixir.CollectBarrel();
    // Each barrel adds 12.5 to the bank's 50 percent: three make 87.5, rounded to 88. The amount
    // collected is 3 * 20 = 60.
    EXPECT_EQ(elixir.AttackPercent, 88);
    EXPECT_EQ(elixir.Collected, 60);
}

TEST(Packing, RoundTripsAndRefusesWhatItCannotReadWhole) {
    for (const std::string& text : {std::string{}, std::string{"سلام"}, std::string(Utility::kMaxUnpackedBytes, 'x')})
        EXPECT_TRUE(Utility::Decrypt(Utility::Encrypt(text)) == text);
    const std::string packed = Utility::Encrypt("a replay");
    EXPECT_THAT(packed, testing::StartsWith("H4sI"));
    // One byte over the limit still packs and is refused on unpacking. A packed text cut short
    // must throw as well, rather than return the part that could be read.
    for (const std::string& bad : {Utility::Encrypt(std::string(Utility::kMaxUnpackedBytes + 1, 'x')),
                                   packed.substr(0, 24), std::string{"!!"}, std::string{}})
        EXPECT_THROW(Utility::Decrypt(bad), PackingError);
    EXPECT_EQ(Utility::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(EngineTest, CountdownsCatchUpOnceAfterAPause) {
    std::int64_t now = 0;
    // Replaces the fixture's engine with one whose clock the test moves by hand, so the
    // TimeManager has to be created after it.
    engine.emplace(EngineOptions{.utcMillis = [&] { return now; }});
    Object::Create("TimeManager").Add<TimeManager>();
    Frames();
    Engine::paused(true);
    // The clock moves while the engine is paused. The first frame afterwards makes up the 90
    // seconds on top of its own length, and the next one is back to a plain frame, so the pause is
    // counted once.
    now += 90000;
    Engine::paused(false);
    Frames();
    EXPECT_FLOAT_EQ(TimeManager::deltaTime, 90 + kFrame);
    Frames();
    EXPECT_FLOAT_EQ(TimeManager::deltaTime, kFrame);
}

}  // namespace
}  // namespace zorvers
