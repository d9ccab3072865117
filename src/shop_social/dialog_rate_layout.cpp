/*
 * Builds the rating dialog and connects it to DialogRate. The inset panel is itself the slider,
 * and the row of five pictures inside it shows the value.
 */
#include "core/ui/kit/kit.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/settings_layout.h"

namespace zorvers {

using namespace kit;

void BuildRateDialog(Object& pages) {
    const DialogParts frame = Dialog(pages, "DialogRate", "rate_title", {1160, 720}, "gold");
    auto& rate = frame.Add<DialogRate>();
    // Closes without setting Rated, so the question may come again.
    frame.close.onClick.Bind(rate, [](DialogRate& dialog) { dialog._Hide(); });

    Label(frame.body, "rate_message", AlongTop(150, 10, 20), kBody.Sized(40));
    Object& track = Panel(frame.body, "Stars", Surface::Inset, At(anchor::kTop, {0, -180}, {860, 190}));
    Object& row = Row(track, "Row", Fill(10), 16);
    auto& slider = track.Add<StarSlider>();
    slider.wholeNumbers = true;
    // One to five, to match the five pictures and the range that OnUpdate runs through.
    slider.SetRange(1, 5);
    // The stars show the value, so the handle is an empty group of minimal size.
    slider.handle = Group(track, "Handle", Sized(1, 1));
    for (int i = 0; i < 5; ++i) {
        Image& star = Picture(row, "Icons/Star", Sized(150, 150));
        star.Owner().name = fmt::format("Star{}", i + 1);
        // Filled in row order, as StarSlider lights them from index 0 upwards.
        slider.stars[i] = star;
    }
    slider.onTouched.Bind(rate, &DialogRate::OnStarsTouched);
    rate.Stars = slider;

    Label(frame.body, "rate_hint", AlongBottom(60, 150, 20), kNote);
    TextButton(frame.body, "Send", "rate_send", At(anchor::kBottom, {0, 10}, {360, 120}), "green")
        .onClick.Bind(rate, &DialogRate::OnButtonOK);
}

}  // namespace zorvers
