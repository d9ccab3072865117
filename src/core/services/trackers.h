#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Starts the attribution service, by creating the template for the title under which this build's store sells.
class Trackers : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zorvers
