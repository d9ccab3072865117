/*
 * Answers advert requests from local state and shows one advert at a time as a card built from a
 * template. Request posts its answer through Outside, Show fills `screening` and builds the card,
 * and Finish empties `screening` and posts the report to `finished`.
 */
#include "platform/services/advert_service.h"

#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "platform/services/outside.h"

namespace zorvers {
namespace {

struct Screening {
    Advert advert;
    AdvertOptions options;
};

bool initialized = false;
int advertsServed = 0;
std::optional<Screening> screening;
const ResetAtLaunch statics{initialized, advertsServed, screening, AdvertService::outcome};

AdvertAnswer Answer(const std::string& zone) {
    const Advert none{.zone = zone};
    if (!initialized) return {AdvertOutcome::Error, none, "The advert service has no app key"};
    if (zone.empty()) return {AdvertOutcome::Error, none, "No zone was named"};
    if (AdvertService::outcome != AdvertOutcome::Available) return {AdvertService::outcome, none, "No advert was sent"};
    // The count rises only for an advert that is granted, so the ids run local-1, local-2 and so
    // on.
    return {AdvertOutcome::Available, {fmt::format("local-{}", ++advertsServed), zone}};
}

}  // namespace

void AdvertService::Initialize(const std::string& appKey, int bandwidthPercent, bool automaticPermissions) {
    initialized = !appKey.empty();
    Outside::Note(OutsideService::Adverts,
                  fmt::format("start bandwidth={}% automaticPermissions={}", bandwidthPercent, automaticPermissions));
}

void AdvertService::Request(Ref<Entity> owner, const std::string& zone, bool downloadAhead,
                            std::function<void(const AdvertAnswer&)> done) {
    Outside::Note(OutsideService::Adverts, fmt::format("request {} downloadAhead={}", zone, downloadAhead));
    // Answer runs inside the posted call, so an Initialize or a changed `outcome` between the
    // request and the pump still counts.
    Outside::Post(owner, [zone, done = std::move(done)] { done(Answer(zone)); });
}

void AdvertService::Show(const Advert& advert, const AdvertOptions& options) {
    if (screening) return;
    Outside::Note(OutsideService::Adverts, "show " + advert.id);
    // Set before the card is built, so that Finish has an advert to report if the template cannot
    // be made.
    screening = {advert, options};
    if (!Instantiate(kCardTemplate)) Finish(false);
}

std::optional<AdvertOptions> AdvertService::Showing() {
    return screening ? std::optional{screening->options} : std::nullopt;
}

void AdvertService::Finish(bool watchedToTheEnd) {
    if (!screening) return;
    // The report takes its own copy of the advert, since `screening` is emptied before the posted
    // call runs.
    Outside::Post([report = AdvertReport{screening->advert, watchedToTheEnd, watchedToTheEnd}] { finished(report); });
    screening.reset();
}

}  // namespace zorvers
