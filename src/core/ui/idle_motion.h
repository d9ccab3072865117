#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

/// Keeps a decoration of the UI moving, in real time, about the place where the layout put it.
class IdleMotion : public Component {
public:
    struct Settings {
        /// The radii of the ellipse that it travels.
        Vec2 sway;
        float period = 3;
        /// In degrees a second.
        float spin = 0;
        /// How much it grows and shrinks.
        float pulse = 0;
    };

    explicit IdleMotion(Settings settings) : settings(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    Settings settings;
    Vec2 home;
};

}  // namespace zorvers
