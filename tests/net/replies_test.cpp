/*
 * Runs the game's Service against a server started by the test, and checks that replies leave the
 * player's data as the server holds it. Ask sends a real request and plays frames until the
 * exchange is over, while Receive hands a made-up reply straight to the Service, which lets a test
 * try refusals and malformed data. Most tests begin with LogIn, which opens a new account and
 * fetches its data. Holdings is the summary that they compare before and after, and
 * ExpectServerAgrees compares it with what the server reports.
 */
#include "net/replies/replies.h"

#include "castle/room.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading.h"
#include "core/services/loading_layout.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "platform/input/input.h"
#include "platform/link/client.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "run/attack.h"
#include "server/recording.h"
#include "server/server.h"
#include "support/engine_test.h"
#include "support/temporary_profile.h"

namespace zorvers {
namespace {

using link::Params;
using testing::Contains;
using testing::Not;

/// The service and the player's data against the real server, with none of the screens that consume replies.
class Replies : public EngineTest {
protected:
    Replies() {
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        // Replies may send the game to these scenes. Here they hold only a message box, so the
        // change of scene works and its message can be read.
        for (const char* scene : {"Menu", "Castle"}) Scenes::Define(scene, BuildMessageBox);
        Scenes::Define("First", [] {
            Object::Create("Database").Add<Database>();
            Object::Create("UserData").Add<UserData>();
            BuildLoading();
            Object::Create("Service").Add<Service>();
        });
        Scenes::Load("First");
        Frames(4);
        service = Service::Instance;
    }
    // The sink writes into log, which is destroyed right after this body, so it has to be removed
    // first.
    ~Replies() override { Log::SetSink({}); }

    // Goes on until nothing is left to settle, so a request that a handler sends in answer to a
    // reply is completed as well.
    void Exchange() {
        while (link::Client::SettleAll()) Frames();
    }

    // Each call makes another account, so a test that logs in again goes on as a different player.
    // The steps depend on each other: the credentials are stored before the connection, and the
    // castle is asked for only once the player is known.
    void LogIn(bool veteran = true) {
        const server::Credentials account = server.CreateAccount();
        if (veteran) server.MakeVeteran(account.username);
        Service::StoreCredentials(account.username, account.password);
        service->InitSocket("127.0.0.1", server.Port());
        Exchange();
        service->AuthenticateUser();
        Exchange();
        // A failure here ends only LogIn, and the calling test goes on.
        ASSERT_TRUE(service->HasPlayerData());
        service->GetCastleData();
        Exchange();
    }

    /// Sends a request that the server must accept, and whose reply the game must understand.
    template <class F, class... Args>
    void Ask(F request, Args&&... args) {
        // Reset before the request, so that an error found afterwards comes from this exchange and
        // not from an earlier one.
        service->error = "none";
        std::invoke(request, *service, std::forward<Args>(args)...);
        Exchange();
        EXPECT_EQ(service->error, "none") << log.back();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
        // A closed curtain would mean that the handler gave up on the reply and sent the player
        // back to the castle.
        EXPECT_FALSE(Loading::IsFaded()) << log.back();
    }

    void Receive(const std::string& name, const Params& params) {
        service->OnExtensionResponse({{"cmd", name}, {"params", params}});
    }

    // Gold, gems, cups and the total of all cards, in this order. Elixir and keys are not
    // included, so tests that touch them compare them separately.
    static std::vector<int> Holdings() {
        std::vector<int> all{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::GetPlayerCups(), 0};
        for (const itemUnlockClass& card : UserData::instance->unlockedItems) all.back() += card.cards;
        return all;
    }

    void ExpectServerAgrees() {
        // The game's own count has to be taken first, because the two requests replace it with the
        // server's numbers.
        const std::vector<int> counted = Holdings();
        Ask(&Service::GetUserData);
        Ask(&Service::GetCastleData);
        EXPECT_EQ(Holdings(), counted);
    }

