#pragma once

#include "core/data/convertor.h"
#include "platform/scene/component.h"

namespace zorvers {

class CanvasGroup;
class LocalizeText;

/// The start-up bar: it advances at each milestone, and leads on to the castle after the last.
class LoadingBar : public Component {
public:
    static inline Ref<LoadingBar> Instance;

    Ref<Slider> FillBar;
    int SliderStartValue = 20;
    Ref<LocalizeText> ProgressText;
    Convertor LoadingVisual;
    int LoadMileStoneCount = 4;

    void FillMore();
    void FillAll();
    void Hide();
    void Show();
    /// Keeps the castle from loading once the bar is full: it has nothing to show after a lost connection.
    void Stop() { StopAllRoutines(); }

private:
    void OnCreate() override;
    void OnUpdate() override { LoadingVisual.Update(); }
    Routine Complete();

    Ref<CanvasGroup> myGroup;
    int fillAmount = 0, fillAmountPerMileStone = 0;
    bool loaded = false;
};

}  // namespace zorvers
