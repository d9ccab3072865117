#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

/// While it runs, the models that perspective cameras see fade into a colour with their distance ahead.
/// Of several, the one enabled last counts.
class Fog : public Component {
public:
    /// The alpha is how thick it gets at `end`.
    Color color = Rgb(0xbfe6fb);
    float start = 35, end = 160;

    static const Fog* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorvers
