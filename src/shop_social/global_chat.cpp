/*
 * Runs the chat panel: sending texts, stickers and land codes, listing what arrives, and sliding
 * the panel in and out. A send freezes the controls, and the service's answer, accepted or
 * refused, frees them again. The panel lives across scenes, so its rows, its count of new messages
 * and its kicked state outlast a scene change. Messages are taken in while the panel is closed
 * too, and closing it marks them as seen.
 */
#include "shop_social/global_chat.h"

#include <nlohmann/json.hpp>

#include "castle/castle.h"
#include "castle/hud.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_base.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "shop_social/message_item.h"

namespace zorvers {

namespace {

constexpr float kSlideSeconds = 0.3f, kBackdropAlpha = 0.5f;

// The icon is named without its folder: "Cross" loads "Icons/Cross". An empty name gives a message
// with no picture.
void Warn(std::string_view key, std::string_view title, std::string_view icon = "Cross") {
    DialogMessage::Show(key, "ok", title, icon.empty() ? Sprite{} : Sprite::Load(std::string{"Icons/"} += icon));
}

}  // namespace

void GlobalChat::Show() {
    if (instance) instance->_Show();
}

void GlobalChat::Hide() {
    if (instance) instance->_Hide();
}

// Switching the indicator off here also closes the panel; HideConnectionIndicator leaves the panel
// as it is.
void GlobalChat::SetConnectionIndicator(bool shown) {
    if (!instance) return;
    instance->ConnectingIndicator->SetActive(shown);
    if (!shown) Hide();
}

void GlobalChat::HideConnectionIndicator() {
    if (instance) instance->ConnectingIndicator->SetActive(false);
}

// The flag stays set for as long as this object lives, and _Show then answers with a warning
// instead of opening.
void GlobalChat::KickedFromChat() {
    if (!instance) return;
    instance->kicked = true;
    if (instance->isOpen) Hide();
}

void GlobalChat::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
    // Clears whatever rows the panel was built with, before OnStart adds the rules.
    ChatPanel->DestroyChildren();
    reportsLeft = reportsAvailable;
    kicked = false;
}

void GlobalChat::OnStart() {
    MakeRulesRow();
    // A change of language reloads the start-up scene, which does not build the panel again.
    Scenes::loaded.Add(this, [this](const std::string&) {
        if (LocalizationManager::GetCurrentLanguage() != rulesLanguage) MakeRulesRow();
        for (const Ref<MessageItem>& row : messageList)
            if (row) row->FollowTheLanguage();
    });
    // Only the toggle of the first pack stays visible.
    for (std::size_t i = 1; i < StickerToggles.size(); ++i) StickerToggles[i]->Owner().SetActive(false);
    Owner().SetActive(false);
}

// Replaces the rules row and puts it on top. It is not in messageList, so it does not count
// towards maxMessages and is never dropped as the oldest row.
void GlobalChat::MakeRulesRow() {
    if (rulesRow) rulesRow->Destroy();
    rulesRow = Instantiate(RuleMessageObject, ChatPanel);
    rulesRow->MoveToFirst();
    rulesRow->Get<MessageItem>()->Init();
    // Remembered so that a scene loaded in the same language does not build the row again.
    rulesLanguage = LocalizationManager::GetCurrentLanguage();
}

void GlobalChat::OnUpdate() {
    if (!isOpen || !modal::BackPressed(*this)) return;
    // The Back key closes what was opened last.
    if (StickersContent->Active())
        HideStickers();
    else if (ShareContent->Active())
        HideShareContent();
    else
        _Hide();
}

void GlobalChat::Init(int roomCapacity) {
    TxtRoomCapacity->SetTheText("/" + std::to_string(roomCapacity));
    chatIsActive = true;
    // A login starts afresh, whatever was left waiting before it.
    UnfreezChat();
}

void GlobalChat::DeactiveChat() {
    chatIsActive = false;
    UnfreezChat();
}

void GlobalChat::CheckNewMessages() {
    if (chatIsActive && OverlayButtons::Instance) OverlayButtons::Instance->GotChatMessages(newMessageCount);
}

void GlobalChat::SetOnlineCount(int count) { TxtOnlinesCount->SetTheText(std::to_string(count)); }

// A land code has one template for everybody. The other types pick theirs by the number of the
// type, from the player's own set or the others', so both sets must follow the order of ChatType.
Ref<Object> GlobalChat::MakeRow(const messageClass& message) const {
    if (message.type == ChatType::LandCode) return Instantiate(LandMessageObject, ChatPanel);
    const bool mine = message.name == UserData::GetPlayerName();
    const auto type = static_cast<std::size_t>(message.type);
    return Instantiate(mine ? MyMessageObjects[type] : OtherMessageObjects[type], ChatPanel);
}

