#pragma once

#include <string_view>

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/engine_test.h"

namespace zorvers {

/// A new object at `position`, built from a model's text.
inline Object& PlaceModel(std::string_view model, Vec3 position) {
    Object& object = Object::Create("Model");
    object.SetPosition(position);
    BuildModel(object, model);
    return object;
}

/// A headless engine with a screen of its own size and one camera looking along the depth from `cameraAt`.
class ViewTest : public EngineTest {
protected:
    ViewTest(Vec2 screen, Vec3 cameraAt) {
        Engine::SetScreenSize(screen);
        camera.Owner().SetPosition(cameraAt);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

}  // namespace zorvers
