/*
 * Keeps pooled labels on the screen over points of the world. AddInGameUI records which object a
 * label follows; each update then drops entries whose label is gone or inactive, projects the rest
 * through the main camera and reorders them by distance.
 */
#include "run/ui_in_game.h"

#include "core/ui/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"

namespace zorvers {

void UIInGame::DropFinished() {
    std::erase_if(InGameUIs, [](const InGameUI& entry) { return !entry.trUI || !entry.trUI->Active(); });
}

Ref<Object> UIInGame::AddInGameUI(std::string_view templatePath, Ref<Object> followed, Vec3 offset) {
    // The pool may hand out a label that came back in this very frame.
    DropFinished();
    const Ref<Object> label = Pool::Take(templatePath, Vec3{1000}, {}, InGameUIRoot);
    // A pooled label may still carry the scale of its last use.
    label->SetLocalScale(1);
    InGameUIs.push_back({followed, label, offset, followed->Position() + offset});
    return label;
}

void UIInGame::RemoveInGameUI(Ref<Object> followed) {
    DropFinished();
    const auto found = std::ranges::find(InGameUIs, followed, &InGameUI::trObject);
    if (found == InGameUIs.end()) return;
    // Given back before the erase, after which `found` no longer points to this entry.
    Pool::Give(*found->trUI);
    InGameUIs.erase(found);
}

void UIInGame::OnUpdate() {
    DropFinished();
    if (InGameUIs.empty()) return;
    const Camera& camera = *Camera::Main();
    for (InGameUI& entry : InGameUIs) {
        if (entry.trObject) entry.vWorldPos = entry.trObject->Position() + entry.vOffset;
        entry.trUI->SetPosition({Vec2{camera.WorldToScreen(entry.vWorldPos)}, 0});
        // Negated so that the ascending sort puts far labels first: 20 away gives -20, which comes
        // before -5, and the nearer label gets the higher sibling index.
        entry.depth = -glm::distance(entry.vWorldPos, camera.Owner().Position());
    }
    std::ranges::stable_sort(InGameUIs, {}, &InGameUI::depth);
    for (int index = 0; index < std::ssize(InGameUIs); ++index) InGameUIs[index].trUI->SetSiblingIndex(index);
}

void BuildUIInGame() {
    Object& canvas = kit::Screen("UIInGame", kit::kSceneOrder - 1);
    canvas.Get<Canvas>()->takesPointer = false;
    canvas.Add<UIInGame>().InGameUIRoot = canvas;
}

}  // namespace zorvers
