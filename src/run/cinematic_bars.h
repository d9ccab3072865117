#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

class CanvasGroup;

/// Lies on the black bars of the run's cinematics and fades the HUD parts that sit in the top bar's band as the bar
/// slides over them, and back as it leaves; they come back in full once the bars go away.
class CinematicBarsCover : public Component {
public:
    Ref<Object> topBar;
    float barHeight = 0;

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetShown(float alpha);
};

}  // namespace zorvers