// Makes room first, so the list never grows past its limit: once maxMessages rows are there, the
// oldest is destroyed before the new one is made.
void GlobalChat::OnNewMessageRecieved(const messageClass& message) {
    if (std::ssize(messageList) >= maxMessages) {
        // The row may be gone already, yet its entry still has to leave the list.
        if (messageList.front()) messageList.front()->Owner().Destroy();
        messageList.erase(messageList.begin());
    }
    const Ref<Object> row = MakeRow(message);
    auto item = row->Get<MessageItem>();
    item->Init(message);
    messageList.push_back(item);
    // The player's own land code counts as another's here: it does not grow in, and it is heard
    // while the panel is open.
    const bool mine = message.type != ChatType::LandCode && message.name == UserData::GetPlayerName();
    if (mine) Tween::scale(row, 0.2f, Vec3{0}, Vec3{1});
    // Another player's word is heard while the panel is open.
    if (!mine && isOpen) AudioManager::PlaySoundSingle("ChatMessage");
    ++newMessageCount;
    if (Owner().Active()) ScrollToNewest();
}

void GlobalChat::ScrollToNewest() {
    // The short wait lets the new row take its place in the layout first; scrolling at once would
    // stop at the old end.
    CallLater("ScrollToNewest", 0.05f, [this] { chatScroll->SetVerticalPosition(0); });
}

void GlobalChat::OnMessageSentSuccessfully() { UnfreezChat(); }

void GlobalChat::OnMessageRefused() {
    // Unlike UnfreezChat, this keeps the typed text, so the player need not write it again.
    SetInteractable(true);
    // The same text may be tried again.
    sentMessage.clear();
}

void GlobalChat::FreezChat() { SetInteractable(false); }

void GlobalChat::UnfreezChat() {
    SetInteractable(true);
    InputMessage->SetText({});
}

// Locks or frees the field and both buttons together. Freezing also takes the focus away, so that
// typing stops.
void GlobalChat::SetInteractable(bool usable) {
    frozen = !usable;
    BtnSend->interactable = usable;
    BtnShare->interactable = usable;
    InputMessage->interactable = usable;
    if (!usable) InputMessage->Unfocus();
}

// Keeps the last text that was not empty; an empty field leaves originalMessage as it was.
void GlobalChat::Localize(const std::string& typed) {
    if (!typed.empty() && typed != originalMessage) originalMessage = typed;
}

// The text stays in the field while the answer is awaited: success clears it, refusal leaves it.
void GlobalChat::OnSendButtonClicked() {
    if (InputMessage->HasFocus()) InputMessage->Unfocus();
    Localize(InputMessage->GetText());
    if (InputMessage->GetText().empty()) return;
    // Only the last text sent is compared. "hi" followed by "hi" is held back, while "hi", "yo",
    // "hi" goes through.
    if (originalMessage == sentMessage) {
        Warn("repeat_message", "warning");
        InputMessage->SetText({});
        return;
    }
    FreezChat();
    Service::Instance->SendGlobalMessage(originalMessage, ChatType::Message);
    Analytics::DesingEvent("Chat:MessageSent");
    sentMessage = originalMessage;
}

void GlobalChat::OnShareLandCodeClicked() {
    HideShareContent();
    // Codes and stickers each have their own waiting time, counted from the moment of sending and
    // not from the answer.
    if (Time::Now() <= nextSendCodeTime) return Warn("share_limit", "sorry");
    FreezChat();
    // The code travels as text and the level as a number, as in {"code":"123","level":7}. The
    // ordered type keeps the keys in this order.
    const nlohmann::ordered_json payload{{"code", std::to_string(UserData::GetLandCode())},
                                         {"level", UserData::GetPlayerLevel()}};
    Service::Instance->SendGlobalMessage(payload.dump(), ChatType::LandCode);
    Analytics::DesingEvent("Chat:CodeShared");
    nextSendCodeTime = Time::Now() + kShareSeconds;
}

void GlobalChat::OnSendStickerClicked(int index) {
    HideStickers();
    if (Time::Now() <= nextSendStickerTime) return Warn("repeat_message", "sorry");
    FreezChat();
    // Pack 0 unless a later toggle is on: with toggle 2 on and sticker 5 tapped, the payload is
    // {"sticker":2,"index":5}.
    int pack = 0;
    for (std::size_t i = 1; i < StickerToggles.size(); ++i) {
        if (StickerToggles[i]->IsOn()) pack = static_cast<int>(i);
    }
    const nlohmann::ordered_json payload{{"sticker", pack}, {"index", index}};
    Service::Instance->SendGlobalMessage(payload.dump(), ChatType::Sticker);
    Analytics::DesingEvent("Chat:StickerSent");
    nextSendStickerTime = Time::Now() + kStickerSeconds;
}

