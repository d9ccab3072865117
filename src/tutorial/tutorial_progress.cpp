/*
 * Fills the lesson panel from the step reached: with the default six steps, step 2 sets the slider
 * to 2 of 6 and the text to "2/6".
 */
#include "tutorial/tutorial_progress.h"

#include <fmt/format.h>

#include "core/ui/localize_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zorvers {

void TutorialProgress::Init(int currentStep, const std::string& nextStepTitle) {
    Progress->SetMax(static_cast<float>(stepCount));
    Progress->SetValue(static_cast<float>(currentStep));
    PassedText->SetText(fmt::format("{}/{}", currentStep, stepCount));
    NextStepText->SetTranslateText(nextStepTitle);
    Owner().MoveToFirst();
}

}  // namespace zorvers
