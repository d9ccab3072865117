#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// Shows a random tip in its object's LocalizeText, and another every few seconds.
class TipsManager : public Component {
public:
    float Interval = 3;
    /// The keys run from "tip0".
    int TipCount = 0;

    void OnClickNext() { ChangeTip(); }

private:
    void OnStart() override { ShowRandomTip(); }
    void ShowRandomTip();
    void ChangeTip();
    Routine ChangeLater();
};

}  // namespace zorvers
