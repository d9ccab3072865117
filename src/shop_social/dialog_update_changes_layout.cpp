/*
 * Builds the dialog for what is new: a version line, the list of changes, the gift and the button
 * that collects it. It adds no close button, so the way out is OnButtonCollect.
 */
#include "core/services/localization_manager.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/settings_layout.h"

namespace zorvers {

using namespace kit;

void BuildUpdateChangesDialog(Object& pages) {
    Object& root = Group(pages, "DialogUpdateChanges");
    auto& changes = root.Add<DialogUpdateChanges>();
    // Equal to the alpha at which the fade in _Show ends.
    changes.BlackBG = Backdrop(root, 0.85f);

    Object& panel = Panel(root, "Panel", Surface::Frame, Centered({0, -18}, {1500, 900}));
    changes.Dialog = panel;
    Ribbon(panel, "whats_new_title", Around(anchor::kTop, {0, -18}, {820, 124}), "purple");
    Object& body = Group(panel, "Body", Fill({60, 60, 110, 50}));

    Object& version = Row(body, "Version", AlongTop(60), 12);
    // Set to the right, with the number beside it set to the left, so that the two meet in the
    // middle of the row.
    Label(version, "version", Sized(220, 60), kBody.Right());
    changes.TxtVersion = Label(version, {}, Sized(220, 60), kHeading.Sized(40).Left());

    Object& list = Panel(body, "Changes", Surface::Inset, Fill({0, 0, 80, 200}));
    // The side is picked once, while building, from the language in use at that moment.
    const TextStyle listed = LocalizationManager::RightToLeft ? kBody.Right() : kBody.Left();
    Paragraph(list, "whats_new_changes", AlongTop(0, 30, 40), listed);

    Object& gift = Row(body, "Gift", AlongBottom(70, 140), 16);
    Picture(gift, "Icons/Gem", Sized(70, 70))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 5}, .period = 2});
    Label(gift, "whats_new_gift", Sized(900, 70), kBody.Left());
    TextButton(body, "Collect", "whats_new_collect", At(anchor::kBottom, {0, 6}, {420, 120}), "green")
        .onClick.Bind(changes, &DialogUpdateChanges::OnButtonCollect);
}

}  // namespace zorvers
