#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The button of one single-player level.
class SinglePlayLevel : public Component {
public:
    void OnClicked();
};

}  // namespace zorvers
