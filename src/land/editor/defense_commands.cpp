/*
 * Keeps a small bar with the item's name and its controls beside whatever item is selected in the
 * land editor. Each frame OnUpdate compares Defense::selectedItem with Visible and builds or
 * clears the bar, and OnLateUpdate then places it again so that it follows the item and the
 * camera. Show adds the controls first and lays them out afterwards, since the layout and the
 * tutorial's limits both work on the finished Buttons list. A tap ends in a dialog, and a
 * confirmed removal goes on to Defense::ItemDelete.
 */
#include "land/editor/defense_commands.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/small_behaviours.h"
#include "core/ui/tween.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/item.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "rewards/dialog_unlock.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

void DefenseCommands::OnCreate() {
    instance = this;
    Hide();
}

void DefenseCommands::OnUpdate() {
    // Under a modal the bar is neither shown nor hidden; a change of selection is picked up on the
    // first frame after it closes.
    if (Defense::isModalShow) return;
    if (Defense::selectedItem && !Visible) Show(*Defense::selectedItem);
    if (!Defense::selectedItem && Visible) Hide();
}

void DefenseCommands::OnLateUpdate() {
    if (Visible && currentItem) PositionCanvas();
}

void DefenseCommands::Show(Item& item) {
    // PositionCanvas reads currentItem, so this is set before anything is placed.
    currentItem = item;
    Visible = true;
    CommandCanvas->SetActive(true);
    PositionCanvas();
    ItemName->SetTranslateText(item.itemName);
    ItemName->color = item.Rarity == ItemRarity::none ? kWhite : Database::GetRarityColor(item.Rarity).WithAlpha(1);

    // The order of these calls is the order of the controls from top to bottom.
    if (UserData::CanUpgrade(item.itemId)) AddButton("Upgrade", "upgrade", DefenseCommandType::Upgrade);
    if (!DefenseData::LockedEdit()) AddButton("Cross", "remove", DefenseCommandType::Remove);
    if (Database::GetItem(item.itemId).IsTrap() && (DefenseData::LockedEdit() || DefenseData::ValidatedLand()))
        CommandSlider{*AddControl(commandSliderTemplate).GetInChildren<Slider>(), item};
    ButtonReposition();
    if (TutorialManager::instance) RestrictForTutorial();
}

void DefenseCommands::PositionCanvas() const {
    // It keeps its size on the screen at any zoom, and stays clear of the item's arrows and of the window's left edge.
    constexpr float kReferenceHeight = 1080, kHalfWidth = 150;
    const Camera& camera = *Defense::instance->cam;
    const Vec3 item = currentItem->Owner().Position();
    // The visible height at the item's depth, divided by the reference height, gives world units
    // per reference pixel. With a half height of 5.4 that is 10.8 / 1080 = 0.01, and 0.85 of it is
    // 0.0085, so half the bar's width takes 150 * 0.0085 = 1.275 units.
    const float scale = 0.85f * 2 * camera.HalfExtentsAt(camera.WorldToViewport(item).z).y / kReferenceHeight;
    const Vec3 aside{currentItem->TileSize.x / 2 + 1.2f + kHalfWidth * scale, 0, 0};
    // The left side is preferred; the bar moves to the right when its centre would fall within the
    // leftmost 17% of the viewport.
    const float side = camera.WorldToViewport(item - aside).x > 0.17f ? -1 : 1;
    CommandCanvas->SetPosition(item + aside * side + Vec3{0, currentItem->TileSize.y / 2 + 1, -2});
    CommandCanvas->SetLocalScale(scale);
}

Object& DefenseCommands::AddControl(std::string_view templatePath) {
    Object& control = *Instantiate(templatePath, CommandCanvas);
    for (const Ref<Graphic>& graphic : control.GetAllInChildren<Graphic>()) graphic->Owner().GetOrAdd<IgnoreZUI>();
    Buttons.push_back(control);
    return control;
}

void DefenseCommands::AddButton(std::string_view icon, std::string_view key, DefenseCommandType type) {
    Object& object = AddControl(commandButtonTemplate);
    const zorvers::CommandButton button{object, Database::GetIcon(icon), key, 0};
    button.Background->sprite = Database::GetButton(type == DefenseCommandType::Upgrade ? "green" : "red");
    object.Get<Button>()->onClick.Add(this, [this, type] { ButtonClicked(type); });
}

void DefenseCommands::ButtonReposition() {
    const Vec3 tilt{0, 0, -15};
    for (int index = 0; const Ref<Object>& control : Buttons) {
        control->name = fmt::format("Command{}", index);
        control->Ui().SetAnchoredPosition({0, -110 * index});
        control->SetLocalEuler(tilt);
        // The controls swing upright one after another: the first waits 0.1 s, the second 0.2 s.
        // The increment sits here because this is the last use of index in the pass; the position
        // above needs it counted from 0.
        Tween::rotation(control, 0.14f, tilt, Vec3{}).delay = ++index * 0.1f;
    }
}

void DefenseCommands::RestrictForTutorial() {
    const TutorialStates stage = TutorialManager::CurrentTutorialState;
    if (Buttons.empty() || (stage != TutorialStates::DefenseSuccess && stage != TutorialStates::DefenseDesign)) return;
    // Only the first control stays: the upgrade button if the item has one, otherwise the next
    // that was added.
    for (; Buttons.size() > 1; Buttons.pop_back()) Buttons.back()->Destroy();
    if (stage == TutorialStates::DefenseDesign) {
        Buttons[0]->Get<Control>()->interactable = false;
    } else {
        TutorialManager::instance->DestroyHint();
        TutorialManager::instance->InstantiateHelperPointer(CommandCanvas, Vec3{-125, 0, 0}, Euler(0, 0, 90), Vec3{1});
    }
}

void DefenseCommands::Hide() {
    instance->CommandCanvas->SetActive(false);
    instance->Visible = false;
    instance->Reset();
}

void DefenseCommands::ButtonClicked(DefenseCommandType type) {
    AudioManager::PlaySoundSingle("Click");
    // Upgrading is decided before the check of Movable, so an item that can't be moved can still
    // be upgraded.
    if (type == DefenseCommandType::Upgrade) return DialogUnlock::Show(Database::GetItem(currentItem->itemId), true);
    if (!currentItem->Movable) return DialogMessage::Show("not_movable", "ok", "sorry");
    const auto remove = [](int button) {
        // Button 0 is "yes". The answer comes later, so the selection is checked again, and
        // OnceLanded decides whether the server is told of the removal.
        if (button == 0 && Defense::selectedItem) Defense::instance->ItemDelete(Defense::selectedItem->OnceLanded);
    };
    DialogMessage::Show("sure_delete", "yes,no", "warning", {}, remove, "green,red");
}

}  // namespace zorvers
