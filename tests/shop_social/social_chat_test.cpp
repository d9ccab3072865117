/*
 * Plays the global chat between the game and a second player, a ChatPeer on the same server. What
 * the player types or picks goes through the panel's buttons to the server and is checked in what
 * the peer heard, while what the peer says is checked in the rows of the chat. Other tests hand
 * messages straight to the chat, to try payloads and counts without a sender. The rest covers
 * refusals, reports, kicks, the unread badge and a lost connection, where the chat must neither
 * stay frozen nor appear twice.
 */
#include <gmock/gmock.h>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "playtest/playtest.h"
#include "run/attack.h"
#include "shop_social/global_chat.h"
#include "shop_social/message_item.h"
#include "support/chat_peer.h"
#include "support/journey.h"

namespace zorvers {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Takes the text as the peer received it, so that a sticker or a land code can be compared as the
// JSON that was sent.
std::string Raw(const link::Params& message) { return message.String("message"); }

/// Whether the drawer shows the tab of a pack.
bool TabShown(int pack) { return GlobalChat::instance->StickerToggles[pack]->Owner().ActiveInTree(); }

class Chat : public testing::Test {
protected:
    // Everything that talking must leave alone. A test takes it once before and compares it again
    // after a restart.
    static auto Purse() { return std::tuple{UserData::GetPlayerGold(), UserData::GetPlayerGem(), UserData::Key()}; }
    // Looks the chat up on each call instead of keeping a reference, so it also fits after a
    // restart or a reload.
    static GlobalChat& TheChat() { return *GlobalChat::instance; }
    // Needs at least one message, as the back of an empty list does not exist.
    static MessageItem& Last() { return *TheChat().Messages().back(); }

    void Open() {
        game.Wait(2);
        game.Tap("OverlayButtons/Chat Button");
        game.Until("the open chat", [] { return TheChat().IsOpen(); });
        // Until it has slid in.
        game.Wait(0.5f);
    }
    // For messages that the chat accepts: it returns once the chat is no longer frozen. Tests that
    // expect a refusal type by hand and wait for the notice instead.
    void Send(const std::string& text) {
        game.Tap("InputMessage");
        game.Type(text);
        game.Tap("SendButton");
        game.Until("the sent message", [] { return !TheChat().Frozen(); });
        game.Wait(0.5f);
    }
    /// Waits for the game to show one more row.
    void UntilRows(std::size_t count) {
        // Counts all rows since the start, not new ones, and accepts more than asked for, so
        // messages that arrive together are not missed.
        game.Until(fmt::format("row {}", count), [&] { return TheChat().Messages().size() >= count; });
    }

