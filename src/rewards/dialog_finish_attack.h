#pragma once

#include <optional>
#include <string>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The result of an attack.
class DialogFinishAttack : public Component {
public:
    static inline Ref<DialogFinishAttack> instance;
    /// The server's result has arrived.
    static inline bool recieved = false;

    static void Fail();
    static void ReachedBank();
    static void Finish(int cups, int gold, const std::string& chest,
                       const std::optional<chestContentClass>& chestContent, int stars, int currentStars,
                       bool reachedBank, int overallStars, bool friendlyAttack);
    static void OnAttackerDeathRecieved(int lostCups);
};

}  // namespace zorvers
