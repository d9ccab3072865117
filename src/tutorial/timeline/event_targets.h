#pragma once

#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace zorvers {

class LocalizeText;

/// The scene's two events that `SetParent` clips fire.
class SceneEventTimeline : public Component {
public:
    static inline Ref<SceneEventTimeline> instance;

    Event<> Event01, Event02;

    void Event01Invoke() { Event01(); }
    void Event02Invoke() { Event02(); }

private:
    void OnCreate() override { instance = this; }
};

/// An event that a `CallFunction` clip fires by its object's name.
class CallFunction : public Component {
public:
    zorvers::Event<> Event;

    void OnCallFunction() { Event(); }
};

/// Draws the eye to a control by putting a pulsing copy in its place.
class RectTransformDuplicator : public Component {
public:
    static inline Ref<RectTransformDuplicator> instance;

    Ref<Object> mainRectTransform, clone;

    /// The copy lies `offset` away from its anchors along both axes.
    void Duplicator(Object& original, Object& parent, float offset, Vec2 anchorMin, Vec2 anchorMax);
    void DestroyCloneObject();

private:
    void OnCreate() override { instance = this; }
    Routine Pulse(Ref<Object> copy);
};

/// Stands beside the text that `Dialogue` clips write to.
class DialougeManager : public Component {
public:
    static inline Ref<DialougeManager> instance;

    void SetKey(std::string_view key);

private:
    void OnCreate() override;

    Ref<LocalizeText> localizeText;
};

/// Starts the clip player beside it at a random time, so that copies of one loop are out of step.
class AnimationRandomizer : public Component {
    void OnEnable() override;
};

}  // namespace zorvers