    Playtest game{{.veteran = true}};
};

TEST_F(Chat, TwoPlayersExchangeTextsStickersAndLandsAndTheCodeOpensTheLand) {
    // The peer joins before anything is said, so that it hears the talk from the first message on.
    ChatPeer peer{game.Server()};
    Open();
    const auto purse = Purse();

    Send("Good luck with your traps!");
    Send("سلام به همه دوستان");
    // What the other player gets is what was typed, not the shaped letters that the field shows.
    EXPECT_THAT(peer.Heard(), ElementsAre(testing::ResultOf(Raw, "Good luck with your traps!"),
                                          testing::ResultOf(Raw, "سلام به همه دوستان")));
    // The player's own messages come back as rows too, marked with the player's id.
    ASSERT_THAT(TheChat().Messages(), SizeIs(2));
    EXPECT_EQ(Last().ownerID, UserData::GetUserID());

    game.Tap("StickersButton");
    game.Tap("Sticker2");
    UntilRows(3);
    // Packs and stickers are both counted from zero, so Sticker2 travels as index 2 of pack 0.
    EXPECT_EQ(Raw(peer.Heard().back()), R"({"sticker":0,"index":2})");
    EXPECT_EQ(Last().StickerPack(), 0);
    EXPECT_EQ(Last().StickerIndex(), 2);

    peer.Say("Message", "<color=#ff0000>I am red</color>");
    peer.Say("Sticker", R"({"sticker":0,"index":5})");
    // The server writes the code itself, whatever the device sent.
    peer.Say("LandCode", R"({"code":"1","level":1})");
    // Three rows of the player's own and three of the peer's make six; the peer's are therefore
    // rows 3 to 5.
    UntilRows(6);
    // A reference to the live list. The indexes stay right when the seventh row arrives, because
    // the list is far from the length at which old rows are removed.
    const auto& rows = TheChat().Messages();
    EXPECT_EQ(rows[3]->TxtName->GetText(), peer.name);
    EXPECT_EQ(rows[3]->TxtMessage->GetText(), "<color=#ff0000>I am red</color>");
    // With markup off, the colour tag stays visible as plain text and cannot restyle the row.
    EXPECT_FALSE(rows[3]->TxtMessage->markup);
    EXPECT_EQ(rows[4]->StickerIndex(), 5);
    EXPECT_FALSE(rows[5]->ownLand);

    game.Tap("ShareButton");
    game.Tap("ShareLandCode");
    UntilRows(7);
    // Doubled braces stand for single ones in a format string. The code is sent as a quoted text
    // and the level as a number, so code 123 at level 5 gives {"code":"123","level":5}.
    EXPECT_EQ(Raw(peer.Heard().back()),
              fmt::format(R"({{"code":"{}","level":{}}})", UserData::GetLandCode(), UserData::GetPlayerLevel()));
    EXPECT_TRUE(Last().ownLand);

    // The peer's land, which is the only other land row.
    rows[5]->OnButtonAttackClicked();
    game.Tap("ElixirToHealth/RevengeAttack");
    game.UntilScene("DefenseEditor");
    // The land that opens must be the peer's, found by the code that the server put into the row.
    EXPECT_EQ(Attack::instance->SelectedLandToAttack->User.name, peer.name);
    EXPECT_FALSE(TheChat().IsOpen());

    game.Restart();
    // Neither the messages nor choosing a land to attack may have cost anything.
    EXPECT_EQ(Purse(), purse);
}

TEST_F(Chat, ABoughtPackIsChargedOnceAndKeptAfterARestart) {
    ChatPeer peer{game.Server()};
    Open();
    const int gems = UserData::GetPlayerGem();
    game.Tap("StickersButton");
    game.Tap("Pack1/Buy");
    game.Tap("\"yes\"");
    // The tab appears once the pack is owned, so the gems are read only after the purchase has
    // gone through.
    game.Until("the new tab", [] { return TabShown(1); });
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 20);
    game.Tap("Page1/Stickers/Sticker4");
    game.Until("the sticker", [&] { return !peer.Heard().empty(); });
    // The bought pack is number 1, so the payload must name it instead of the first pack.
    EXPECT_EQ(Raw(peer.Heard().back()), R"({"sticker":1,"index":4})");

    game.Wait(2);
    game.Restart();
    EXPECT_EQ(UserData::GetPlayerGem(), gems - 20);
    Open();
    game.Tap("StickersButton");
    game.Wait(1);
    EXPECT_TRUE(TabShown(1));
    EXPECT_FALSE(TabShown(2));
    EXPECT_TRUE(game.Sees("Page1/Stickers/Sticker4")) << "the pack last chosen";
    game.Tap("Tab0");
    game.Wait(0.5f);
    // The cards of the packs are seen from the first tab: the bought one reads as owned, while the
    // other is still for sale.
    EXPECT_TRUE(game.Sees("Pack1/Owned"));
    EXPECT_TRUE(game.Sees("Pack2/Buy"));
}

TEST_F(Chat, AReportCountsOnItsReplyAndTheFourthIsRefused) {
    ChatPeer peer{game.Server()};
    Open();
    peer.Say("Message", "buy cheap gems at my shop");
    UntilRows(1);
    // Waits for the count itself to fall after each report, from 2 to 0, so the next one starts
    // only when the last has been answered.
    for (int left : {2, 1, 0}) {
        game.Tap("OtherMessage/Report");
        game.Tap("\"yes\"");
        game.Until("the report's reply", [&] { return TheChat().ReportsLeft() == left; });
        game.Wait(0.5f);
    }
    game.Tap("OtherMessage/Report");
    game.Tap("\"yes\"");
    game.Until("\"report_chat_limit\"");
    // The refused report must not push the count below zero.
    EXPECT_EQ(TheChat().ReportsLeft(), 0);
}

