/*
 * Connects the reward dialogs to the castle, shop, tutorial and overlay, and makes the models and
 * captions they show. The castle, the shop, the tutorial and the vignette's manager are reached
 * through instance pointers that are tested first, so a dialog can make the same calls in either
 * scene.
 */
#include "rewards/surroundings.h"

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/style.h"
#include "core/ui/modal.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// Builds chest templates on request from the last part of their path. Names that match no chest
// type, and None itself, are refused by returning false.
const TemplateFamily chests{"Prefabs/Room/Chest/", [](Object& object, std::string_view name) {
                                if (EnumNamed(name, ChestType::None) == ChestType::None) return false;
                                LoadModelInto(object, fmt::format("Chests/{}", name));
                                return true;
                            }};

}  // namespace

// Pair it with UncoverCastle and pass the same component to both. The room selection is dropped
// for good: uncovering does not bring it back.
void surroundings::CoverCastle(const Component& by) {
    if (Castle::instance) {
        Castle::instance->RoomUnselect();
        Castle::instance->HideRoomDisplays();
    }
    modal::Open(by, Covers::Castle);
    UIManager::HideOverlay(by);
}

// Undoes the covering in reverse order: the overlay returns first, then the modal is closed.
void surroundings::UncoverCastle(const Component& by) {
    UIManager::ShowOverlay(by);
    if (UIManager::instance) UIManager::instance->ShowVignette();
    modal::Close(by);
}

void surroundings::SendForGems() {
    if (Shop::instance)
        Shop::Show(ShopItemGroup::Gem);
    else
        DialogMessage::Toast("no_gem");
}

void surroundings::NotifyWitch() {
    // Stored even when no castle is present to light the room, so the notice is not lost with the
    // scene.
    Preferences::SetInt("NotifyWitch", 1);
    if (Castle::instance) Castle::instance->HightlightRoom(RoomKind::Witch);
}

bool surroundings::TutorialIn(std::initializer_list<TutorialStates> stages) {
    // The instance is tested first, so without a tutorial the answer is false, as it is for an
    // empty list.
    return TutorialManager::instance && std::ranges::count(stages, TutorialManager::CurrentTutorialState) > 0;
}

bool surroundings::TutorialAt(TutorialStates stage, int step) {
    return TutorialManager::instance && TutorialManager::CheckStateAndStep(stage, step);
}

void surroundings::Introduce(IntroducingType type) {
    if (const Ref<Object> canvas = Instantiate("Utilities/Introducing Canvas")) canvas->Get<Introducing>()->Show(type);
}

bool ShowPrice(Text& text, const std::string& written, int price, int funds) {
    text.SetText(written);
    // Exact funds are enough: 100 against a price of 100 stays white, 99 turns red.
    text.color = funds >= price ? kWhite : kit::kRed;
    return funds >= price;
}

std::string LevelCaption(int level) {
    return fmt::format("{} {}", LocalizationManager::GetLocalizedValue("level"), level);
}

Object& AddTrapPreview(Object& parent, const itemsClass& item, int variant) {
    // Must come before the instantiation and last until the loop below has removed everything but
    // the mesh renderers, so that no behaviour gets to start.
    const BuildScope beforeAnyComponentIsCreated;
    Object& preview = parent.AddChild("Preview");
    Instantiate(fmt::format("Prefabs/Item/{}/{}/{}", NameOf(item.kind), item.name, variant), preview);
    for (const Ref<Component>& component : preview.GetAllInChildren<Component>()) {
        if (!dynamic_cast<MeshRenderer*>(component.Get())) component->DestroyComponent();
    }
    // Applied to the whole tree once it is complete, so the meshes are on the same layer as the
    // parent.
    preview.SetLayerOfTree(parent.layer);
    return preview;
}

Object& AddChestModel(Object& parent, ChestType type) {
    // The type must be a real chest: the family above refuses None, and the result is dereferenced
    // at once.
    Object& chest = *Instantiate(fmt::format("Prefabs/Room/Chest/{}", NameOf(type)), parent);
    chest.SetLocalEuler({0, 210, 0});
    chest.SetLocalScale(125);
    return chest;
}

}  // namespace zorvers
