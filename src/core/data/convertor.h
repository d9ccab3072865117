#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/data/date_time.h"
#include "platform/scene/ref.h"

namespace zorvers {

class Slider;
class Text;

enum class IncType { NONE = -1, VALUE, VALUEwithMAX, TIME, Percent };

/// An animated number. The game reads and sets its target; a bound text and slider show the value that runs toward it.
class Convertor {
public:
    Convertor() = default;
    Convertor(IncType type, double min, double max, double current) { Init(type, min, max, current); }

    /// Rests at `current`, without redrawing.
    void Init(IncType type, double min, double max, double current);
    void AddUIText(Ref<Text> text);
    void AddUISlider(Ref<Slider> slider);
    /// `onArrival` runs whenever the target is reached, as long as `receiver` exists.
    void SetReceiver(Ref<Entity> receiver, std::function<void()> onArrival);

    void ChangeTo(double target);
    void ChangeDelta(double delta) { ChangeTo(fTarget + delta); }
    /// These two may leave the range.
    void ChangeToUnprotected(double target);
    void ChangeDeltaUnprotected(double delta) { ChangeToUnprotected(fTarget + delta); }
    /// Does not clamp the target.
    void MaxSet(double value);
    void TypeSet(IncType type) { eType = type; }

    /// The owner calls this once a frame.
    void Update();
    void UpdateUI();

    double Target() const { return fTarget; }
    double Current() const { return fCurrent; }
    double Min() const { return fMin; }
    double Max() const { return fMax; }
    IncType Type() const { return eType; }
    bool InChange() const { return bInChange; }
    float TargetRatio() const { return static_cast<float>((fTarget - fMin) / (fMax - fMin)); }
    std::string ToString() const;

    /// "01 : 05", "02 : 00 : 00", or a number of days: "3 days".
    static std::string SecToString(int sec);
    static DateTime LongToDateTime(std::int64_t clock) { return DateTime{std::chrono::milliseconds{clock}}; }

private:
    void End();

    bool bInChange = false;
    float fAge = 0, fInc = 1;
    double fTarget = 0, fMin = 0, fMax = 1, fCurrent = 0;
    IncType eType = IncType::VALUEwithMAX;
    Ref<Entity> m_EventTarget;
    std::function<void()> m_EventFunction;
    Ref<Text> UIText;
    Ref<Slider> UISlider;
};

}  // namespace zorvers
