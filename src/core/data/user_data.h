#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/convertor.h"
#include "core/data/player_records.h"
#include "core/data/shop_records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// What the client knows about the player between replies. The server owns the true values and sends them again at
/// every entry into the castle.
class UserData : public Component {
public:
    static inline Ref<UserData> instance;
    /// `XP` counts within the current level.
    static Convertor XP, Cups, Gold, Gem, Elixir;

    std::vector<int> LandIDs;
    int SelectedLand = 0;
    int landCode = 0;
    std::optional<userStatsClass> UserStats;
    std::vector<itemUnlockClass> unlockedItems;
    std::vector<userHeroClass> unlockedHeroes;
    /// Defenses that the castle has yet to announce.
    std::vector<notificationClass> newDefenses;
    /// The castle announces them once a login, whichever way its dialog is left.
    bool newDefensesAnnounced = false;
    /// When they came, in the device's milliseconds: their ages count on from there.
    std::int64_t newDefensesSince = 0;
    int userID = -1, roomID = -1;
    std::string PlayerName;
    Hero Character = Hero::Boy;
    int gemsInPiggy = 0;
    std::string testGroup = "None";
    std::map<int, userSingleLevelClass> singleLevelsStatus;
    int currentSingleLevel = 0;
    int highestCup = 0;
    /// The next reward of the cup road, which is also the number collected.
    int roadIndex = 0;
    int xpTotal = 0;
    /// Kept here because they arrive at the login, when there is no shop, and because every castle has a new shop.
    std::vector<userBundleClass> heldBundles;
    std::optional<userCalendarClass> heldCalendar;

    void Init(int id, std::string name, int avatar, std::vector<int> landIds, std::vector<itemUnlockClass> cards,
              std::vector<userHeroClass> heroes, std::vector<notificationClass> defenses,
              std::map<int, userSingleLevelClass> singleLevels, int room, std::string group);
    void UpdateData(int cups, int gold, int gems, int keys, int xp, int elixir, int health, int highest, int road,
                    int singleLevel, std::string_view statsJson, int piggy, int shareCode);
    void GainExp(int exp, bool showLevelup);
    void CheckLeague(int cups);
    void CalculateCupProgress(int cups);
    void CupRoadRewardCollected();
    void GainCards(const std::vector<itemUnlockClass>& cards);
    void UnlockHero(int heroId) { unlockedHeroes.push_back({heroId}); }
    void SaveSingleLevelResult(int number, userSingleLevelClass result);
    void UpgradeItem(int itemId, int remainingCards);
    void SetItemLevel(int itemId, int level);
    /// A new shop calls this when it starts.
    void HandHoldingsToShop();

    /// Survives a restart; -1 on a device that has never seen one.
    static int Level();
    static void SetLevel(int level);
    static int GetPlayerLevel() { return Level(); }
    static int Key() { return instance->key; }
    /// Also shows the count in the HUD.
    static void SetKey(int count);

    static int GetPlayerCups() { return static_cast<int>(Cups.Target()); }
    static int GetPlayerExps() { return static_cast<int>(XP.Target()); }
    static int GetPlayerGold() { return static_cast<int>(Gold.Target()); }
    static int GetPlayerGem() { return static_cast<int>(Gem.Target()); }
    static int GetPlayerElixir() { return static_cast<int>(Elixir.Target()); }
    static int GetUserID() { return instance->userID; }
    static int GetUserRoomID() { return instance->roomID; }
    static const std::string& GetPlayerName() { return instance->PlayerName; }
    static Hero GetHero() { return instance->Character; }
    static const std::string& GetTestGroup() { return instance->testGroup; }
    static int GetLandCode() { return instance->landCode; }
    static int GetGemsInPiggyCount() { return instance->gemsInPiggy; }
    static int GetCurrentSingleLevel() { return instance->currentSingleLevel; }
    static int GetHighestCup() { return instance->highestCup; }
    static int GetRoadIndex() { return instance->roadIndex; }
    static int DebugMenuGetXpTotal() { return instance->xpTotal; }
    static int GetPlayerCurrentLandID() { return instance->LandIDs.at(instance->SelectedLand); }
    static std::vector<notificationClass>& GetNewDefenses() { return instance->newDefenses; }

    static void ClearNewDefenses() { instance->newDefenses.clear(); }
    static void ResetPiggy() { instance->gemsInPiggy = 0; }
    static void SetPlayer(std::string name) { instance->PlayerName = std::move(name); }
    static void SetHero(Hero character) { instance->Character = character; }

    static bool ItemIsUnlocked(int itemId) { return GetItemUnlockInfo(itemId) != nullptr; }
    /// None for a card that is not owned. Keep the id rather than the pointer: gaining a card moves the records.
    static itemUnlockClass* GetItemUnlockInfo(int itemId);
    /// The card is owned, and there are enough of it for its next level.
    static bool CanUpgrade(int itemId);
    static bool HeroIsUnlocked(int heroId);
    static bool CanGetPiggyGem();
    static const userSingleLevelClass* GetSingleLevelStatus(int number);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int key = 0;
};

}  // namespace zorvers
