/*
 * Assembles the message box from a standard dialog frame and hands its parts to DialogMessage,
 * which sets the texts, the further buttons and the final height when the box opens.
 */
#include "core/services/notification_handler.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"

namespace zorvers {

void BuildMessageBox() {
    using namespace kit;
    // The title bar is made only 46 - 24 = 22 high, because SetUpShape adds the spacing of 24 to
    // it, which makes 46 in all.
    constexpr float kWidth = 1040, kTitleHeight = 46, kSpacing = 24;
    constexpr Insets kBorder{50, 50, 54, 54};

    Object& screen = Screen("Message Canvas", kMessageOrder);
    const DialogParts frame = Dialog(screen, "DialogMessage", {}, {kWidth, 520}, "blue");
    // The box has rows of its own and closes by its buttons or the Back key, so these two parts of
    // the frame go.
    frame.close.Owner().Destroy();
    frame.body.Destroy();
    Object& panel = frame.panel.Owner();

    auto& box = frame.Add<DialogMessage>();
    box.NotificationHolder = NotificationHandler::Build(screen);
    box.Border = kBorder;
    box.Spacing = kSpacing;
    box.trDialog = panel;
    box.Title = frame.title;
    // The ribbon straddles the frame, so only the part of it that hangs over the parchment counts as the title bar.
    box.trTitlebar = Group(panel, "Titlebar", AlongTop(kTitleHeight - kSpacing));
    frame.title.Owner().Parent()->SetParent(box.trTitlebar, false);

    box.trButtons = Row(panel, "Buttons", AlongBottom(kButtonSize.y, kBorder.bottom, kBorder.left));
    box.Button = TextButton(*box.trButtons, "Button", {}, Sized(kButtonSize), "blue");

    // The message row begins one spacing above the buttons.
    box.trMessages = Row(panel, "Messages", AlongBottom(175, kBorder.bottom + kButtonSize.y + kSpacing, kBorder.left));
    box.Icon = Picture(*box.trMessages, {}, Sized(130, 130));
    box.Message = Paragraph(*box.trMessages, {}, Sized(kWidth - 150, 175));
}

}  // namespace zorvers
