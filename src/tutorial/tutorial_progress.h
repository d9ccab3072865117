#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;
class Slider;
class Text;

/// How far the player has come through the lessons, beside the castle's buttons. Made from "Tutorial/Progress".
class TutorialProgress : public Component {
public:
    Ref<Slider> Progress;
    Ref<LocalizeText> NextStepText;
    Ref<Text> PassedText;
    int stepCount = 6;

    void Init(int currentStep, const std::string& nextStepTitle);
};

}  // namespace zorvers
