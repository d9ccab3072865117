/*
 * Holds the client's copy of the player and passes changes on to the HUD, the castle, the run, the
 * shop and the analytics. Init stores the identity and the collections, while UpdateData replaces
 * the balances and progress and redraws what depends on them. Experience is kept as a total, from
 * which GainExp derives the level and the limits of the XP and elixir counters. The counters are
 * static, the level and league live in the preferences, and the rest belongs to the one instance,
 * which must exist before the static accessors that read it are called.
 */
#include "core/data/user_data.h"

#include <algorithm>

#include "platform/scene/time.h"

#include "castle/cup_road_map.h"
#include "castle/levelup.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/services/analytics.h"
#include "core/services/localization_manager.h"
#include "net/service.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "rewards/dialog_unlock.h"
#include "rules/formulas.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

// The limits of experience and elixir hold only until the level is known.
Convertor UserData::XP{IncType::VALUEwithMAX, 0, 1000, 0};
Convertor UserData::Cups{IncType::VALUE, 0, rules::kMaxCups, 0};
Convertor UserData::Gold{IncType::VALUE, 0, rules::kMaxGold, 0};
Convertor UserData::Gem{IncType::VALUE, 0, rules::kMaxGems, 0};
Convertor UserData::Elixir{IncType::VALUE, 0, 100000, 0};

namespace {

// Must follow the counters: statics of one source file are initialized in order, and this one
// takes all five.
const ResetAtLaunch statics{UserData::XP, UserData::Cups, UserData::Gold, UserData::Gem, UserData::Elixir};

constexpr std::string_view kLevelKey = "PlayerLevel", kLeagueKey = "PlayerLeague";

/// Some lessons only work with a known health, whatever the server has booked.
int HealthToShow(int health) {
    // Outside the tutorial the server's health is shown as it came.
    if (!TutorialManager::instance) return health;
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::IntroducingUpgradeCard:
        case TutorialStates::ThirdAttack: return Database::GetPlayerHealth(UserData::Level());
        // The full health of the level before: a player at level 5 gets that of level 4. The lower
        // bound of 1 also covers level 1 and the -1 of an unknown level.
        case TutorialStates::RetryThirdAttack: return Database::GetPlayerHealth(std::max(UserData::Level() - 1, 1));
        default: return health;
    }
}

// The castle and run displays are left alone in edit mode, but the unlock dialog and the HUD's
// level text follow in every mode. Each target may be absent, so each is checked.
void ShowXpProgress(int xp, int level, int need) {
    if (Database::PlayerMode != PlayerMode::Edit) {
        if (Witch::instance) Witch::instance->SetXpProgress(xp, level, need);
        if (ZorvCenter::Instance) ZorvCenter::Instance->SetXpProgress(xp, level, need);
        if (ElixirToHealth::Instance)
            ElixirToHealth::Instance->SetMaxHealthProgress(Database::GetPlayerHealth(level), level);
    }
    if (DialogUnlock::instance) DialogUnlock::SetXpProgress(xp, level, need);
    if (UIManager::instance) UIManager::instance->txtLevel->SetText(std::to_string(level));
}

}  // namespace

void UserData::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

// Without a HUD nothing is attached and the counters run unseen. XP and Elixir have a slider as
// well as a text.
void UserData::OnStart() {
    const Ref<UIManager> hud = UIManager::instance;
    if (!hud) return;
    XP.AddUIText(hud->GetText("XP"));
    XP.AddUISlider(UIManager::GetXPSlider());
    Cups.AddUIText(hud->GetText("Cups"));
    Gold.AddUIText(hud->GetText("Gold"));
    Gem.AddUIText(hud->GetText("Gem"));
    Elixir.AddUIText(hud->GetText("Elixir"));
    Elixir.AddUISlider(UIManager::GetElixirSlider());
}

void UserData::OnUpdate() {
    // The counters are not components, so they advance only through this call.
    for (Convertor* counter : {&XP, &Cups, &Gold, &Gem, &Elixir}) counter->Update();
}

void UserData::Init(int id, std::string name, int avatar, std::vector<int> landIds, std::vector<itemUnlockClass> cards,
                    std::vector<userHeroClass> heroes, std::vector<notificationClass> defenses,
                    std::map<int, userSingleLevelClass> singleLevels, int room, std::string group) {
    userID = id;
    roomID = room;
    PlayerName = std::move(name);
    LandIDs = std::move(landIds);
    // Stores the token only while the preferences hold none and the service reports something
    // other than "-1".
    if (Service::Instance && !Preferences::Has("NotifToken") && Service::NotificationToken() != "-1")
        Service::Instance->StoreNotificationID();
    // An avatar outside the heroes, such as -1, leaves Character as it was, because the cast would
    // otherwise make a value that names no hero.
    if (avatar >= 0 && avatar < static_cast<int>(Hero::Count)) Character = static_cast<Hero>(avatar);
    unlockedItems = std::move(cards);
    unlockedHeroes = std::move(heroes);
    newDefenses = std::move(defenses);
    newDefensesAnnounced = false;
    newDefensesSince = Time::UtcMillis();
    singleLevelsStatus = std::move(singleLevels);
    testGroup = std::move(group);

    // "None" is also the default of testGroup and stands for no group, so it is not reported.
    if (testGroup != "None") Analytics::ChangeABTestDimension(testGroup);
    if (LocalizationManager::instance) LocalizationManager::instance->CheckForLanguageChanges();
    Analytics::SetUserID();
}