// Does not lower reportsLeft itself; that happens in OnReportResultRecieved, so a report without
// an answer costs nothing.
void GlobalChat::ReportMessage(int ownerID) {
    if (reportsLeft <= 0) return DialogMessage::Toast("report_chat_limit");
    Service::Instance->ReportGlobalMessage(ownerID);
    Analytics::DesingEvent("Chat:Report");
}

void GlobalChat::OnReportResultRecieved() {
    --reportsLeft;
    DialogMessage::Toast(
        fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("report_chat_res")), reportsLeft));
}

void GlobalChat::_Show() {
    if (kicked) return Warn("kicked", "warning");
    // _Hide leaves a delayed switch-off behind. If the panel is opened again within that time, it
    // has to be cancelled, or the open panel would vanish.
    if (deactivation) deactivation->DestroyComponent();
    // Written as a land code is written everywhere: "Land" and the number, in one word.
    TxtLandCode->SetTheText("Land" + std::to_string(UserData::GetLandCode()));
    Owner().Ui().SetAnchoredPosition({});
    Owner().SetActive(true);
    backdrop->color = Color{0, 0, 0, 0};
    modal::Open(*this, Covers::Castle);
    // A popup may have been left open at the last closing; both are put away without a tween.
    ShareContent->SetActive(false);
    StickersContent->SetActive(false);
    Tween::anchoredPosition(Dialog, kSlideSeconds, {750, 0}, {0, 0}).method = TweenMethod::easeOut;
    Tween::alpha(backdrop->Owner(), kSlideSeconds, 0, kBackdropAlpha).method = TweenMethod::easeOut;
    AudioManager::PlaySoundSingle("SwishOut");
    Analytics::DesingEvent("Chat:Opened");
    isOpen = true;
    // The panel covers the counters on the right but for a sliver beside its title.
    hud::Hide(*this, {.onlyResources = true});
    ScrollToNewest();
}

void GlobalChat::_Hide() {
    // Hide may be called on a closed panel, as SetConnectionIndicator does. Without this test it
    // would close the modal and show the counters a second time.
    if (!isOpen) return;
    // Reset on closing, so messages that came in while the panel was open count as seen.
    newMessageCount = 0;
    if (OverlayButtons::Instance) OverlayButtons::Instance->ChatMessagesSeen();
    Tween::anchoredPosition(Dialog, kSlideSeconds, {850, 0}).method = TweenMethod::easeOut;
    Tween::alpha(backdrop->Owner(), kSlideSeconds, kBackdropAlpha, 0).method = TweenMethod::easeOut;
    deactivation = Tween::enable(Owner(), 0.01f, false);
    // Longer than the slide of 0.3 seconds, so the panel is out of view before it is switched off.
    deactivation->delay = 0.4f;
    modal::Close(*this);
    isOpen = false;
    hud::Show(*this);
}

// Opens or closes either popup. The popup itself is switched on or off, while its background
// scales and fades.
void GlobalChat::Pop(Ref<Object> popup, Ref<Object> background, bool shown) {
    constexpr float kSeconds = 0.2f;
    if (shown) popup->SetActive(true);
    Tween::scale(background, kSeconds, Vec3{shown ? 0.f : 1.f}, Vec3{shown ? 1.f : 0.f}).method =
        TweenMethod::easeOutBack;
    Tween::alpha(background, kSeconds, shown ? 0 : 1, shown ? 1 : 0).method = TweenMethod::easeOut;
    // Waits past the 0.2 seconds of shrinking, so the popup does not disappear halfway.
    if (!shown) Tween::enable(popup, 0.01f, true, false).delay = 0.3f;
    AudioManager::PlaySoundSingle(shown ? "SwishIn" : "SwishOut");
}

void GlobalChat::ShowShareContent() { Pop(ShareContent, ShareBG, true); }

void GlobalChat::HideShareContent() {
    // The test lets callers close a popup without knowing whether it is open; otherwise a closed
    // one would play its closing sound.
    if (ShareContent->Active()) Pop(ShareContent, ShareBG, false);
}

void GlobalChat::ShowStickers() {
    // Made active before the last choice is loaded, so the toggles are set on a live popup; Pop
    // then only adds the motion.
    StickersContent->SetActive(true);
    LoadLastSelectedStickers();
    Pop(StickersContent, StickersBG, true);
}

void GlobalChat::HideStickers() {
    if (StickersContent->Active()) Pop(StickersContent, StickersBG, false);
}

}  // namespace zorvers
