#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/holders.h"
#include "platform/scene/component.h"

namespace zorvers {

class Button;
class Image;
class InputField;
class LocalizeText;
class MessageItem;
class ScrollView;
class Toggle;
class Tween;

/// The chat of all players. It is made once and outlives every scene, because pushes may come in any of them.
class GlobalChat : public Component {
public:
    static inline Ref<GlobalChat> instance;
    static constexpr int maxMessages = 50;
    static constexpr int reportsAvailable = 3;
    static constexpr float kShareSeconds = 60, kStickerSeconds = 5;

    Ref<Object> Dialog, ConnectingIndicator;
    Ref<Image> backdrop;
    Ref<LocalizeText> TxtOnlinesCount, TxtRoomCapacity, TxtLandCode;
    Ref<Object> ChatPanel;
    Ref<ScrollView> chatScroll;
    /// Indexed by ChatType; the land-code element is unused, since LandMessageObject serves everybody.
    std::array<std::string, 2> MyMessageObjects, OtherMessageObjects;
    std::string LandMessageObject, RuleMessageObject;
    Ref<InputField> InputMessage;
    Ref<Button> BtnSend, BtnShare;
    Ref<Object> ShareContent, StickersContent, ShareBG, StickersBG;
    Ref<ScrollView> StickersScroller;
    std::vector<Ref<Toggle>> StickerToggles;
    std::vector<Ref<Object>> StickerContents;
    std::vector<stickerVisualClass> StickerVisuals;

    static void Show();
    static void Hide();
    /// Hiding the indicator also closes the panel.
    static void SetConnectionIndicator(bool shown);
    static void HideConnectionIndicator();
    static void KickedFromChat();
    static void SaveStickers(const std::vector<userStickerClass>& stickers);

    void Init(int roomCapacity);
    void DeactiveChat();
    void CheckNewMessages();
    void SetOnlineCount(int count);
    void OnNewMessageRecieved(const messageClass& message);
    void OnMessageSentSuccessfully();
    /// Makes the input usable again and keeps what was typed.
    void OnMessageRefused();
    void OnReportResultRecieved();
    /// A pack that the player `alreadyOwned` is unlocked without charge.
    void OnBuyStickerRecieved(bool alreadyOwned);
    void ReportMessage(int ownerID);

    void OnSendButtonClicked();
    void OnShareLandCodeClicked();
    void OnSendStickerClicked(int index);
    void ShowShareContent();
    void HideShareContent();
    void ShowStickers();
    void HideStickers();
    void BuyStickers(int index);
    void OnStickerToggleClicked();
    /// Keeps what was typed, which the field shows shaped.
    void Localize(const std::string& typed);
    void FreezChat();
    void UnfreezChat();

    bool IsOpen() const { return isOpen; }
    const std::vector<Ref<MessageItem>>& Messages() const { return messageList; }
    int ReportsLeft() const { return reportsLeft; }
    bool Frozen() const { return frozen; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void _Show();
    void _Hide();
    void MakeRulesRow();
    void CheckStickersState();
    void LoadLastSelectedStickers();
    void TogglesReposition();
    void ScrollToNewest();
    void Pop(Ref<Object> popup, Ref<Object> background, bool shown);
    Ref<Object> MakeRow(const messageClass& message) const;
    /// The frozen input takes no new text, but a message that sits in it stays where the player can see it.
    void SetInteractable(bool usable);

    bool isOpen = false, chatIsActive = false, kicked = false, frozen = false;
    int newMessageCount = 0;
    std::vector<Ref<MessageItem>> messageList;
    std::string originalMessage, sentMessage;
    float nextSendCodeTime = 0, nextSendStickerTime = 0;
    std::vector<userStickerClass> unlockedStickers;
    int reportsLeft = reportsAvailable;
    int selectedStickerID = 0, requiredGemBuySticker = 0;
    Ref<Tween> deactivation;
    Ref<Object> rulesRow;
    Language rulesLanguage = Language::English;
};

}  // namespace zorvers
