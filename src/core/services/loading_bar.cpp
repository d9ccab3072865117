/*
 * Turns finished start-up steps into the progress of a bar. Each FillMore adds an equal share; the
 * last one passes to FillAll, which shows 100 and starts the wait before "Castle" is loaded.
 */
#include "core/services/loading_bar.h"

#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/localize_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace zorvers {
namespace {

constexpr int kFull = 100;
constexpr float kFullSeconds = 2;

}  // namespace

void LoadingBar::OnCreate() {
    Instance = this;
    myGroup = Owner().GetOrAdd<CanvasGroup>();
    // The extra 1 leaves a share for FillAll. With a start of 20 and 4 milestones a share is 80 /
    // 5 = 16.
    fillAmountPerMileStone =
        CeilToInt(static_cast<float>(kFull - SliderStartValue) / static_cast<float>(LoadMileStoneCount + 1));
    fillAmount = SliderStartValue;
    LoadingVisual.Init(IncType::Percent, 0, kFull, SliderStartValue);
    LoadingVisual.AddUISlider(FillBar);
    LoadingVisual.AddUIText(ProgressText);
    if (Database::instance->Initialized) FillMore();
    AudioManager::PlaySoundSingle("GameLunch");
}

void LoadingBar::FillMore() {
    if (loaded) return;
    fillAmount += fillAmountPerMileStone;
    LoadingVisual.ChangeTo(fillAmount);
    // With shares of 16 the bar goes 36, 52, 68, 84, and 84 reaches 100 - 16, so the fourth call
    // fills it.
    if (fillAmount >= kFull - fillAmountPerMileStone) FillAll();
}

void LoadingBar::FillAll() {
    if (std::exchange(loaded, true)) return;
    fillAmount = kFull;
    LoadingVisual.ChangeTo(fillAmount);
    StartRoutine(Complete());
}

Routine LoadingBar::Complete() {
    co_await Seconds(kFullSeconds);
    Loading::LoadScene("Castle");
}

void LoadingBar::Hide() { myGroup->alpha = 0; }
void LoadingBar::Show() { myGroup->alpha = 1; }

}  // namespace zorvers
