#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zorvers {

class Image;

/// A pooled icon on an overlay canvas that hops aside and then flies to a counter.
class CollectableParticle : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/CollectableParticle";

    Ref<Image> myImg;
    /// The share of its life that the hop takes.
    float firstMoveTimeFactor = 0.2f;

    /// Takes one from the pool under `parent` and starts it.
    static void Launch(Object& parent, Vec3 start, Ref<Object> destination, Sprite sprite, float seconds);
    /// `start` is a point on the screen.
    void Init(Vec3 start, Ref<Object> destination, Sprite sprite, float seconds);

private:
    void OnUpdate() override;
    void Arrive();

    Ref<Object> finalDistination;
    Vec2 from{0}, hopEnd{0};
    float life = 0, age = 0;
};

}  // namespace zorvers
