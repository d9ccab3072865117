/*
 * Defines the enumerations that the tables, lookups and messages share. NameOf and EnumNamed turn
 * members into text and back, so renaming one also changes keys and picture paths built from its
 * name. Many begin with None at -1, which leaves 0 for the first real member and lets the number
 * serve as an index.
 */
#pragma once

#include "core/data/enum_names.h"

// The names and numbers of these members are part of the protocol and of stored files.
namespace zorvers {

enum class PlayerMode { Edit, Validation, View, Attack, RevengeView, SinglePlayView, SinglePlayAttack, Replay };
enum class PlayerData { Gold, Gem, XP, Cup, Card, Piggy, Key, Elixir, Health };
enum class PayType { None = -1, Gold, Gem };
// Count stays last, so that its number, 4, equals the number of heroes before it.
enum class Hero { None = -1, Boy, Girl, Goblin, Grandma, Count };
/// `Local` is Persian.
enum class Language { English, Local, Arabic };

enum class ItemRarity { none = -1, rarity1, rarity2, rarity3, rarity4 };
enum class ItemKind { None = -1, Platform, Lethal, Enemy, Decorative, Prize, DeadBody };
enum class ItemType { None = -1, Platform, OnPlatform, UnderPlatform, OnAir, Max };
enum class ItemAttackType { None = -1, Blade, Fiery, Chemical };

enum class ChestType {
    None = -1,
    Chest1,
    Chest2,
    Chest3,
    Chest4,
    Single,
    ChestShop1,
    ChestShop2,
    ChestShop3,
    ChestShop4,
    ChestStar,
    ChestDead,
    ChestDaily
};
enum class RoomKind { None = -1, Main, Witch, Player, Chest, Bank, Clown, ElixirMine, Cinema, Shop };
// The order matches kRoadRewardIcons. A member added at the end gets no sprite from GetRoadIcon
// until that list grows too.
enum class RoadMapItemType {
    None = -1,
    Gem,
    Gold,
    Item,
    Chest,
    Character,
    Room,
    league,
    Quests,
    GlobalChat,
    Season,
    Training
};

enum class ShopItemType { None = -1, LeagueBundle, Discount, Daily, Chest, Piggy, Calendar, Gem, Gold, Elixir, Card };
enum class ShopOfferKind { None = -1, DailyFree, DailyCard };
enum class ShopDiscountType { None = -1, Chest, ItemUnlock, Hero };
// None is 0 here, not -1, so a zero-initialized value means no type.
enum class BundleType { None, league_bundle };

enum class LandStatus { Invalid, Valid, UnderView, UnderAttack };
enum class ViewSource { None, MatchMake, Revenge, ShareCode, Leaderboard, Single };
enum class NotificationType { Attack, Defense, Private, Public };
enum class ChatType { Message, Sticker, LandCode };
enum class BoardType { Overall, League };

}  // namespace zorvers
