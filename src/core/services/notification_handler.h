#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;
struct PushMessage;

/// The toast: a banner that drops in from the top edge with a push message or a short notice of the game's own.
class NotificationHandler : public Component {
public:
    /// Builds the banner as the last child of `canvas`, which must fill the screen and stay active.
    static NotificationHandler& Build(Object& canvas);

    void Toast(std::string_view key);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StartMessaging(std::string_view status);
    static void OnToken(const std::string& token);
    void OnMessage(const PushMessage& message);
    void Recieved();
    Routine ShowAndHide();
    void Slide(float ratio);

    Ref<LocalizeText> txtMessage;
    Vec2 restingPlace;
    /// 0 above the screen, 1 at rest.
    float shown = 0;
    RoutineId showing = 0;
};

}  // namespace zorvers
