#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The portcullis at the start of every land, which drops behind the hero.
class CastleGate : public Component {
public:
    static inline Ref<CastleGate> instance;

    Ref<Collider> MainCollider;

    void Init();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace zorvers
