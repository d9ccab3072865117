/*
 * Sends the requests about lands: editing and validating a defense, finding a land to attack, and
 * reporting what happens during the attack. DefenseData requests take the player's current land
 * from UserData through OwnLand, while most attack requests get their ids from the caller.
 * Commands for AttackAction end up under a different key than the others, which SendCommand
 * decides from the extension's name. No state is kept here between calls, so ids such as the
 * previous action's have to be handed in again each time.
 */
#include "core/data/records.h"
#include "core/data/user_data.h"
#include "net/service.h"
#include "platform/link/params.h"

namespace zorvers {

namespace {

// Adds the current land's id to the given parameters, or makes a set with just that id. The id is
// read at the call, so a change of current land shows in the next request.
link::Params OwnLand(link::Params params = {}) {
    return params.Put("user_land_id", UserData::GetPlayerCurrentLandID());
}

}  // namespace

void Service::GetDefenseData() { SendCommand("DefenseData", "GetData", OwnLand()); }
void Service::LeaveDefense() { SendCommand("DefenseData", "LeftDefense", OwnLand()); }
void Service::CollectLandElixirBarrel() { SendCommand("DefenseData", "CollectLandElixirBarrel", OwnLand()); }

// Carries both ids: OwnLand adds the land's and SendAsPlayer the player's. The three requests
// above send only the land's.
void Service::SaveDefense(const std::vector<std::vector<std::string>>& actions, int save) {
    SendAsPlayer("DefenseData", "Save", OwnLand({{"actions", actions}, {"save", save}}));
}

// The path is turned into JSON text first and travels as one value, unlike the actions of
// SaveDefense, which are passed as nested lists.
void Service::DefenseValidated(int seconds, const std::vector<Vec2>& path, const std::string& validationData) {
    SendCommand(
        "DefenseData", "Validate",
        OwnLand(
            {{"time", seconds}, {"path", validationPathClass{path}.ToJson()}, {"validation_data", validationData}}));
}

void Service::CollectItemElixir(int userItemID) {
    SendAsPlayer("ItemData", "CollectElixir", {{"user_item_id", userItemID}});
}

// Uses the same key as OwnLand but takes the id from the caller, so it can name a land other than
// the current one.
void Service::CollectAllElixirs(int userLandID) {
    SendAsPlayer("ItemData", "CollectAllElixirs", {{"user_land_id", userLandID}});
}

void Service::ReportLand(int userLandID) { SendAsPlayer("AttackAction", "ReportLand", {{"user_land_id", userLandID}}); }

void Service::GetCandidateDefenders(int groupIndex) {
    SendAsPlayer("AttackAction", "CandidateDefenders", {{"group_index", groupIndex}});
}

void Service::GetCandidateTut(int attackNo) { SendAsPlayer("AttackAction", "MatchMakeTut", {{"attack_no", attackNo}}); }

// Names the action and land being left as well as the next candidate, so the caller must keep both
// ids from the previous candidate until this is sent.
void Service::GetNextCandidateDefender(int previousActionID, int nextCandidateUserID, int previousLandID) {
    SendAsPlayer("AttackAction", "NextCandidateLand",
                 {{"action_id", previousActionID},
                  {"candidate_user_id", nextCandidateUserID},
                  {"previous_land_id", previousLandID}});
}

// Sent without the player's id; the action id and the land id are all that identify the view that
// ends.
void Service::AttackerEndView(int previousActionID, int previousLandID) {
    SendCommand("AttackAction", "CandidateEndView",
                {{"action_id", previousActionID}, {"previous_land_id", previousLandID}});
}

void Service::GetRevengeeData(int notifID, int revengeeLandID) {
    SendAsPlayer("AttackAction", "LandDataFromRevenge", {{"notif_id", notifID}, {"land_id", revengeeLandID}});
}

void Service::GetLandWithCode(int code) { SendAsPlayer("AttackAction", "LandDataFromShareCode", {{"code", code}}); }

void Service::ViewLeaderboardLand(int leaderUserID) {
    SendAsPlayer("AttackAction", "LandDataFromLeaderboard", {{"leader_id", leaderUserID}});
}

// The level goes under "landCode" here and in GetSinlePlayInfo, while AttackSinlePlayLevel sends a
// land id under "land_id". The two numbers are not interchangeable.
void Service::GetSinlePlayLevel(int level) { SendAsPlayer("AttackAction", "GetSingleLevel", {{"landCode", level}}); }

// Goes to PlayerData rather than AttackAction, so its command is stored under "CMD".
void Service::ExchangeHealth(int requestCount) {
    SendCommand("PlayerData", "ExchangeHealth", {{"req_count", requestCount}});
}

void Service::AttackCandidateDefender(int previousActionID, int landID) {
    SendAsPlayer("AttackAction", "StartAttack", {{"action_id", previousActionID}, {"candidate_land_id", landID}});
}

// The retry keeps the earlier action's id and names no land, unlike StartAttack, which sends both.
void Service::RetryAttackCandidateDefender(int retryCount, int previousActionID, bool buyGuide) {
    SendAsPlayer("AttackAction", "RetryAttack",
                 {{"retryCount", retryCount}, {"action_id", previousActionID}, {"guide", buyGuide}});
}

// The ids are of three kinds: the item as placed on the land, the item itself and the defender.
// All are plain ints, so swapped arguments would still compile.
void Service::ItemHited(int landItemID, int itemID, int defenderID) {
    SendCommand("AttackAction", "AttackerHit",
                {{"land_item_id", landItemID}, {"item_id", itemID}, {"defender_id", defenderID}});
}

void Service::CollectPathElixirBarrel(int barrelIndex) {
    SendCommand("AttackAction", "CollectElixirBarrel", {{"barrel_idx", barrelIndex}});
}

void Service::CollectEntranceFromDeadBody(int userLandItemID) {
    SendAsPlayer("AttackAction", "CollectEntrance", {{"userLandItemID", userLandItemID}});
}

void Service::CollectDeadBodyTutorial() { SendAsPlayer("AttackAction", "CollectDeadBodyTut", {}); }

void Service::AttackSinlePlayLevel(int landID) {
    SendAsPlayer("AttackAction", "AttackSingleLevel", {{"land_id", landID}});
}

// With reachedBank false and no packed attack, the parameters are just "attacker_land_id" and
// "reached_bank", plus the command under "action".
void Service::FinishAttack(bool reachedBank, const std::string& packedAttack) {
    link::Params params{{"attacker_land_id", UserData::GetPlayerCurrentLandID()}, {"reached_bank", reachedBank}};
    if (!packedAttack.empty()) params.Put("attack_data", packedAttack);
    SendCommand("AttackAction", "FinishAttack", params);
}

// Uses the same command as FinishAttack, but with the bank always reached and without a land id or
// attack data.
void Service::AttackSuccessfullSinglePlay() { SendCommand("AttackAction", "FinishAttack", {{"reached_bank", true}}); }

// Only x and y are sent, rounded to whole numbers; z is dropped. The packed attack goes under
// "replay", not "attack_data", and is sent even when empty, unlike in FinishAttack.
void Service::AttackerDeath(Vec3 position, int deathByItemID, const std::string& packedAttack) {
    SendCommand("AttackAction", "AttackerDeath",
                {{"attacker_land_id", UserData::GetPlayerCurrentLandID()},
                 {"x_pos", RoundToInt(position.x)},
                 {"y_pos", RoundToInt(position.y)},
                 {"deathCauseID", deathByItemID},
                 {"replay", packedAttack}});
}

void Service::GetReplayData(int notifID) { SendAsPlayer("AttackAction", "ReplayData", {{"notif_id", notifID}}); }

}  // namespace zorvers
