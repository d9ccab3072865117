#include "shop_social/global_chat.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void GlobalChat::Show() {}
void GlobalChat::Hide() {}
void GlobalChat::SetConnectionIndicator(bool) {}
void GlobalChat::HideConnectionIndicator() {}
void GlobalChat::KickedFromChat() {}
void GlobalChat::SaveStickers(const std::vector<userStickerClass>&) {}
void GlobalChat::Init(int) {}
void GlobalChat::DeactiveChat() {}
void GlobalChat::CheckNewMessages() {}
void GlobalChat::SetOnlineCount(int) {}
void GlobalChat::OnNewMessageRecieved(const messageClass&) {}
void GlobalChat::OnMessageSentSuccessfully() {}
void GlobalChat::OnMessageRefused() {}
void GlobalChat::OnReportResultRecieved() {}
void GlobalChat::OnBuyStickerRecieved(bool) {}

}  // namespace zorvers
