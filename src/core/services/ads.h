#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

class RewardedVideoAds;

/// The places where an advert can be watched.
enum class AdsType { Cinema, Count };

enum class AdsAgancy { None, VideoAgency };

/// One value for each placement.
template <class T>
struct PerPlacement {
    T& operator[](AdsType type) { return values.at(static_cast<std::size_t>(type)); }

    std::array<T, static_cast<std::size_t>(AdsType::Count)> values{};
};

/// The advert broker: it asks the server's agencies in turn, shows what they offer and hands out the reward.
class Ads : public Component {
public:
    static inline Ref<Ads> instance;

    /// `priorities` is the JSON text of the login reply.
    static void SetPriorities(std::string_view priorities, int cinemaInterval, int cinemaMaxGem);

    /// True when an advert is ready; otherwise it asks for one.
    static bool RequestAds(AdsType type);
    static void SetAdsState(AdsType type, AdsAgancy agancy);
    static void ShowAds(AdsType type);
    static void RewardAds(AdsAgancy agancy, AdsType type);
    static void ClickedAds(AdsAgancy agancy, AdsType type);

    static bool IsAdReady(AdsType type);
    static bool IsAdActive(AdsType type);
    static int GetCinemaInterval();
    static int GetCinemaMaxGem();
    /// Whole seconds until the time stored in "NextCinema". 0 when that has passed, is missing or is unreadable.
    static int SecondsUntilNextCinema();

protected:
    void OnCreate() override;

private:
    void Init(std::string_view priorities, int interval, int maxGem);
    void RequestAds(AdsAgancy agancy, AdsType type);
    void _ShowAds(AdsType type);
    void NextAgancy();

    Ref<RewardedVideoAds> videoAdapter;
    std::vector<AdsAgancy> Priorities;
    std::size_t agancyIndex = 0;
    PerPlacement<AdsAgancy> readyAds;
    PerPlacement<bool> activeAds;
    int cinemaInterval = 0;
    int cinemaMaxGem = 0;
};

}  // namespace zorvers
