#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Button;
class LocalizeText;
class Slider;

/// What a desktop shows in place of a rewarded video: a card with a countdown. Closing it early forfeits the reward.
class AdvertCard : public Component {
public:
    static constexpr float kSeconds = 5;

    Ref<Object> panel, mascot, countdown;
    Ref<Slider> progress;
    Ref<LocalizeText> secondsLeft;
    Ref<Button> collect;

    void Close();

    /// Before anything that reads the keys.
    int UpdateOrder() const override { return -2000; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowProgress();

    float watched = 0;
};

}  // namespace zorvers