    TemporaryProfile profile;
    // The server keeps its data inside the profile's folder. Members are destroyed in reverse
    // order, so the server is gone before the folder's owner.
    server::Server server{{.dataFolder = profile.folder / "server", .allowDebug = true, .seed = 1}};
    Ref<Service> service;
    std::vector<std::string> log;
};

TEST_F(Replies, PurchasesAreCountedAsTheServerBooksThem) {
    LogIn();
    Ask(&Service::GetShopItems);
    const int chest = 1, gold = 11, elixir = 23, gems = 31, piggy = 41, calendar = 51;
    for (int shopID : {chest, gold, elixir, gems, piggy, calendar}) {
        SCOPED_TRACE(shopID);
        const std::vector<int> before = Holdings();
        Ask(&Service::BuyInAppItem, shopID);
        // Apart from the piggy, each purchase must change something. Otherwise a purchase that did
        // nothing on either side would pass the comparison below.
        EXPECT_TRUE(shopID == piggy || Holdings() != before);
        ExpectServerAgrees();
    }
    // The calendar bought last in the loop is what makes this value present.
    Ask(&Service::CollectCalendar, UserData::instance->heldCalendar.value().id, 0);
    // Holdings leaves out the keys, so they are lowered by hand on both sides, and the purchase
    // must bring the counter to 5.
    UserData::SetKey(1);
    server.SpendKeys(Service::GetPlayerUsername(), 1);
    Ask(&Service::BuyKeys);
    EXPECT_EQ(UserData::Key(), 5);
    Ask(&Service::ClientUpdated);
    ExpectServerAgrees();
    EXPECT_EQ(Preferences::GetInt("1.0"), 1);
}

TEST_F(Replies, AttacksAreCountedAsTheServerBooksThem) {
    LogIn();
    const int bot = 500;
    int action = 0;
    for (bool wins : {true, true, false}) {
        Ask(&Service::GetCandidateDefenders, 0);
        Ask(&Service::GetNextCandidateDefender, -1, bot, -1);
        Ask(&Service::AttackCandidateDefender, ++action, bot);
        const int cups = UserData::GetPlayerCups();
        // The screens take these two prices themselves.
        UserData::Gold.ChangeDelta(-Database::GetRequieredGoldForNextView(cups) -
                                   Database::GetLeagueEntranceGold(cups));
        for (int barrel = 0; wins && barrel < 9; ++barrel) Ask(&Service::CollectPathElixirBarrel, barrel);
        const server::RecordedRun run = server::StraightRun(!wins);
        // The server's clock has to move on by the length of the run before the run is handed in.
        server.AdvanceClock(server::Lasting(run));
        // A lost attack reports the death together with its recording, so the finish that follows
        // carries an empty one.
        if (!wins) Ask(&Service::AttackerDeath, Vec3{1, 2, 0}, 101, server::PackRun(run));
        Ask(&Service::FinishAttack, wins, wins ? server::PackRun(run) : "");
        // Taking off a half makes an unchanged count a loss: +20 gives 19.5 and so 1, while 0
        // gives -0.5 and so -1. A win must therefore really add cups.
        EXPECT_EQ(Sign(UserData::GetPlayerCups() - cups - 0.5f), wins ? 1 : -1);
        ExpectServerAgrees();
    }
}

TEST_F(Replies, TheLandBarrelsElixirReachesTheCounter) {
    LogIn();
    // Fills the barrel on the server only, so the game learns of the 26 from the reply.
    server.FillLandBarrel(Service::GetPlayerUsername(), 26);
    const int before = UserData::GetPlayerElixir();
    // The second collection finds the barrel empty.
    for (const char* barrel : {"full", "empty"}) {
        SCOPED_TRACE(barrel);
        Ask(&Service::CollectLandElixirBarrel);
        const int shown = UserData::GetPlayerElixir();
        // The same sum is right in both rounds, as the empty barrel must add nothing to the 26
        // already counted.
        EXPECT_EQ(shown, before + 26);
        // Fetching the data again shows that the server holds the same elixir as the counter.
        Ask(&Service::GetUserData);
        EXPECT_EQ(UserData::GetPlayerElixir(), shown);
    }
}

TEST_F(Replies, ASearchThatFindsNoLandGivesBackItsPrice) {
    LogIn();
    Object::Create("Attack").Add<Attack>();
    const int gold = UserData::GetPlayerGold(),
              price = Database::GetRequieredGoldForNextView(UserData::GetPlayerCups());
    // The price is taken and then reported as paid, so that the empty search result has something
    // to give back. The server never took it, so the two sides agree only after the refund.
    UserData::Gold.ChangeDelta(-price);
    Attack::instance->PaidForNextLand(price);
    Attack::instance->OnCandidateDefendersRecieved(std::nullopt, std::nullopt, -1);
    Frames(2);
    EXPECT_EQ(UserData::GetPlayerGold(), gold);
    ExpectServerAgrees();
}

TEST_F(Replies, ASingleLevelPaysOnlyItsFirstWin) {
    // The account is not made a veteran.
    LogIn(false);
    const int level = 1;
    for (bool firstTime : {true, false}) {
        const int cups = UserData::GetPlayerCups();
        Ask(&Service::GetSinlePlayLevel, level);
        Ask(&Service::AttackSinlePlayLevel, level);
        server.AdvanceClock(server::Lasting(server::StraightRun()));
        Ask(&Service::AttackSuccessfullSinglePlay);
        // Both rounds play the same level to the end. Only the first may raise the cups, while the
        // level stays completed after either.
        EXPECT_EQ(UserData::GetPlayerCups() > cups, firstTime);
        ASSERT_TRUE(UserData::GetSingleLevelStatus(level));
        EXPECT_TRUE(UserData::GetSingleLevelStatus(level)->IsCompeleted);
        ExpectServerAgrees();
    }
}

TEST_F(Replies, TheServersOtherRepliesAreUnderstood) {
    LogIn();
    // Gives the mine time to produce something to collect.
    server.AdvanceClock(std::chrono::hours{5});
    Ask(&Service::GetCastleData);
    Room& mine = Object::Create("Mine").Add<Room>();
    mine.Kind = RoomKind::ElixirMine;
    Ask(&Service::Collect, mine, 1);
    for (auto request :
         {&Service::GetDailyActions, &Service::UpdateDailyActions, &Service::GetShopOffers, &Service::GetNotifications,
          &Service::GetStatistics, &Service::GiveCinemaReward, &Service::GetDefenseData})
        Ask(request);
    // The next requests build on each other: the defence is saved, read back, validated with a
    // recorded run and then left.
    Ask(&Service::SaveDefense, link::StringRows{{"Insert", "-1000", "101", "90", "21"}}, 1);
    Ask(&Service::GetDefenseData);
    Ask(&Service::DefenseValidated, 20, std::vector<Vec2>{{1, -10}, {10.25f, -9}},
        server::PackRun(server::StraightRun()));
    Ask(&Service::LeaveDefense);
    Ask(&Service::GetLeaderBoard, BoardType::League);
    Ask(&Service::GetLeaderBoard, BoardType::Overall);
    Ask(&Service::ViewLeaderboardLand, 500);
    Ask(&Service::GetCandidateTut, 0);
    Ask(&Service::GetSinlePlayInfo, 1);
    Ask(&Service::SendGlobalMessage, "Hello", ChatType::Message);
    Ask(&Service::BuySticker, 1);
    Ask(&Service::GetAndOpenChest);
    Ask(&Service::UpgradeItem, 101);
    Ask(&Service::SetName, "Robin");
    Ask(&Service::SetCharacter, Hero::Girl);
    Ask(&Service::SetLanguage, Language::Arabic);
    Ask(&Service::Rate, 4);
    Service::SetNotificationToken("token");
    Ask(&Service::StoreNotificationID);
    // After the server's reply the preference reads "Stored" and no longer the token.
    EXPECT_EQ(Preferences::GetString("NotifToken"), "Stored");
}

TEST_F(Replies, RefusalsShowTheirMessageOrFallBackToTheCastle) {
    LogIn();
    // One refusal and what the player should see of it. A null message means that no box may
    // appear, and leaves says whether the curtain closes for the way back to the castle.
    struct Case {
        const char *reply, *error, *message;
        bool leaves;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"DefenseData", "land is UnderAttack", "underattack", true},
             {"DefenseData", "odd", nullptr, true},
             {"SaveDefense", "bad placement", nullptr, true},
             {"ValidateDefense", "too many traps", nullptr, true},
             {"LandDataFromShareCode", "invalid_code", "not_valid_code", false},
             {"LandDataFromRevenge", "odd", nullptr, true},
             {"NextCandidateLand", "shielded", nullptr, false},
             {"ReplayData", "no_data", "no_replay", false},
             {"UpgradeCard", "not enough Gold", "no_gold", false},
             {"BuySticker", "already_has", nullptr, false},
             {"BuyFromShop", "not enough Gem", nullptr, false},
             {"CollectKeys", "odd", nullptr, false},
             {"SetName", "already used", nullptr, false},
             {"SuspendDevice", "odd", nullptr, false},
         }) {
        SCOPED_TRACE(std::string{c.reply} + ": " + c.error);
        const std::vector<int> before = Holdings();
        Receive(c.reply, {{"error", c.error}});
        Play(0.2f);
        EXPECT_EQ(DialogMessage::IsShow() ? DialogMessage::instance->Message->GetText() : "",
                  c.message ? c.message : "");
        EXPECT_EQ(Loading::IsFaded(), c.leaves);
        EXPECT_EQ(Holdings(), before);
        // A refusal must not log the player out.
        EXPECT_NE(Service::UserName(), Service::kNone);
        // Clears the box and the curtain, so the next case does not find those of this one.
        DialogMessage::ForceClose();
        Play(1);
        Loading::FadeOut();
    }
}

