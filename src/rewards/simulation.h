#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// A developer's tool, in no shipped scene: the keypad's plus opens one chest on the server, its multiply hundreds.
class Simulation : public Component {
public:
    /// The requests that the chains have sent.
    int counter = 0;

private:
    void OnUpdate() override;
    Routine Chain();
};

}  // namespace zorvers
