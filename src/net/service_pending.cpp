/*
 * Gives Service's methods bodies that do nothing, so that code calling them can be linked.
 * Requests send nothing, event handlers ignore their event, and methods with a result return a
 * value-initialised one. No call here changes the object, so the order of calls makes no
 * difference. A non-inline member function may have only one definition in a program, so a stub
 * and a working body of the same method cannot be linked together.
 */
#include "core/data/records.h"
#include "net/service.h"
#include "platform/link/client.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
Service::Service() = default;
// Defined here and not in the header because the unique_ptr member needs the complete link::Client
// to delete it, and the header only forward-declares that class. The constructor is kept out of
// the header for the same reason. The include of platform/link/client.h must therefore stay even
// though no stub calls the client.
Service::~Service() = default;
std::string Service::GetPlayerUsername() { return {}; }
// Value-initialising a bool gives false, so callers see a socket that is not connected, whether or
// not InitSocket was called.
bool Service::IsSocketConnected() { return {}; }
std::string Service::VersionKey() { return {}; }
// The header only forward-declares chestContentClass, but returning one by value needs its full
// definition, which the includes above have to bring in.
chestContentClass Service::InitializeChestDialog(const link::Params&) { return {}; }
std::string Service::UserName() { return {}; }
std::string Service::Password() { return {}; }
// Drops both values, so UserName and Password return the same after this call as before it.
// SetNotificationToken and NotificationToken relate in the same way.
void Service::StoreCredentials(const std::string&, const std::string&) {}
std::string Service::UniqueID() { return {}; }
std::string Service::NotificationToken() { return {}; }
void Service::SetNotificationToken(const std::string&) {}
void Service::InitSocket(const std::string&, int) {}
void Service::Disconnect() {}
void Service::Logout() {}
void Service::ShowConnecntionLost() {}
// The co_return is what makes this a coroutine, so a Routine can be returned without building one
// by hand. It finishes without waiting and without loading the scene.
Routine Service::WaitBeforeLoadingScene(std::string) { co_return; }
// Replies end here unread, so neither "cmd" nor "params" is looked at and the public error string
// keeps its value.
void Service::OnExtensionResponse(const link::Params&) {}
void Service::CheckVersion() {}
void Service::AuthenticateUser() {}
void Service::QuickLogin() {}
void Service::CheckDevice() {}
void Service::SuspendUser() {}
void Service::StoreNotificationID() {}
void Service::GetUserData() {}
void Service::CheckEmailForLoginSignupZone(const std::string&) {}
void Service::CheckCodeForLoginSignupZone(const std::string&, int) {}
void Service::CheckLoginEmailInTutorial(const std::string&) {}
void Service::CheckLoginCodeInTutorial(const std::string&, int) {}
void Service::SendEmailVerificationCode(const std::string&) {}
void Service::VerifyEmail(int) {}
void Service::SetName(const std::string&) {}
void Service::SetCharacter(Hero) {}
void Service::SetLanguage(Language) {}
void Service::SetNameAndHeroTurorial(const std::string&, Hero) {}
void Service::Rate(int) {}
void Service::ClientUpdated() {}
void Service::SendGlobalMessage(const std::string&, ChatType) {}
void Service::ReportGlobalMessage(int) {}
void Service::BuySticker(int) {}
void Service::GetNotifications() {}
void Service::SeenNotification(int) {}
void Service::GetStatistics() {}
void Service::GetLeaderBoard(BoardType) {}
void Service::GetCastleData() {}
void Service::Collect(Room&) {}
// Gives an empty optional for any key, so callers take the path for a room that is not known.
// Nothing is logged and no scene is loaded.
std::optional<std::string> Service::GetRequestedRoom(int) { return {}; }
void Service::CollectKeys() {}
void Service::GetDailyActions() {}
void Service::UpdateDailyActions() {}
void Service::GetSinlePlayInfo(int) {}
void Service::CollectRoadReward() {}
void Service::BuyKeys() {}
void Service::UnlockChest(int, const std::string&) {}
void Service::UpgradeItem(int) {}
void Service::UnlockItem(int, const std::string&) {}
void Service::UnlockItemAction(const std::string&, int) {}
void Service::SimulateChest() {}
void Service::GetAndOpenChest() {}
void Service::GetDefenseData() {}
void Service::LeaveDefense() {}
void Service::SaveDefense(const std::vector<std::vector<std::string>>&) {}
void Service::DefenseValidated(int, const std::vector<Vec2>&, const std::string&) {}
void Service::CollectLandElixirBarrel() {}
void Service::CollectItemElixir(int) {}
void Service::CollectAllElixirs(int) {}
void Service::ReportLand(int) {}
void Service::GetCandidateDefenders(int) {}
void Service::GetCandidateTut(int) {}
void Service::GetNextCandidateDefender(int, int, int) {}
void Service::AttackerEndView(int, int) {}
void Service::GetRevengeeData(int, int) {}
void Service::GetLandWithCode(int) {}
void Service::ViewLeaderboardLand(int) {}
void Service::GetSinlePlayLevel(int) {}
void Service::ExchangeHealth(int) {}
void Service::AttackCandidateDefender(int, int) {}
void Service::RetryAttackCandidateDefender(int, int, bool) {}
void Service::ItemHited(int, int, int) {}
void Service::CollectPathElixirBarrel(int) {}
void Service::CollectEntranceFromDeadBody(int) {}
void Service::CollectDeadBodyTutorial() {}
void Service::AttackSinlePlayLevel(int) {}
void Service::FinishAttack(bool, const std::string&) {}
void Service::AttackSuccessfullSinglePlay() {}
void Service::AttackerDeath(Vec3, int, const std::string&) {}
void Service::GetReplayData(int) {}
void Service::GetShopItems() {}
void Service::GetShopOffers() {}
void Service::BuyOffer(int) {}
void Service::BuyDiscount(int) {}
void Service::BuyInAppItem(int) {}
void Service::PayGem(int, ShopItemType) {}
void Service::CollectCalendar(int, int) {}
void Service::CalendarEnded(int) {}
void Service::BundleHasExpired(int) {}
void Service::GiveCinemaReward() {}
void Service::DoubleTheGold() {}
void Service::Debug_IncreaseGold() {}
void Service::Debug_IncreaseElixir() {}
void Service::Debug_IncreaseGem() {}
void Service::Debug_IncreaseCup() {}
void Service::Debug_IncreaseExp() {}
void Service::Debug_FullKeys() {}
void Service::Debug_CompleteTut() {}
void Service::Debug_UnlockItem(int) {}
void Service::Debug_ChangeItemLevel(int, int) {}
// Leaves Instance alone, so code that reaches the service through it depends on something else to
// set it.
void Service::OnCreate() {}
void Service::OnStart() {}
// Does not advance pingPongTime, so no keep-alive comes due however many frames pass.
void Service::OnUpdate() {}
void Service::OnConnection(const link::Params&) {}
void Service::OnConnectionFailed(const link::Params&) {}
void Service::OnConnectionRetry(const link::Params&) {}
void Service::OnConnectionResume(const link::Params&) {}
void Service::OnConnectionLost(const link::Params&) {}
void Service::OnZoneJoined(const link::Params&) {}
void Service::OnZoneLeft(const link::Params&) {}
void Service::OnZoneJoinFailed(const link::Params&) {}
void Service::MessageBoxConnectionLost() {}
void Service::JoinToSignupZone() {}
void Service::JoinToGameZone() {}
void Service::IAmAlive() {}
void Service::PostponeKeepAlive() {}
// Returns 0 for every room and adds nothing to RoomRequests, so the result cannot tell rooms
// apart.
int Service::StoreRequestedRooms(Room&) { return {}; }
// The three senders are empty like the requests, so a working request linked against them would
// build its parameters and then drop them.
void Service::Send(const std::string&, const link::Params&) {}
void Service::SendCommand(const std::string&, const std::string&, link::Params) {}
void Service::SendAsPlayer(const std::string&, const std::string&, link::Params) {}

}  // namespace zorvers