TEST_F(Replies, AHeroDiscountUnlocksOnlyARealHero) {
    LogIn();
    const int gems = UserData::GetPlayerGem();
    Receive("BuyDiscount", {{"error", "none"}, {"type", "Hero"}, {"hero_id", 3}, {"price", 5}});
    EXPECT_TRUE(UserData::HeroIsUnlocked(3));
    Receive("BuyDiscount", {{"error", "none"}, {"type", "Hero"}, {"hero_id", 4}, {"price", 5}});
    EXPECT_FALSE(UserData::HeroIsUnlocked(4));
    // Both replies name a price of 5, but only the one for hero 3 may take it. Hero 4 does not
    // exist, so its reply counts as unusable and closes the curtain.
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 5);
    EXPECT_TRUE(Loading::IsFaded());
}

/// The name of every reply that the game handles.
std::vector<std::string> EveryReplyName() {
    using namespace replies;
    std::vector<std::string> names;
    // The three tests below go through these names. A table missing from this list would be left
    // out of them without any failure.
    for (const Table& table :
         {AccountReplies(), SocialReplies(), CastleReplies(), LandReplies(), AttackReplies(), ShopReplies()}) {
        for (const NamedHandler& handler : table) names.emplace_back(handler.name);
    }
    return names;
}

TEST_F(Replies, NoMalformedReplyEscapesOrChangesTheAccount) {
    LogIn();
    const std::string account = Service::UserName();
    const std::vector<int> before = Holdings();
    for (const std::string& name : EveryReplyName()) {
        SCOPED_TRACE(name);
        // Three kinds of bad reply: with no fields at all, with a number where the error text
        // belongs, and with a success that lacks most of its data.
        EXPECT_NO_THROW(Receive(name, {}));
        EXPECT_NO_THROW(Receive(name, {{"error", 7}}));
        if (name != "SuspendDevice") {
            // The price must not be taken before the rest of the reply has proved usable, or the
            // holdings would drop by 5.
            EXPECT_NO_THROW(Receive(name, {{"error", "none"}, {"type", "Card"}, {"price", 5}}));
        }
        EXPECT_EQ(Service::UserName(), account);
        EXPECT_EQ(Holdings(), before);
    }
    // Makes sure that the loop did reach handlers that reject their reply, rather than pass
    // because nothing was looked at.
    EXPECT_THAT(Log::TakeErrors(), Contains(testing::HasSubstr("Unusable reply")));
}