// The order matters: roadIndex must be set before the cup progress is worked out, and GainExp must
// store the level before elixir and health are shown.
void UserData::UpdateData(int cups, int gold, int gems, int keys, int xp, int elixir, int health, int highest, int road,
                          int singleLevel, std::string_view statsJson, int piggy, int shareCode) {
    UserStats = userStatsClass::FromJson(statsJson);
    highestCup = highest;
    currentSingleLevel = singleLevel;
    roadIndex = road;
    if (OverlayButtons::Instance && roadIndex < Database::instance->RoadMapParameters.ShopRoomIndex)
        OverlayButtons::ShopButtons(false);

    // The cups of the last attack are still to fly into the counter.
    const int cupsToShow = Attack::instance ? std::max(Attack::instance->GainedCups, 0) : 0;
    // With 130 cups of which the attack gained 30, the counter shows 100 for now. A loss counts as
    // 0 here, so it shows at once.
    Cups.ChangeTo(cups - cupsToShow);
    // If the attack set a new record, the road bar also starts from before it: a highest of 130
    // with 130 cups and 30 gained gives 100. With a highest of 200 the bar stays at 200.
    CalculateCupProgress(cupsToShow > 0 && highestCup <= cups ? cups - cupsToShow : highestCup);
    // The league goes by the full count, including the cups still to fly.
    CheckLeague(cups);

    Gold.ChangeTo(gold);
    Gem.ChangeTo(gems);
    SetKey(keys);
    // The server sends the whole total and GainExp adds to xpTotal, so without this reset every
    // update would count the experience again. Passing false keeps the level-up screen away.
    xpTotal = 0;
    GainExp(xp, false);
    landCode = shareCode;
    gemsInPiggy = piggy;
    // Only now is the capacity that of the new level.
    Elixir.ChangeTo(elixir);
    if (ElixirToHealth::Instance)
        ElixirToHealth::Instance->SetHealthProgress(HealthToShow(health), Database::GetPlayerHealth(Level()));
}

// Shows the stretch between the previous reward and the next one. With rewards at 100 and 250 cups
// and a roadIndex of 1, it runs from 100 to 250; the first stretch starts at 0.
void UserData::CalculateCupProgress(int cups) {
    const std::vector<cupRoadItemClass>& road = Database::instance->cupRoadItems;
    if (road.empty() || !UIManager::instance) return;
    const int next = Clamp(roadIndex, 0, static_cast<int>(road.size()) - 1);
    const int start = next > 0 ? road[next - 1].cupsRequired : 0, finish = road[next].cupsRequired;
    // Once every reward is collected, roadIndex equals the size of the road and the clamp falls
    // back to the last reward. The two then differ, so that reward is not offered again.
    UIManager::instance->SetCupProgress(next == roadIndex && finish <= cups, start, finish, road[next].type);
}

void UserData::CheckLeague(int cups) {
    // The last known league is stored on the device, so a change is noticed even after a restart.
    // The dimension is set on each call, the event sent only on a change.
    const int newLeague = Database::GetActiveLeague(cups), oldLeague = Preferences::GetInt(kLeagueKey);
    Analytics::ChangeLeagueDimension(newLeague);
    if (newLeague == oldLeague) return;
    Analytics::LeagueChange(newLeague, oldLeague);
    Preferences::SetInt(kLeagueKey, newLeague);
}

void UserData::GainExp(int exp, bool showLevelup) {
    xpTotal += exp;
    const int level = Database::GetLevel(xpTotal);
    // If a level begins at a total of 500, a total of 620 shows as 120 earned.
    const int need = Database::GetLevelExp(level), earned = xpTotal - Database::GetLevelExpTotal(level);
    // The limit goes first so that the new amount is measured against the right level.
    XP.MaxSet(need);
    XP.ChangeTo(earned);
    ShowXpProgress(earned, level, need);
    // Has to run before SetLevel, which overwrites the level compared here. A level of -1 means
    // that none was stored yet, so there is nothing to celebrate.
    if (showLevelup && Level() != -1 && Level() < level) {
        Analytics::LevelUp(level);
        Levelup::Show(level);
    }
    SetLevel(level);
    Elixir.MaxSet(Database::GetPlayerElixir(level));
    Analytics::ChangeLevelDimension(level);
}

