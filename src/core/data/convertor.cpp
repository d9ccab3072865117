/*
 * Runs a number toward its target in growing steps and mirrors it to a text and a slider. ChangeTo
 * sets the target and starts the run, Update moves the value a step per call, and End lands
 * exactly on the target and calls the receiver. Binding a text or slider draws the values held at
 * that moment, so Init comes first.
 */
#include "core/data/convertor.h"

#include "core/data/durations.h"
#include "core/data/number_format.h"
#include "platform/base/math.h"
#include "platform/scene/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zorvers {
namespace {

constexpr float kAgeingRate = 6;
constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

}  // namespace

void Convertor::Init(IncType type, double min, double max, double current) {
    eType = type;
    fMin = min;
    fMax = max;
    fCurrent = fTarget = current;
    bInChange = false;
}

void Convertor::AddUIText(Ref<Text> text) {
    UIText = text;
    if (UIText) UIText->SetText(ToString());
}

void Convertor::AddUISlider(Ref<Slider> slider) {
    UISlider = slider;
    if (!UISlider) return;
    UISlider->SetRange(static_cast<float>(fMin), static_cast<float>(fMax));
    UISlider->SetValue(static_cast<float>(fCurrent));
}

void Convertor::SetReceiver(Ref<Entity> receiver, std::function<void()> onArrival) {
    m_EventTarget = receiver;
    m_EventFunction = std::move(onArrival);
}

// The upper bound is applied last, so fMax wins if the range is ever inverted.
void Convertor::ChangeTo(double target) { ChangeToUnprotected(std::min(std::max(target, fMin), fMax)); }

void Convertor::ChangeToUnprotected(double target) {
    // Only a run that starts from rest resets the speed. A new target during a run keeps the speed
    // already gained, so repeated changes do not slow it.
    if (!std::exchange(bInChange, true)) {
        fAge = 0;
        fInc = 1;
    }
    fTarget = target;
}

void Convertor::MaxSet(double value) {
    fMax = value;
    if (UISlider) UISlider->SetMax(static_cast<float>(fMax));
    UpdateUI();
}

void Convertor::Update() {
    if (!bInChange) return;
    fAge += Time::Delta() * kAgeingRate;
    fInc += std::exp(fAge);
    // Ending once the rest fits in one step prevents overshooting and swinging around the target.
    // A target equal to the current value also ends here, so the receiver still runs.
    if (std::abs(fTarget - fCurrent) <= fInc) return End();
    fCurrent += fCurrent < fTarget ? fInc : -fInc;
    UpdateUI();
}

void Convertor::End() {
    // Cleared before the receiver runs, so that the receiver may call ChangeTo and start a fresh
    // run.
    bInChange = false;
    fCurrent = fTarget;
    UpdateUI();
    if (m_EventTarget) m_EventFunction();
}

void Convertor::UpdateUI() {
    if (UIText) UIText->SetText(ToString());
    if (UISlider) UISlider->SetValue(static_cast<float>(fCurrent));
}

std::string Convertor::ToString() const {
    const int shown = SaturatedInt(std::trunc(fCurrent));
    switch (eType) {
        case IncType::VALUE: return GroupedNumber(shown);
        case IncType::VALUEwithMAX:
            return fmt::format("{} / {}", GroupedNumber(shown), GroupedNumber(SaturatedInt(std::trunc(fMax))));
        case IncType::TIME: return SecToString(shown);
        case IncType::Percent: return GroupedNumber(shown) + "%";
        default: return {};
    }
}

std::string Convertor::SecToString(int sec) {
    if (sec >= kDay) return Counted("day", sec / kDay);
    // For 3725 seconds, 3725 % 3600 = 125 gives 2 minutes, and 3725 % 60 gives 5 seconds: "01 : 02
    // : 05".
    const int minutes = sec % kHour / kMinute, seconds = sec % kMinute;
    if (sec >= kHour) return fmt::format("{:02} : {:02} : {:02}", sec / kHour, minutes, seconds);
    // The remainder keeps the sign of sec, and the width of 3 includes the minus: -5 gives "00 :
    // -05".
    if (seconds < 0) return fmt::format("00 : {:03}", seconds);
    return fmt::format("{:02} : {:02}", std::max(minutes, 0), seconds);
}

}  // namespace zorvers
