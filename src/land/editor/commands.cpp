/*
 * Fills the buttons of a command bar and moves them and the bar. The two structs look up the parts
 * of an object built from the command templates and write the item's data into them. Commands owns
 * the list of buttons: ButtonReposition lays out what has been added to it, and Reset destroys it.
 * The position of a button in the list matters, since DisableUpgradeButton takes the second and
 * CommandButton the third.
 */
#include "land/editor/commands.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/localization_manager.h"
#include "core/ui/kit/style.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "land/item.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace zorvers {

CommandButton::CommandButton(Object& object, const Sprite& icon)
    : go(object), Background(object.Get<Image>()), Icon(object.Find("Icon")->Get<Image>()) {
    Icon->sprite = icon;
}

CommandButton::CommandButton(Object& object, const Sprite& icon, std::string_view titleKey)
    : CommandButton(object, icon) {
    Title = object.Find("Title")->Get<LocalizeText>();
    Title->SetTranslateText(titleKey);
}

CommandButton::CommandButton(Object& object, const Sprite& icon, std::string_view titleKey, int price)
    : CommandButton(object, icon, titleKey) {
    Object& group = *object.Find("PriceGroup");
    group.SetActive(price >= 1);
    if (price < 1) {
        // Without a price below it, the title takes the middle of the button.
        Title->alignment = anchor::kCenter;
        return;
    }
    Price = group.Child(0).Get<Text>();
    Price->SetText(GroupedNumber(price));
    if (UserData::GetPlayerGold() < price) Price->color = kit::kRed;
}

CommandSlider::CommandSlider(Slider& slider, const Item& item)
    : Progress(slider), ProgressStatus(slider.Owner().GetInChildren<Text>()) {
    // An item without an unlock card counts as level 1.
    const itemUnlockClass* card = UserData::GetItemUnlockInfo(item.itemId);
    const int capacity = Database::GetItem(item.itemId).GetItemCapacity(card ? card->level : 1);
    slider.SetMax(static_cast<float>(capacity));
    slider.SetValue(static_cast<float>(item.itemElixir));
    ProgressStatus->SetText(fmt::format("{}/{}", item.itemElixir, capacity));
}

void Commands::Reset() {
    // The list is emptied before the buttons go, so it never holds destroyed ones.
    for (const Ref<Object>& button : std::exchange(Buttons, {})) {
        if (button) button->Destroy();
    }
}

void Commands::ButtonReposition() {
    const int count = static_cast<int>(Buttons.size());
    // The row runs in reading order: the way back comes first, on the right when the language reads from there. The
    // steps between the buttons are alike from both ends, so the row turns about its middle.
    const float side = LocalizationManager::RightToLeft ? -1.f : 1.f;
    // Three buttons land at -185, 0 and 185, four at -315, -130, 130 and 315. Reading from the
    // right negates these.
    float x = static_cast<float>(2 - count) * 130;
    for (int i = 0; i < count; ++i) {
        x -= i == 0 ? 55.f : i == count - 1 ? 75.f : 0.f;
        Object& button = *Buttons[i];
        button.name = fmt::format("Command{}", i);
        const float across = side * x;
        // Put at the start point at once, because the tween of a later button waits: the third one
        // for 0.3 seconds.
        button.Ui().SetAnchoredPosition({across, -190});
        Tween::anchoredPosition(button, kSlideSeconds, {across, -190}, {across, -35}).delay =
            static_cast<float>(i) * 0.15f;
        x += i == 0 ? 185.f : 260.f;
    }
}

void Commands::_Hide() {
    // Hiding a bar that is already hidden does nothing, so the slide doesn't play again.
    if (std::exchange(Visible, false)) Slide({0, 0}, kHiddenPosition);
}

void Commands::Slide(Vec2 start, Vec2 end) {
    // Two slides at once would both set the position.
    StopRoutine(slide);
    slide = StartRoutine(TweenMov(myTrans, start, end, kSlideSeconds, 0));
}

Routine Commands::TweenMov(Ref<Object> target, Vec2 start, Vec2 end, float time, float delay) {
    constexpr float kStep = 0.03f;
    if (delay > 0.01f) co_await Seconds(delay);
    // The target can be destroyed during a wait, so it is checked before each step.
    for (float age = 0; age <= time && target; age += kStep) {
        target->Ui().SetAnchoredPosition(Lerp(start, end, age / time));
        co_await Seconds(kStep);
    }
    // The steps seldom hit the end: a slide of 0.2 seconds has its last one at 0.18.
    if (target) target->Ui().SetAnchoredPosition(end);
}

Routine Commands::DisableUpgradeButton() {
    co_await Seconds(0.15f);
    // The buttons can change during the wait, so they are counted after it.
    if (Buttons.size() > 1) Buttons[1]->Get<Button>()->interactable = false;
}

Ref<Button> Commands::CommandButton() const { return Buttons.size() > 2 ? Buttons[2]->Get<Button>() : Ref<Button>{}; }

}  // namespace zorvers
