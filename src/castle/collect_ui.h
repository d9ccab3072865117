#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class CanvasGroup;
class LocalizeText;

/// A pooled number on an overlay canvas that rises from a point of the world and fades.
class CollectUI : public Component {
public:
    Ref<CanvasGroup> groupRoot;
    Ref<LocalizeText> ProductedAmount;
    Vec3 speed{0, 3, 0};
    float life = 1;

    void Init(Vec3 target, Vec3 startOffset);

private:
    void OnUpdate() override;
    void Advance(float seconds);

    Vec3 targetPosition{0}, offset{0};
    float age = 0;
};

}  // namespace zorvers
