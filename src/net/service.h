#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

namespace link {
class Client;
class Params;
}  // namespace link

class Room;
struct chestContentClass;

/// The game's one client of its server. A request is sent and forgotten; its reply arrives in a later frame and is
/// handled by name, in net/replies.
class Service : public Component {
public:
    /// What the user name, the password and the push token read as while there is none.
    static constexpr std::string_view kNone = "-1";
    static constexpr std::string_view GAME_ZONE_NAME = "DefenseZone";
    static constexpr std::string_view SIGNUP_ZONE_NAME = "SignupZone";

    static inline Ref<Service> Instance;

    /// Seconds without a reply before a keep-alive is sent.
    int PingPongInterval = 120;
    /// The "error" of the last reply that had one.
    std::string error;

    Service();
    ~Service() override;

    static std::string GetPlayerUsername();
    static bool IsSocketConnected();
    /// The application's version without its last part. As a preference it marks that version as seen.
    static std::string VersionKey();
    static chestContentClass InitializeChestDialog(const link::Params& content);

    static std::string UserName();
    static std::string Password();
    static void StoreCredentials(const std::string& userName, const std::string& password);
    static std::string UniqueID();
    static std::string NotificationToken();
    static void SetNotificationToken(const std::string& token);

    void InitSocket(const std::string& host, int port);
    void Disconnect();
    /// Leaves the current zone; the stored account then enters the game zone.
    void Logout();
    /// The tables and the player's data are those of the account that is logged in.
    bool HasPlayerData() const { return hasPlayerData; }
    void OnPlayerDataLoaded() { hasPlayerData = true; }
    void ShowConnecntionLost();
    Routine WaitBeforeLoadingScene(std::string sceneName);
    /// Handles one reply, given as "cmd" and "params".
    void OnExtensionResponse(const link::Params& event);
    int UpdateOrder() const override { return -1000; }

    void CheckVersion();
    void AuthenticateUser();
    void QuickLogin();
    void CheckDevice();
    void SuspendUser();
    void StoreNotificationID();
    void GetUserData();

    void CheckEmailForLoginSignupZone(const std::string& email);
    void CheckCodeForLoginSignupZone(const std::string& email, int code);
    void CheckLoginEmailInTutorial(const std::string& email);
    void CheckLoginCodeInTutorial(const std::string& email, int code);
    void SendEmailVerificationCode(const std::string& email);
    void VerifyEmail(int code);

    void SetName(const std::string& name);
    void SetCharacter(Hero character);
    void SetLanguage(Language language);
    void SetNameAndHeroTurorial(const std::string& name, Hero hero);
    void Rate(int stars);
    void ClientUpdated();

    void SendGlobalMessage(const std::string& message, ChatType type);
    void ReportGlobalMessage(int ownerID);
    void BuySticker(int sticker);
    void GetNotifications();
    void SeenNotification(int notifID);
    void GetStatistics();
    void GetLeaderBoard(BoardType type);

    void GetCastleData();
    /// Collects the elixir mine; the server pays what the mine showed, `shownAmount`, unless it made less.
    void Collect(Room& room, int shownAmount);
    /// The name of the room that waited under `roomKey`, which waits no longer. An unknown key reloads the castle.
    std::optional<std::string> GetRequestedRoom(int roomKey);
    void CollectKeys();
    void GetDailyActions();
    void UpdateDailyActions();
    void GetSinlePlayInfo(int level);
    void CollectRoadReward();
    void BuyKeys();

    void UnlockChest(int actionID, const std::string& command);
    void UpgradeItem(int itemID);
    void UnlockItem(int itemID, const std::string& command);
    void UnlockItemAction(const std::string& command, int actionID);
    void SimulateChest();
    void GetAndOpenChest();

    void GetDefenseData();
    void LeaveDefense();
    void SaveDefense(const std::vector<std::vector<std::string>>& actions, int save);
    void DefenseValidated(int seconds, const std::vector<Vec2>& path, const std::string& validationData);
    void CollectLandElixirBarrel();
    void CollectItemElixir(int userItemID);
    void CollectAllElixirs(int userLandID);
    void ReportLand(int userLandID);

    void GetCandidateDefenders(int groupIndex);
    void GetCandidateTut(int attackNo);
    void GetNextCandidateDefender(int previousActionID, int nextCandidateUserID, int previousLandID);
    void AttackerEndView(int previousActionID, int previousLandID);
    void GetRevengeeData(int notifID, int revengeeLandID);
    void GetLandWithCode(int code);
    void ViewLeaderboardLand(int leaderUserID);
    void GetSinlePlayLevel(int level);

    void ExchangeHealth(int requestCount);
    void AttackCandidateDefender(int previousActionID, int landID);
    void RetryAttackCandidateDefender(int retryCount, int previousActionID, bool buyGuide);
    void ItemHited(int landItemID, int itemID, int defenderID);
    void CollectPathElixirBarrel(int barrelIndex);
    void CollectEntranceFromDeadBody(int userLandItemID);
    void CollectDeadBodyTutorial();
    void AttackSinlePlayLevel(int landID);
    /// An empty `packedAttack` is left out.
    void FinishAttack(bool reachedBank, const std::string& packedAttack = {});
    void AttackSuccessfullSinglePlay();
    void AttackerDeath(Vec3 position, int deathByItemID, const std::string& packedAttack);
    void GetReplayData(int notifID);

    void GetShopItems();
    void GetShopOffers();
    void BuyOffer(int offerID);
    void BuyDiscount(int discountID);
    /// Any row of the shop's list, or a league bundle by its `bundle_id`. The reply changes the counters.
    void BuyInAppItem(int shopID);
    void PayGem(int amount, ShopItemType type);
    void CollectCalendar(int userCalendarID, int currentDay);
    void CalendarEnded(int calendarID);
    void BundleHasExpired(int userBundleID);
    void GiveCinemaReward();
    void DoubleTheGold();

    void Debug_IncreaseGold();
    void Debug_IncreaseElixir();
    void Debug_IncreaseGem();
    void Debug_IncreaseCup();
    void Debug_IncreaseExp();
    void Debug_FullKeys();
    void Debug_CompleteTut();
    void Debug_UnlockItem(int itemID);
    void Debug_ChangeItemLevel(int itemID, int level);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnConnection(const link::Params& event);
    void OnConnectionFailed(const link::Params& event);
    void OnConnectionRetry(const link::Params& event);
    void OnConnectionResume(const link::Params& event);
    void OnConnectionLost(const link::Params& event);
    void OnZoneJoined(const link::Params& event);
    void OnZoneLeft(const link::Params& event);
    void OnZoneJoinFailed(const link::Params& event);
    void MessageBoxConnectionLost();
    /// The way on from a reply that its handler could not use.
    void LeaveUnusableReply(std::string_view name);
    /// The way on from a request that the server carried nothing of out, where its handler did not tell the player.
    void LeaveRefusedRequest(std::string_view name, const std::string& why);

    void JoinToSignupZone();
    void JoinToGameZone();
    void IAmAlive();
    void PostponeKeepAlive();
    int StoreRequestedRooms(Room& room);

    void Send(const std::string& extension, const link::Params& params);
    /// Adds the extension's command key.
    void SendCommand(const std::string& extension, const std::string& command, link::Params params);
    /// Adds the player's id as well.
    void SendAsPlayer(const std::string& extension, const std::string& command, link::Params params);

    std::unique_ptr<link::Client> client;
    float pingPongTime = 0;
    bool hasPlayerData = false;
    /// By instance id. Only the name is kept, since the reply may outlive the room.
    std::multimap<int, std::string> RoomRequests;
};

}  // namespace zorvers
