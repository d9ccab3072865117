#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace zorvers {

/// Why a resource was gained or spent.
enum class ResourceType { Attack, Defense, ChestReward, Upgrade, Shop, Buy, Ads, Room, Gift, Signup };

/// Reports what players do. Each event becomes a line of the profile's log; see Outside.
class Analytics : public Component {
public:
    enum AdvertState { kAdvertRequest = 1, kAdvertShow, kAdvertRewardReceived, kAdvertClicked };

    static void DesingEvent(std::string_view id);
    static void DesingEvent(std::string_view id, float value);
    /// `currency` is a member name of PlayerData.
    static void SourceEvent(std::string_view currency, int amount, ResourceType reason, std::string_view itemId);
    static void SinkEvent(std::string_view currency, int amount, ResourceType reason, std::string_view itemId);
    static void NamedEvent(std::string_view name);
    static void AdsEvent(int state, std::string_view agency, std::string_view placement);

    static void LevelUp(int level);
    static void TutorialCompeleted(std::string_view step);
    static void LeagueChange(int newLeague, int oldLeague);

    static void ChangeLeagueDimension(int league);
    static void ChangeLevelDimension(int level);
    static void ChangeABTestDimension(std::string_view group);
    static void SetUserID();

protected:
    void OnStart() override;
};

}  // namespace zorvers
