/*
 * Requests rewarded videos, keeps the latest one of each type and pays the reward after it was
 * watched. An answer to RequestAd either stores the advert or clears it, and tells Ads which state
 * the type is in. ShowAds plays what is stored, and the result comes back separately through
 * OnFinished.
 */
#include "core/services/rewarded_video_ads.h"

#include "castle/cinema.h"
#include "platform/base/log.h"
#include "platform/services/settings.h"

namespace zorvers {
namespace {

constexpr int kBandwidthPercent = 70;

std::string ZoneOf(AdsType type) { return type == AdsType::Cinema ? Settings::Get("advert_cinema_zone") : ""; }

std::string Describe(const AdvertAnswer& answer) {
    switch (answer.outcome) {
        case AdvertOutcome::Available: return "Action: onAdAvailable";
        case AdvertOutcome::NoAdvert: return "No Ad Available";
        case AdvertOutcome::NoNetwork: return "No Network: " + answer.advert.zone;
        case AdvertOutcome::Expiring: return "Expiring";
        default: return answer.error;
    }
}

}  // namespace

void RewardedVideoAds::OnStart() {
    AdvertService::Initialize(Settings::Get("advert_app_key"), kBandwidthPercent, true);
    // One listener serves all adverts, so OnFinished has to tell them apart by zone.
    AdvertService::finished.Add(this, OnFinished);
}

void RewardedVideoAds::RequestAd(AdsType type) {
    AdvertService::Request(this, ZoneOf(type), true,
                           [this, type](const AdvertAnswer& answer) { OnAnswer(type, answer); });
}

void RewardedVideoAds::OnAnswer(AdsType type, const AdvertAnswer& answer) {
    Log::Info("{}", Describe(answer));
    if (answer.outcome != AdvertOutcome::Available) {
        // The former advert is dropped too, so ShowAds does nothing until a new request succeeds.
        readyAds[type].reset();
        Ads::SetAdsState(type, AdsAgancy::None);
        return;
    }
    // The player may have left the castle since the request.
    if (type == AdsType::Cinema && Cinema::instance) Cinema::VideoInit();
    // Stored before the state changes, so that an advert is in place once Ads hears of it.
    readyAds[type] = answer.advert;
    Ads::SetAdsState(type, AdsAgancy::VideoAgency);
}

void RewardedVideoAds::ShowAds(AdsType type) {
    if (readyAds[type]) AdvertService::Show(*readyAds[type], {.backDisabled = true, .lockLandscape = true});
}

void RewardedVideoAds::OnFinished(const AdvertReport& report) {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    Log::Info("onFinished, adId:{}, zoneId:{}, completed:{}, rewarded:{}", report.advert.id, report.advert.zone,
              flag(report.completed), flag(report.rewarded));
    // Both flags are required: an advert that was broken off, or one that carries no reward, pays
    // nothing.
    if (report.completed && report.rewarded && report.advert.zone == ZoneOf(AdsType::Cinema))
        Ads::RewardAds(AdsAgancy::VideoAgency, AdsType::Cinema);
}

}  // namespace zorvers