TEST_F(Chat, ASwearerIsWarnedThenKickedAndTheChatStaysShut) {
    ChatPeer peer{game.Server()};
    Open();
    // The third strike's kick comes with its warning, and neither notice hides the other.
    const std::pair<const char*, std::vector<const char*>> strikes[] = {
        {"oh shit", {"\"dont_swear\""}},
        {"shit again", {"\"dont_swear\""}},
        {"what the shit", {"\"kicked\"", "\"dont_swear\""}},
    };
    // Notices are closed in the order in which they lie on top of each other, so on the third
    // strike the kick is answered before the warning.
    for (const auto& [text, notices] : strikes) {
        // The first two strikes must leave the panel open, or there would be no field to type the
        // next one into.
        ASSERT_TRUE(TheChat().IsOpen());
        game.Tap("InputMessage");
        game.Type(text);
        game.Tap("SendButton");
        for (const char* notice : notices) {
            game.Until(notice);
            game.Tap("\"ok\"");
            game.Wait(1);
        }
    }
    // The kick has closed the panel.
    EXPECT_FALSE(TheChat().IsOpen());
    // None of the three texts may reach another player, not even those that only brought a
    // warning.
    EXPECT_THAT(peer.Heard(), testing::IsEmpty());

    // The kick outlasts the panel: asking for the chat again brings the notice instead of opening
    // it.
    game.Tap("OverlayButtons/Chat Button");
    game.Until("\"kicked\"");
    game.Tap("\"ok\"");
    game.Wait(1);
    EXPECT_FALSE(TheChat().IsOpen());
}

TEST_F(Chat, RepeatsAndFloodsAreRefusedWithoutSending) {
    ChatPeer peer{game.Server()};
    Open();
    Send("Anyone up for a raid?");
    // Typed by hand, because this text is refused and the notice is what to wait for.
    game.Tap("InputMessage");
    game.Type("Anyone up for a raid?");
    game.Tap("SendButton");
    game.Until("\"repeat_message\"");
    game.Tap("\"ok\"");

    game.Tap("ShareButton");
    game.Tap("ShareLandCode");
    game.Wait(1);
    // The second share follows after about a second, which is too soon.
    game.Tap("ShareButton");
    game.Tap("ShareLandCode");
    game.Until("\"share_limit\"");
    game.Tap("\"ok\"");

    // The first round sends the sticker; the second picks the same one again and is refused with
    // the notice for repeated texts.
    for (int sticker = 0; sticker < 2; ++sticker) {
        game.Tap("StickersButton");
        game.Tap("Sticker1");
        game.Wait(1);
    }
    game.Until("\"repeat_message\"");
    game.Tap("\"ok\"");
    // Of six attempts, three got through: one text, one land code and one sticker.
    EXPECT_THAT(peer.Heard(), SizeIs(3));

    // A different text in between lifts the refusal.
    Send("Or a friendly run?");
    Send("Anyone up for a raid?");
    // Two more make five, so a text that was sent before is accepted again once another has
    // followed it.
    EXPECT_THAT(peer.Heard(), SizeIs(5));
}

