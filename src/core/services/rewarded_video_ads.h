/*
 * Declares a component that takes advert requests and show calls by AdsType and holds at most one
 * ready advert for each placement.
 */
#pragma once

#include "core/services/ads.h"
#include "platform/services/advert_service.h"

namespace zorvers {

/// The broker's adapter for the rewarded-video service.
class RewardedVideoAds : public Component {
public:
    void RequestAd(AdsType type);
    void ShowAds(AdsType type);

protected:
    void OnStart() override;

private:
    void OnAnswer(AdsType type, const AdvertAnswer& answer);
    static void OnFinished(const AdvertReport& report);

    PerPlacement<std::optional<Advert>> readyAds;
};

}  // namespace zorvers
