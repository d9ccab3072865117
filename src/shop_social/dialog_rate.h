#pragma once

#include <array>

#include "core/ui/dialog_base.h"
#include "platform/scene/object.h"
#include "platform/ui/slider.h"

namespace zorvers {

/// A slider of stars that tells when a finger first touches it.
class StarSlider : public Slider {
public:
    Event<> onTouched;
    /// The stars, lit up to the value.
    std::array<Ref<Image>, 5> stars;

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
};

/// Asks the player to rate the game.
class DialogRate : public DialogBase {
public:
    static inline Ref<DialogRate> instance;

    Ref<StarSlider> Stars;
    /// The stars run by themselves until then.
    bool touched = false;

    static void Show();
    static void Hide();
    /// Where five stars send the player in this build; empty where there is none.
    static std::string ReviewPage();

    void SetSibling();
    void OnStarsTouched() { touched = true; }
    void OnButtonOK();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Owner().SetActive(false); }
    void OnUpdate() override;
};

}  // namespace zorvers
