#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/event.h"

namespace zorvers {

struct Advert {
    std::string id, zone;
};

enum class AdvertOutcome { Available, NoAdvert, Error, NoNetwork, Expiring };

struct AdvertAnswer {
    AdvertOutcome outcome;
    /// Its id is empty unless it is available.
    Advert advert;
    std::string error;
};

struct AdvertOptions {
    bool backDisabled = false, immersive = false, askFirst = false, lockLandscape = false;
};

struct AdvertReport {
    Advert advert;
    bool completed = false, rewarded = false;
};

/// Rewarded videos. With no advertiser to ask, the "video" is a card that the game builds under kCardTemplate.
/// Every answer and report comes from the pump.
class AdvertService {
public:
    static constexpr std::string_view kCardTemplate = "Utilities/Advert Card";

    static inline Event<const AdvertReport&> finished;
    /// How requests are answered. Tests change it to try the failures.
    static inline AdvertOutcome outcome = AdvertOutcome::Available;

    static void Initialize(const std::string& appKey, int bandwidthPercent, bool automaticPermissions);
    static void Request(Ref<Entity> owner, const std::string& zone, bool downloadAhead,
                        std::function<void(const AdvertAnswer&)> done);
    static void Show(const Advert& advert, const AdvertOptions& options);

    /// The options of the advert on screen, if there is one.
    static std::optional<AdvertOptions> Showing();
    /// The card calls this when it closes.
    static void Finish(bool watchedToTheEnd);
};

}  // namespace zorvers
