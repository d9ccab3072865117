#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/ui/dialog_base.h"
#include "platform/render/sprite.h"

namespace zorvers {

class Button;
class LocalizeText;
class NotificationHandler;

/// The one message box of a scene.
class DialogMessage : public DialogBase {
public:
    /// Gets the index of the pressed button, or -1 for the Back key.
    using Callback = std::function<void(int)>;

    static inline Ref<DialogMessage> instance;

    Ref<NotificationHandler> NotificationHolder;
    Ref<LocalizeText> Title;
    Ref<Image> Icon;
    /// Its height is fitted to its text.
    Ref<LocalizeText> Message;
    /// The first button and the model of the others. Its object has an Image and a child "Text".
    Ref<zorvers::Button> Button;
    Ref<Object> trDialog, trTitlebar, trMessages, trButtons;
    Insets Border;
    float Spacing = 0;

    /// `message` and `title` are keys; `buttons` and `buttonColors` are lists such as "yes,no" and "green,red".
    static void Show(std::string_view message, std::string_view buttons, std::string_view title = {},
                     const Sprite& spr = {}, Callback onFinished = {}, std::string_view buttonColors = {});
    /// A notice with the single button "ok" and no callback. It waits for the box that is open now, so that two notices
    /// that arrive together are both read.
    static void ShowAfter(std::string_view message, std::string_view title = {}, Sprite spr = {});
    static void Hide();
    /// Closes without the callback, and drops the waiting notices.
    static void ForceClose();
    /// From the frame after the opening until the closing starts.
    static bool IsShow();
    static void Toast(std::string_view key);

    void Close();

    int UpdateOrder() const override { return 2 * kUpdateOrder; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetUpButtons(std::string_view keys, std::string_view colors);
    void SetUpContent(std::string_view message, std::string_view title, const Sprite& picture);
    void SetUpShape();

    bool Initialized = false, InHiding = false;
    int result = -1;
    int openings = 0;
    Callback onFinish;
    struct WaitingNotice {
        std::string message, title;
        Sprite picture;
    };
    std::deque<WaitingNotice> waiting;
};

/// Gives the scene its message box, on a canvas above the curtain.
void BuildMessageBox();

}  // namespace zorvers
