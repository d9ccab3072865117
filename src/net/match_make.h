#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Starts the search for an opponent when the matchmaking scene opens.
class MatchMake : public Component {
private:
    void OnStart() override;
};

}  // namespace zorvers
