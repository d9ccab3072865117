#pragma once

#include <vector>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

/// The chat of all players.
class GlobalChat : public Component {
public:
    static inline Ref<GlobalChat> instance;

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
};

}  // namespace zorvers
