#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

/// A second camera that shows a dragged item beside the finger that covers it.
class MagnifierCamera : public Component {
public:
    static inline const Vec3 ShowScale{6, 3, 1};

    /// The picture on the screen, which its scale shows or hides.
    Ref<Object> MagnifierTexture;

    void Init(Object& item);
    void Stop();

private:
    void OnFixedUpdate() override;
    Vec3 WayToTarget() const;
    void KeepPictureAway(bool anew);

    Ref<Object> target;
    bool pictureLow = false;
};

}  // namespace zorvers
