#pragma once

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Presents a single-player level before its attack.
class SinglePlayUI : public Component {
public:
    void Init(int level, const attackData& land);
};

}  // namespace zorvers
