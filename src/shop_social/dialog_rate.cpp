/*
 * Asks for a rating from one to five stars and sends it to the service. Until the first touch the
 * slider runs up and down by itself; from then on it keeps the player's value. OnButtonOK takes
 * that value, opens the store page for five stars and sets the Rated preference, which stops Show
 * from asking again.
 */
#include "shop_social/dialog_rate.h"

#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/ui/dialog_message.h"
#include "core/ui/modal.h"
#include "net/service.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"

namespace zorvers {

// The event goes out before the base handles the press, so the dialog has stopped running the
// stars by the time the finger's value counts.
void StarSlider::OnPointerDown(const PointerEvent& event) {
    onTouched();
    Slider::OnPointerDown(event);
}

// Redrawn from the value on each late update, so the stars follow both the finger and the
// automatic run: a value of 3 lights indices 0 to 2.
void StarSlider::OnLateUpdate() {
    const int lit = RoundToInt(Value());
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->sprite = Sprite::Load(i < lit ? "Icons/Star" : "Icons/StarEmpty");
}

void DialogRate::Show() {
    // Whoever has rated once is not asked again, whichever screen asks.
    if (!instance || Preferences::GetInt("Rated") == 1) return;
    // Nobody asked for it, so it never opens over another dialog: it waits for the screen to be free.
    modal::OpenWhenFree(*instance, [] {
        // Tested again, because the wait may be long: meanwhile the dialog may have gone, been
        // answered or been opened by another request.
        if (!instance || Preferences::GetInt("Rated") == 1 || modal::IsOpen(*instance)) return;
        instance->ShowProcess();
        instance->SetSibling();
    });
}

void DialogRate::Hide() {
    if (instance) instance->_Hide();
}

void DialogRate::SetSibling() { Owner().MoveToLast(); }

void DialogRate::OnUpdate() {
    if (BackPressed()) return _Hide();
    if (!touched) {
        // PingPong runs from 0 to 4 and back, and the added 1 makes that 1 to 5 stars. When time ×
        // 7 is 5.6, it gives 2.4, so 3.4 is rounded to 3 stars.
        Stars->SetValue(static_cast<float>(RoundToInt(PingPong(Time::Now() * 7, 4) + 1)));
    } else if (Stars->Value() <= 1) {
        Stars->SetValue(1);
    }
}

// Joins the store's prefix from the settings with the app's identifier.
std::string DialogRate::ReviewPage() {
    const std::string app = Settings::Get("bundle_identifier");
    switch (BuildSettings::GetBuildStore()) {
        case Stores::GooglePlaySorrimet:
        case Stores::GooglePlayFenwald: return Settings::Get("store_page_prefix") + app;
        case Stores::CafeBazaar: return Settings::Get("bazaar_page_prefix") + app;
        case Stores::Myket: return Settings::Get("myket_comment_prefix") + app;
        default: return {};
    }
}

void DialogRate::OnButtonOK() {
    // A second press while the dialog closes would send the rating twice.
    if (IsClosing()) return;
    AudioManager::PlaySoundSingle("Click");
    // Before a touch the value is only the automatic run, not an answer.
    if (!touched) return DialogMessage::Show("please_rate", "ok", "rate");
    const int stars = RoundToInt(Stars->Value());
    if (stars != 5) {
        DialogMessage::Show("rate_response", "ok", "congrates");
    } else if (const std::string page = ReviewPage(); !page.empty()) {
        Device::OpenUrl(page);
    }
    // Sent for any number of stars, whether or not a store page was opened.
    Service::Instance->Rate(stars);
    Preferences::SetInt("Rated", 1);
    _Hide();
}

}  // namespace zorvers