/// Another player's device wrote these; the server passes texts on as they are.
TEST_F(Chat, RowsTrustNothingInAnotherPlayersPayload) {
    // The two flags tell what the row may do: show a picture, and open the attack panel when its
    // button is clicked.
    struct Case {
        ChatType type;
        const char* payload;
        bool sticker, attackable;
    };
    // Only the first sticker is whole; the others hold a path, numbers out of range, a fraction or
    // no JSON. A land needs a code of digits in a text, so letters, a huge number and an array
    // fail, while a broken level alone does not stop the attack.
    const Case cases[] = {
        {ChatType::Sticker, R"({"sticker":1,"index":3})", true, false},
        {ChatType::Sticker, R"({"sticker":"../../x","index":1})", false, false},
        {ChatType::Sticker, R"({"sticker":0,"index":99})", false, false},
        {ChatType::Sticker, R"({"sticker":9,"index":0})", false, false},
        {ChatType::Sticker, R"({"sticker":0.5,"index":0})", false, false},
        {ChatType::Sticker, "not json at all", false, false},
        {ChatType::LandCode, R"({"code":"12ab","level":3})", false, false},
        {ChatType::LandCode, R"({"code":99999999999,"level":3})", false, false},
        {ChatType::LandCode, R"(["code"])", false, false},
        {ChatType::LandCode, R"({"code":"123456","level":"x"})", false, true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // Given to the chat directly, so the payload arrives exactly as written here.
        TheChat().OnNewMessageRecieved({12345, "Stranger", c.payload, 50, NameOf(c.type)});
        game.Frame();
        // A negative index stands for a row without a sticker.
        EXPECT_EQ(Last().StickerIndex() >= 0, c.sticker);
        // The picture must agree with the index; a row may lack the holder altogether or have an
        // empty one.
        EXPECT_EQ(!Last().StickerHolder || Last().StickerHolder->Children().empty(), !c.sticker);
        if (c.type != ChatType::LandCode) continue;
        Last().OnButtonAttackClicked();
        game.Wait(0.5f);
        EXPECT_EQ(game.Sees("ElixirToHealth/RevengeAttack"), c.attackable);
        // Closed again, so the open panel does not stand in the way of what follows.
        if (c.attackable) game.Tap("ElixirToHealth/Close");
        game.Wait(0.5f);
    }
}

TEST_F(Chat, ATapBesideThePanelClosesItAndReachesNoRoom) {
    Open();
    const Vec2 screen = Engine::ScreenSize();
    // Points are given as shares of the screen, so they keep their place at any size; at 1280
    // across this is about 998, still on the panel.
    game.TapAt({screen.x * 0.78f, screen.y * 0.5f});
    game.Wait(1);
    EXPECT_TRUE(TheChat().IsOpen()) << "the parchment is part of the panel";
    // Over the castle's rooms.
    game.TapAt({screen.x * 0.4f, screen.y * 0.5f});
    game.Wait(1);
    EXPECT_FALSE(TheChat().IsOpen());
    // The tap that closes the panel must end there and not also choose the room beneath it.
    EXPECT_FALSE(Castle::SelectedRoom);
}

TEST_F(Chat, TextRowsGrowToHoldTheirLines) {
    Open();
    TheChat().OnNewMessageRecieved({7, "Bard", "Short", 10, "Message"});
    // Both heights come from a row with a single line and serve as the measure for the long one.
    const float rowHeight = Last().Owner().Ui().Height(), lineHeight = Last().TxtMessage->Owner().Ui().Height();
    TheChat().OnNewMessageRecieved(
        {7, "Bard", "A verse that runs on and on over the castle walls, past the moat and the mill, and home", 10,
         "Message"});
    LocalizeText& text = *Last().TxtMessage;
    // If the verse fitted on one line, the heights below would match without any growth.
    EXPECT_THAT(text.LineStarts(text.GetText()).size(), testing::Ge(2u));
    EXPECT_FLOAT_EQ(text.Owner().Ui().Height(), text.PreferredHeight());
    // The row grows by just what the text gained: a row of 80 with a line of 30 and a text of 60
    // becomes 80 + 60 - 30 = 110.
    EXPECT_FLOAT_EQ(Last().Owner().Ui().Height(), rowHeight + text.Owner().Ui().Height() - lineHeight);
}

TEST_F(Chat, TheFiftyFirstMessageRemovesTheOldestAndTheRulesStayOnTop) {
    Open();
    // The verses run from 0 to 50, one more than the chat keeps, so verse 0 is the one to go.
    for (int i = 0; i < 51; ++i) TheChat().OnNewMessageRecieved({7, "Bard", fmt::format("verse {}", i), 10, "Message"});
    game.Frame();
    ASSERT_THAT(TheChat().Messages(), SizeIs(GlobalChat::maxMessages));
    EXPECT_EQ(TheChat().Messages().front()->TxtMessage->GetText(), "verse 1");
    const auto rows = TheChat().Messages().front()->Owner().Parent()->Children();
    // Fifty messages and the row of rules make 51. The rules are not among the messages; they are
    // known by the owner id -1 and must survive the removal as the first child.
    EXPECT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.front()->Get<MessageItem>()->ownerID, -1);
}

