#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {

/// A headless engine with an empty scene and a stepped clock. Any logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    ~EngineTest() override {
        engine.reset();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    void Frames(int count = 1) {
        while (count-- > 0) engine->Frame(kFrame);
    }
    void Play(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

    std::optional<Engine> engine{std::in_place};
};

}  // namespace zorvers
