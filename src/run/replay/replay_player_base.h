#pragma once

#include "platform/scene/object.h"
#include "run/replay/frame.h"

namespace zorvers {

class CharacterHandler;

/// What a puppet's animator was told last.
enum class ReplayPlayerState { Idle, Movement, Jump, Chain, Landing, Wall, Hit };

/// A hero without physics or input that acts out the frames handed to it.
class ReplayPlayerBase : public Component {
public:
    Ref<CharacterHandler> character;

    void SetCharacter(Ref<CharacterHandler> model) { character = model; }
    void Init(const Frame& first);
    /// Ends the entrance.
    void StartWork();
    void ProcessReplay(const Frame& frame);

protected:
    virtual void ChildUpdate() {}

    bool initialized = false;
    float startTime = 0;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ShowState(const Frame& before);

    ReplayPlayerState replayPlayerState = ReplayPlayerState::Idle;
    /// All the frames played so far, merged.
    Frame lastFrame;
    Vec3 playerTargetPosition{0}, playerDirection{1, 0, 0};
    float verticalSpeed = 0;
};

}  // namespace zorvers
