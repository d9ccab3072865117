/*
 * Checks what naming costs, when it is refused and how it is stored. Most of it runs through a
 * live server: ServerTest owns the server, Player sends the naming requests, and gems and names
 * are fetched back afterwards. The last test needs no server and works on the serialised account
 * alone.
 */
#include <nlohmann/json.hpp>

#include "rules/formulas.h"
#include "server/account.h"
#include "server/player.h"

namespace zorvers::server {
namespace {

using Naming = ServerTest;

/// `Reconnect` stands for a reply that never arrived: the server goes away and the client logs in again.
enum class Step { TutorialName, OptionsName, Reconnect };

// The name stays empty for a Reconnect, which neither names nor charges.
struct NamingStep {
    Step step;
    const char* name = "";
    /// Gems that the step takes.
    int cost = 0;
};

struct NamingCase {
    const char* what;
    bool veteran;
    std::vector<NamingStep> steps;
};

// Naming in the tutorial stays free, even with another name, until a rename in the options is
// charged; from then on it costs as well. In the first case Ada, Bea and Bea are free while Cyd
// and Dot take kRename each, so the player ends 2 * kRename below the start.
TEST_F(Naming, OnlyARenameAfterTheFirstNamingCostsGems) {
    constexpr int kRename = rules::kRenameGems;
    const NamingCase cases[] = {
        {"the tutorial's naming asked again after a lost reply",
         false,
         {{Step::TutorialName, "Ada"},
          {Step::Reconnect},
          {Step::TutorialName, "Bea"},
          {Step::Reconnect},
          {Step::TutorialName, "Bea"},
          {Step::OptionsName, "Cyd", kRename},
          {Step::TutorialName, "Dot", kRename}}},
        {"a guest who names itself in the options",
         false,
         {{Step::OptionsName, "Eve"},
          {Step::TutorialName, "Eli"},
          {Step::Reconnect},
          {Step::OptionsName, "Fay", kRename},
          {Step::TutorialName, "Gus", kRename}}},
        {"a player past the tutorial", true, {{Step::TutorialName, "Hal", kRename}}},
    };
    for (const NamingCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The fixture starts its server with debugging off, and the Debug requests below need it
        // on.
        Restart(true);
        Credentials account = server->CreateAccount();
        if (test.veteran) server->MakeVeteran(account.username);
        auto player = std::make_unique<Player>(Port(), account);
        player->Do("Debug", "Debug_IncreaseGem");
        player->Do("Debug", "Debug_IncreaseGem");
        int gems = player->Fetch().gems;
        std::string name = player->login.Object("user").String("name");
        for (const NamingStep& step : test.steps) {
            SCOPED_TRACE(step.name);
            if (step.step == Step::Reconnect) {
                // The client goes before its server does. Its successor asks for Port() again and
                // logs in with the same credentials.
                player.reset();
                Restart(true);
                player = std::make_unique<Player>(Port(), account);
            } else if (step.step == Step::TutorialName) {
                player->Do("PlayerData", "SetNameHero", {{"name", step.name}, {"hero_index", 1}});
                name = step.name;
            } else {
                player->Do("PlayerData", "SetName", {{"name", step.name}});
                name = step.name;
            }
            gems -= step.cost;
            // Checked after a Reconnect too, where neither value has changed, so the name and the
            // gems must have survived the restart.
            EXPECT_EQ(player->Fetch().gems, gems);
            EXPECT_EQ(player->Do("UserData").Object("user").String("name"), name);
        }
    }
}

TEST_F(Naming, ARenameThatCannotBePaidChangesNothing) {
    Player player(Port(), server->CreateAccount());
    player.Do("PlayerData", "SetName", {{"name", "Ivo"}});
    player.Do("PlayerData", "SetName", {{"name", "Jax"}});
    const Holdings named = player.Fetch();
    // Ivo was the free first naming and Jax the paid one. If enough gems were left for another,
    // the refusals below would prove nothing.
    ASSERT_LT(named.gems, rules::kRenameGems);
    EXPECT_EQ(player.ErrorOf("PlayerData", "SetName", {{"name", "Kim"}}), "not enough Gem");
    EXPECT_EQ(player.ErrorOf("PlayerData", "SetNameHero", {{"name", "Kim"}, {"hero_index", 0}}), "not enough Gem");
    EXPECT_EQ(player.Fetch(), named);
    EXPECT_EQ(player.Do("UserData").Object("user").String("name"), "Jax");
}

TEST_F(Naming, ANameIsTakenWhateverTheCaseOfItsLetters) {
    Player owner(Port(), Veteran()), other(Port(), Veteran());
    owner.Do("PlayerData", "SetName", {{"name", "Zed Ödin"}});
    for (const char* name : {"zED Ödin", "ZED Ödin"}) {
        EXPECT_EQ(other.ErrorOf("PlayerData", "SetName", {{"name", name}}), "already used") << name;
    }
    // Only ASCII letters fold, in both stores.
    EXPECT_EQ(other.ErrorOf("PlayerData", "SetName", {{"name", "Zed ödin"}}), "none");
}

TEST(StoredAccount, OneStoredBeforeTheFirstNamingWasKeptHasHadItOnceNamed) {
    // Without the stored field the name decides: the guest name leaves the first naming open,
    // while "Jo" closes it.
    for (const auto& [name, open] : {std::pair{kGuestName, true}, std::pair{"Jo", false}}) {
        Account account;
        account.name = name;
        nlohmann::json stored = nlohmann::json::parse(Serialise(account));
        // Fails if the field is no longer written under this key, as the loop would then not be
        // testing its absence.
        ASSERT_TRUE(stored.erase("firstNamingOpen"));
        EXPECT_EQ(DeserialiseAccount(stored.dump()).firstNamingOpen, open) << name;
    }
    // A stored field outweighs the name: Kai is named, yet the first naming stays open.
    Account named;
    named.name = "Kai";
    EXPECT_TRUE(DeserialiseAccount(Serialise(named)).firstNamingOpen);
}

}  // namespace
}  // namespace zorvers::server