// A reply that its handler cannot use leaves no player where they were: the castle is loaded again, or, where the
// castle's own data is what failed, the connection counts as lost and the title connects anew.
TEST_F(Replies, AnUnusableReplyLeadsBackToTheCastleOrToANewConnection) {
    LogIn();
    // Records which of the two ways out were seen. The check at the end fails if the loop never
    // met one of them.
    bool reconnected = false, reloaded = false;
    for (const std::string& name : EveryReplyName()) {
        SCOPED_TRACE(name);
        // Read before the reply arrives, because what is expected depends on whether the player's
        // data was there at that moment.
        const bool playing = service->HasPlayerData();
        Receive(name, {{"error", "none"}});
        Play(0.2f);
        // A handler that needs nothing more than this, or whose screen is gone, has nothing to leave.
        if (Log::TakeErrors().empty()) continue;
        const bool lost = DialogMessage::IsShow() && DialogMessage::instance->Message->GetText() == "connection_lost";
        EXPECT_EQ(lost, !playing || name == "CastleData" || name == "UserData");
        EXPECT_TRUE(lost || Loading::IsFaded());
        (lost ? reconnected : reloaded) = true;
        DialogMessage::ForceClose();
        Play(1);
        // A lost connection leaves nothing to play with, so the next reply needs a new login. A
        // reloaded castle needs only its curtain opened.
        if (lost) LogIn();
        Loading::FadeOut();
    }
    EXPECT_TRUE(reconnected && reloaded);
}

