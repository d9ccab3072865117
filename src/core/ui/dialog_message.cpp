/*
 * Drives the message box through static calls that act on `instance`, so apart from IsShow they
 * need a box that has been created. Show fills in the buttons and the content and opens the box,
 * and a following OnUpdate fits its height. A button or the Back key leads to Close, which runs
 * the callback and then leaves a reopened box alone, shows the next waiting notice or hides the
 * box.
 */
#include "core/ui/dialog_message.h"

#include "core/data/database.h"
#include "core/services/notification_handler.h"
#include "core/ui/localize_text.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace zorvers {
namespace {

constexpr float kLowestMessageArea = 175;
/// What the message leaves of the box's width.
constexpr float kMarginWithIcon = 270, kMarginWithoutIcon = 150;

}  // namespace

void DialogMessage::OnCreate() { instance = this; }

void DialogMessage::OnStart() {
    // A box that Show has opened before its first start must stay visible.
    if (openings == 0) Owner().SetActive(false);
}

void DialogMessage::Show(std::string_view message, std::string_view buttons, std::string_view title, const Sprite& spr,
                         Callback onFinished, std::string_view buttonColors) {
    DialogMessage& box = *instance;
    ++box.openings;
    box.onFinish = std::move(onFinished);
    box.SetUpButtons(buttons, buttonColors);
    box.SetUpContent(message, title, spr);
    box.result = -1;
    // Clearing Initialized makes the next OnUpdate fit the shape to the new text.
    box.Initialized = box.InHiding = false;
    box.ShowProcess();
    box.Owner().MoveToLast();
}

void DialogMessage::ShowAfter(std::string_view message, std::string_view title, Sprite spr) {
    DialogMessage& box = *instance;
    // A box that is already closing does not count as open, so the notice takes it over at once.
    if (box.openings > 0 && box.Owner().Active() && !box.InHiding)
        return box.waiting.push_back({std::string{message}, std::string{title}, std::move(spr)});
    Show(message, "ok", title, spr);
}

void DialogMessage::Hide() { instance->Close(); }

void DialogMessage::ForceClose() {
    instance->waiting.clear();
    instance->result = -1;
    // With no callback and no waiting notices left, Close goes straight to _Hide.
    instance->onFinish = {};
    instance->Close();
}

bool DialogMessage::IsShow() { return instance && instance->Initialized; }

void DialogMessage::Toast(std::string_view key) { instance->NotificationHolder->Toast(key); }

void DialogMessage::Close() {
    Initialized = false;
    InHiding = true;
    // If opening 3 is closed and its callback calls Show, the counter reads 4 afterwards, and
    // hiding now would close the new box.
    const int closedOpening = openings;
    // The callback is taken out before it runs, so that one set by a Show inside it is kept.
    if (const Callback callback = std::exchange(onFinish, {})) callback(result);
    // The callback may have opened the box again.
    if (openings != closedOpening) return;
    if (waiting.empty()) return _Hide();
    // The notice is moved out of the queue before it is popped, because Show gets only views of
    // its strings.
    const WaitingNotice next = std::move(waiting.front());
    waiting.pop_front();
    Show(next.message, "ok", next.title, next.picture);
}

void DialogMessage::OnUpdate() {
    if (InHiding) return;
    if (BackPressed()) return Close();
    if (!std::exchange(Initialized, true)) SetUpShape();
}

void DialogMessage::SetUpButtons(std::string_view keys, std::string_view colors) {
    Object& first = Button->Owner();
    // The first button is kept, since it is the model that the others are cloned from.
    for (const Ref<Object>& child : trButtons->Children()) {
        if (child != &first) child->Destroy();
    }
    const std::vector<std::string> labels = Split(keys, ','), colorNames = Split(colors, ',');
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Object& object = i == 0 ? first : first.Clone(first.Parent());
        object.FindDeep("Text")->Get<LocalizeText>()->SetTranslateText(labels[i]);
        // Buttons without a colour of their own turn blue: "yes,no" with "green" gives a green and
        // a blue one.
        object.Get<Image>()->sprite =
            Database::GetButton(!colors.empty() && i < colorNames.size() ? colorNames[i] : "blue");

        const Ref<zorvers::Button> button = object.Get<zorvers::Button>();
        button->interactable = true;
        // The first button is reused by every opening and would otherwise still run its earlier
        // handler.
        button->onClick.Clear();
        button->onClick.Add(this, [this, button, i] {
            // A press that comes during the closing must not change the result or close the box
            // twice.
            if (InHiding) return;
            button->interactable = false;
            result = static_cast<int>(i);
            Close();
        });
    }
}

void DialogMessage::SetUpContent(std::string_view message, std::string_view title, const Sprite& picture) {
    trTitlebar->SetActive(!title.empty());
    Title->SetTranslateText(title);
    Icon->Owner().SetActive(static_cast<bool>(picture));
    Icon->sprite = picture;

    UiRect& area = Message->Owner().Ui();
    // A box 1040 wide leaves the text 770 beside a picture and 890 without one.
    area.SetWidth(trDialog->Ui().Width() - (picture ? kMarginWithIcon : kMarginWithoutIcon));
    area.SetAnchoredPosition({});
    Message->SetTranslateText(message);
}

void DialogMessage::SetUpShape() {
    // The layout has to run first, so that the height read next belongs to the present text.
    LayoutRule::Apply(Message->Owner());
    const float messageHeight = std::max(Message->Owner().Ui().Height(), kLowestMessageArea);
    trMessages->Ui().SetHeight(messageHeight);

    float height = messageHeight + trButtons->Ui().Height() + Spacing + Border.top + Border.bottom;
    // Without a title, neither the bar nor the gap below it takes up height.
    if (!Title->GetText().empty()) height += trTitlebar->Ui().Height() + Spacing;
    trDialog->Ui().SetHeight(height);
}

}  // namespace zorvers
