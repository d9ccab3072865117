#pragma once

#include "platform/scene/component.h"

namespace zorvers {

enum class IntroducingType {
    RoadmapCup,
    League,
    DefenseEditorButton,
    LandInfoButton,
    DefenseDesign,
    DefenseSuccess,
    DialogFail
};

/// Introduces one feature. Made from the template "Utilities/Introducing Canvas".
class Introducing : public Component {
public:
    void Show(IntroducingType type);
};

}  // namespace zorvers