// Whichever request the server could not carry out, for want of room on its disk or by a failure of its own, the
// player is told that nothing was done, and the game goes back to what the server holds: the castle again, or, where
// the castle's own data is what failed, a new connection.
TEST_F(Replies, ARequestThatTheServerCouldNotCarryOutIsSaidToHaveFailed) {
    LogIn();
    const std::vector<int> before = Holdings();
    for (const auto& [error, notice] :
         {std::pair{"storage full", "server_storage_full"}, {"server error", "server_failed"}}) {
        for (const std::string& name : EveryReplyName()) {
            SCOPED_TRACE(name + ": " + error);
            Receive(name, {{"error", error}});
            Play(0.2f);
            // The castle, once it has its data, opens the curtain, and the player reads what happened.
            const bool reloads = Loading::IsFaded();
            Play(2);
            Loading::FadeOut();
            Play(1);
            std::vector<std::string> shown;
            // Several boxes may wait behind one another, such as the notice and then the lost
            // connection. Each is read and hidden, with half a second for the next to appear. The
            // limit of three keeps a box that returns forever from hanging the test.
            for (int boxes = 0; boxes < 3 && DialogMessage::IsShow(); ++boxes) {
                shown.push_back(DialogMessage::instance->Message->GetText());
                DialogMessage::Hide();
                Play(0.5f);
            }
            EXPECT_THAT(shown, Contains(notice));
            // Unlike an unusable reply, a failure that the server reports is an expected answer
            // and logs no error.
            EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
            const bool lost = std::ranges::count(shown, std::string{"connection_lost"}) > 0;
            EXPECT_TRUE(lost || reloads);
            // The comparison also holds after a new login below, as every veteran account starts
            // with the same holdings.
            EXPECT_EQ(Holdings(), before);
            DialogMessage::ForceClose();
            Play(1);
            if (lost) LogIn();
            Loading::FadeOut();
        }
    }
}

TEST_F(Replies, TheKeepAliveWaitsForSilence) {
    // Set before the login, so that the interval already applies to the whole connection.
    service->PingPongInterval = 2;
    LogIn();
    Play(1.5f);
    // Even a reply that no handler knows counts as a sign of life. After the next 1.5 seconds, 3
    // have passed since the login but only 1.5 since this reply, which is less than the interval
    // of 2.
    Receive("SomethingUnknown", {});
    Play(1.5f);
    EXPECT_THAT(log, Not(Contains("Ping!")));
    // Now 2.5 seconds have been silent, so the ping is due, and the exchange brings its answer.
    Play(1);
    Exchange();
    EXPECT_THAT(log, Contains("Pong!"));
}

TEST_F(Replies, TheCollectKeyWorksOnlyAfterLogin) {
    const auto pressCollects = [this] {
        // With the log emptied first, any line in it afterwards was caused by the key.
        log.clear();
        InputFeed::PressKey(Key::P);
        InputFeed::ReleaseKey(Key::P);
        Frames(2);
        Exchange();
        return !log.empty();
    };
    EXPECT_FALSE(pressCollects());
    LogIn();
    EXPECT_TRUE(pressCollects());
}

TEST_F(Replies, AFailedConnectionAwayFromTheTitleScreenCountsAsLost) {
    // The port stays known, but nobody answers there any more. The current scene is "First" and
    // not the title, so the failed attempt is reported as a lost connection.
    server.Stop();
    service->InitSocket("127.0.0.1", server.Port());
    Exchange();
    EXPECT_EQ(DialogMessage::instance->Message->GetText(), "connection_lost");
}

}  // namespace
}  // namespace zorvers
