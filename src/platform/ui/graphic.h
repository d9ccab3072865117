#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Brush;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether a touch stops here, however transparent it is.
    bool takesPointer = true;
    /// In a world canvas: shows even behind the scenery.
    bool alwaysOnTop = false;

    virtual void Paint(Brush& brush) = 0;
    /// The size that FitToContent gives it.
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;
};

}  // namespace zorvers
