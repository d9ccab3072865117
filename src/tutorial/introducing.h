#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Director;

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
    static inline Ref<Introducing> instance;

    Ref<zorvers::Director> Director;

    static IntroducingType GetIntroducingType() { return instance->introducingType; }
    void Show(IntroducingType type);

private:
    IntroducingType introducingType{};
};

}  // namespace zorvers