TEST_F(Chat, WhatCameWhileItWasShutIsCountedOnTheButtonWhenTheCastleLoadsUntilItIsRead) {
    ChatPeer peer{game.Server()};
    game.Wait(2);
    peer.Say("Message", "Anyone for a friendly?");
    peer.Say("Message", "My land is 1234");
    game.Wait(1);
    // The count reaches the button when the castle loads, so the castle has to be entered anew
    // after the messages came.
    ReenterCastle(game);
    const Object& badge = *OverlayButtons::Instance->ChatIndicator;
    ASSERT_TRUE(badge.ActiveInTree());
    EXPECT_EQ(badge.GetInChildren<Text>()->GetText(), "2");

    Open();
    game.Tap("GlobalChat/Close");
    game.Until("the shut chat", [] { return !TheChat().IsOpen(); });
    // Opening the chat counts as reading, so the badge goes without another load.
    EXPECT_FALSE(badge.ActiveInTree());
    ReenterCastle(game);
    // The button is looked up again, because the reference above was taken before the castle was
    // loaded anew.
    EXPECT_FALSE(OverlayButtons::Instance->ChatIndicator->ActiveInTree()) << "read messages counted again";
}

TEST_F(Chat, ALostConnectionClosesTheChatAndTheReloadedMenuAddsNoSecondOne) {
    Open();
    Send("Still there?");
    // As a message would leave it whose reply the lost connection takes away.
    TheChat().FreezChat();
    game.StopServer();
    game.Until("\"connection_lost\"");
    game.StartServer();
    game.Tap("\"login\"");
    game.UntilScene("Castle");
    // The reload must leave the panel shut and lift the freeze, or the field would take no more
    // messages.
    EXPECT_FALSE(TheChat().IsOpen());
    EXPECT_FALSE(TheChat().Frozen());
    // Counts the roots by name: the chat's canvas must neither vanish with the old menu nor be
    // added a second time by the new one.
    EXPECT_EQ(std::ranges::count(Object::Roots(), "Chat Canvas", [](const Ref<Object>& root) { return root->name; }),
              1);
    const auto rows = TheChat().ChatPanel->Children();
    // The row of rules, known by its owner id -1, must not be added again either.
    EXPECT_EQ(
        std::ranges::count_if(rows, [](const Ref<Object>& row) { return row->Get<MessageItem>()->ownerID == -1; }), 1);

    Open();
    // Shows that the chat still works after the new login, since Send gets through only when the
    // freeze is lifted.
    Send("Back again");
    EXPECT_EQ(Last().TxtMessage->GetText(), "Back again");
}

TEST(ChatRefusal, AnErrorReplyLeavesTheChatUsable) {
    // Before the chat's room on the cup road, the server answers a message with an error.
    Playtest game{{.veteran = true, .roadIndex = 1}};
    game.Wait(2);
    // Opened from code, so the test does not depend on a chat button this early on the road.
    GlobalChat::Show();
    game.Wait(1);
    game.Tap("InputMessage");
    game.Type("Hello?");
    game.Tap("SendButton");
    game.Until("\"deactive_chat\"");
    // An error is an answer too: it must lift the freeze that sending began, and it closes the
    // panel.
    EXPECT_FALSE(GlobalChat::instance->Frozen());
    EXPECT_FALSE(GlobalChat::instance->IsOpen());
}

}  // namespace
}  // namespace zorvers
