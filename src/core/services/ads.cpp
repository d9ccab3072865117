/*
 * Requests, shows and rewards adverts, and keeps the time at which the cinema opens again.
 * RequestAds answers true if an advert is ready and otherwise asks the agency whose turn it is;
 * SetAdsState records the outcome, and showing the advert uses it up. The list of agencies and the
 * cinema's limits come through SetPriorities. RewardAds books the cinema reward and stores the
 * next opening in the preferences, where SecondsUntilNextCinema reads it even after a restart.
 */
#include "core/services/ads.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "castle/cinema.h"
#include "core/data/enum_names.h"
#include "core/services/analytics.h"
#include "core/services/rewarded_video_ads.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"

namespace zorvers {
namespace {

constexpr std::string_view kNextCinemaKey = "NextCinema";

// The stored time is UTC in ticks of 100 ns since the year 1, and its top bit says that it was a local time.
constexpr std::int64_t kTicksPerMilli = 10'000;
// 719,162 days of 86,400,000 ms.
constexpr std::int64_t kMillisFromYearOneTo1970 = 62'135'596'800'000;
// The smallest 64-bit number has only its top bit set.
constexpr std::int64_t kLocalTimeBit = std::numeric_limits<std::int64_t>::min();
// Keeps the lower 62 bits, which drops the flag and the bit beneath it.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

std::int64_t Pack(std::int64_t utcMillis) {
    // The multiplication binds before the OR, so the flag goes onto the finished tick count. It is
    // also the sign bit, which makes the stored number negative.
    return (utcMillis + kMillisFromYearOneTo1970) * kTicksPerMilli | kLocalTimeBit;
}

std::int64_t Unpack(std::int64_t packed) { return (packed & kTickBits) / kTicksPerMilli - kMillisFromYearOneTo1970; }

std::string AgencyName(AdsAgancy agancy) {
    return agancy == AdsAgancy::VideoAgency ? Settings::Get("advert_agency_name") : "None";
}

void ReportAdvert(Analytics::AdvertState state, AdsAgancy agancy, AdsType type) {
    Analytics::AdsEvent(state, AgencyName(agancy), NameOf(type));
}

void ReportDesign(std::string_view action, AdsType type) {
    Analytics::DesingEvent(fmt::format("Ads:{}:{}", action, NameOf(type)));
}

// Parsing is told not to throw: broken JSON gives a value without keys and ends in the same empty
// list as a missing "priority".
std::vector<AdsAgancy> ParsePriorities(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto names = json.find("priority");
    if (names == json.end() || !names->is_array()) {
        Log::Info("The advert priorities cannot be read: {}", text);
        return {};
    }
    std::vector<AdsAgancy> agencies;
    // An unknown name stays in the list as None, so the places of the others do not shift.
    for (const auto& name : *names)
        agencies.push_back(name == AgencyName(AdsAgancy::VideoAgency) ? AdsAgancy::VideoAgency : AdsAgancy::None);
    return agencies;
}

}  // namespace

void Ads::OnCreate() {
    Owner().KeepAcrossScenes();
    instance = this;
}

void Ads::SetPriorities(std::string_view priorities, int cinemaInterval, int cinemaMaxGem) {
    if (instance) instance->Init(priorities, cinemaInterval, cinemaMaxGem);
}

void Ads::Init(std::string_view priorities, int interval, int maxGem) {
    cinemaInterval = interval;
    cinemaMaxGem = maxGem;
    activeAds[AdsType::Cinema] = true;
    Priorities = ParsePriorities(priorities);
    // A second call may bring a shorter list: an index of 2 is out of range for two agencies and
    // starts over at 0.
    if (agancyIndex >= Priorities.size()) agancyIndex = 0;
    // Created once, and only if the list names the agency, so a listed VideoAgency has its adapter
    // by the time it is asked.
    if (!videoAdapter && std::ranges::count(Priorities, AdsAgancy::VideoAgency) > 0)
        videoAdapter = Owner().Add<RewardedVideoAds>();
}

// False means not ready yet, even when a request has just been sent.
bool Ads::RequestAds(AdsType type) {
    ReportDesign("Requested", type);
    if (IsAdReady(type)) return true;
    if (instance && !instance->Priorities.empty())
        instance->RequestAds(instance->Priorities[instance->agancyIndex], type);
    return false;
}

void Ads::RequestAds(AdsAgancy agancy, AdsType type) {
    if (agancy == AdsAgancy::VideoAgency) videoAdapter->RequestAd(type);
    ReportAdvert(Analytics::kAdvertRequest, agancy, type);
}

void Ads::SetAdsState(AdsType type, AdsAgancy agancy) {
    instance->readyAds[type] = agancy;
    // None reports that the agency has no advert, so the next request goes to the one after it.
    // With three agencies the turn runs 0, 1, 2, 0.
    if (agancy == AdsAgancy::None) instance->NextAgancy();
}

void Ads::NextAgancy() {
    if (++agancyIndex >= Priorities.size()) agancyIndex = 0;
}

void Ads::ShowAds(AdsType type) {
    if (instance) instance->_ShowAds(type);
}

void Ads::_ShowAds(AdsType type) {
    if (readyAds[type] == AdsAgancy::VideoAgency) videoAdapter->ShowAds(type);
    // Report before the state is cleared below, or the agency would be lost.
    ReportAdvert(Analytics::kAdvertShow, readyAds[type], type);
    ReportDesign("Watched", type);
    readyAds[type] = AdsAgancy::None;
}

void Ads::RewardAds(AdsAgancy agancy, AdsType type) {
    if (type == AdsType::Cinema) {
        const int interval = GetCinemaInterval();
        Service::Instance->GiveCinemaReward();
        // Widened before multiplying, since an int of milliseconds overflows after about 24 days.
        // An interval of 3600 puts the next opening 3,600,000 ms ahead.
        Preferences::SetString(kNextCinemaKey, std::to_string(Pack(Time::UtcMillis() + std::int64_t{interval} * 1000)));
        if (Cinema::instance) Cinema::VideoFinished(interval);
    }
    ReportAdvert(Analytics::kAdvertRewardReceived, agancy, type);
    ReportDesign("Rewarded", type);
}

void Ads::ClickedAds(AdsAgancy agancy, AdsType type) {
    ReportAdvert(Analytics::kAdvertClicked, agancy, type);
    ReportDesign("Clicked", type);
}

bool Ads::IsAdReady(AdsType type) { return instance && instance->readyAds[type] != AdsAgancy::None; }

bool Ads::IsAdActive(AdsType type) { return instance && instance->activeAds[type]; }

int Ads::GetCinemaInterval() { return instance ? instance->cinemaInterval : 0; }

int Ads::GetCinemaMaxGem() { return instance ? instance->cinemaMaxGem : 0; }

int Ads::SecondsUntilNextCinema() {
    const std::string text = Preferences::GetString(kNextCinemaKey);
    std::int64_t packed = 0;
    // With no stored time, or one that is not a number, there is no wait.
    if (std::from_chars(text.data(), text.data() + text.size(), packed).ec != std::errc{}) return 0;
    // Whole seconds, cut off: 1500 ms left gives 1 and 999 ms gives 0. A time already past gives
    // 0, and the upper limit keeps the cast within an int.
    return static_cast<int>(Clamp((Unpack(packed) - Time::UtcMillis()) / 1000, 0, std::numeric_limits<int>::max()));
}

}  // namespace zorvers
