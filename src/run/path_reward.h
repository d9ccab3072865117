#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// An elixir barrel on the path of an attacked land, on the root of the template "Prefabs/UI/PathReward".
class PathReward : public Component {
public:
    void Init(int index, int amount, bool showAmount);
    void Collect();
};

}  // namespace zorvers