void UserData::CupRoadRewardCollected() {
    // Incremented before use: collecting with an index of 4 reports 5, and the progress below
    // already aims at the following reward.
    Analytics::DesingEvent(fmt::format("CupRoad:Clicked:{}", ++roadIndex));
    Preferences::SetInt("RoadReward", 0);
    CalculateCupProgress(highestCup);
    if (CupRoadMap::instance) CupRoadMap::instance->ReloadMap();
}

void UserData::GainCards(const std::vector<itemUnlockClass>& cards) {
    for (const itemUnlockClass& card : cards) {
        // An owned card gains copies and keeps its level; an unknown one is added as it came. A
        // card listed twice is added once and then topped up.
        if (itemUnlockClass* owned = GetItemUnlockInfo(card.item_id))
            owned->cards += card.cards;
        else
            unlockedItems.push_back(card);
    }
}

void UserData::SaveSingleLevelResult(int number, userSingleLevelClass result) {
    singleLevelsStatus[number] = std::move(result);
}

void UserData::UpgradeItem(int itemId, int remainingCards) {
    for (itemUnlockClass& card : unlockedItems) {
        // Replaces the whole record, with the count of cards left supplied by the caller. An id
        // that is not owned changes nothing.
        if (card.item_id == itemId) card = {itemId, card.level + 1, remainingCards};
    }
}

void UserData::SetItemLevel(int itemId, int level) {
    for (itemUnlockClass& card : unlockedItems) {
        // Leaves the card with a count of 1, whatever it held before.
        if (card.item_id == itemId) card = {itemId, level, 1};
    }
}

void UserData::HandHoldingsToShop() {
    // Without a shop the holdings simply stay here for a later call.
    if (!Shop::instance) return;
    // The shop may change the holdings while it looks at them.
    for (const userBundleClass& bundle : std::vector{heldBundles})
        Shop::instance->OnShopActiveBundleRecieved(bundle, false);
    if (const auto calendar = heldCalendar) Shop::instance->OnHasActiveCalendar(*calendar);
}

int UserData::Level() { return Preferences::GetInt(kLevelKey, -1); }
void UserData::SetLevel(int level) { Preferences::SetInt(kLevelKey, level); }

void UserData::SetKey(int count) {
    // A count below zero, from a damaged account or a server out of step, holds no key.
    instance->key = std::max(count, 0);
    if (UIManager::instance) UIManager::instance->SetKeys(instance->key);
}

itemUnlockClass* UserData::GetItemUnlockInfo(int itemId) {
    const auto found = std::ranges::find(instance->unlockedItems, itemId, &itemUnlockClass::item_id);
    return found == instance->unlockedItems.end() ? nullptr : &*found;
}

bool UserData::CanUpgrade(int itemId) {
    const itemUnlockClass* card = GetItemUnlockInfo(itemId);
    // A card at level 3 looks up the step to level 4. An unowned card or a missing step ends as
    // null and so as false; a count equal to the requirement is enough.
    const auto* next =
        card ? Database::GetItemUpgrade(Database::GetItem(itemId).rarity_type, card->level + 1) : nullptr;
    return next && card->cards >= next->upgrade_count;
}

bool UserData::HeroIsUnlocked(int heroId) {
    // Heroes up to and including Girl need no unlocking, so they are not looked up in the list.
    return heroId <= static_cast<int>(Hero::Girl) ||
           std::ranges::count(instance->unlockedHeroes, heroId, &userHeroClass::hero_id) > 0;
}

bool UserData::CanGetPiggyGem() {
    // The piggy bank takes gems only while it is below capacity and the road has reached the shop.
    return instance->gemsInPiggy < Attack::piggyCapacity &&
           instance->roadIndex >= Database::instance->RoadMapParameters.ShopRoomIndex;
}

const userSingleLevelClass* UserData::GetSingleLevelStatus(int number) {
    const auto found = instance->singleLevelsStatus.find(number);
    return found == instance->singleLevelsStatus.end() ? nullptr : &found->second;
}

void itemsClass::PriceInfoCheck(Ref<Text> price) const {
    if (!price || build_type == PayType::None) return;
    // Compares with the counter's target, not the number still moving on the screen. Every pay
    // type other than Gem and None is paid in gold, and holding exactly the price stays white.
    const int held = build_type == PayType::Gem ? UserData::GetPlayerGem() : UserData::GetPlayerGold();
    price->color = held < build_price ? Rgb(0xff0000) : kWhite;
}

}  // namespace zorvers
