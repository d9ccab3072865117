#include <gmock/gmock.h>

#include "core/data/user_data.h"
#include "core/services/localization_manager.h"
#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "platform/ui/canvas.h"
#include "playtest/playtest.h"
#include "playtest/targets.h"
#include "shop_social/global_chat.h"
#include "shop_social/message_item.h"
#include "support/chat_peer.h"
#include "support/painted.h"

namespace zorvers {
namespace {

class SocialScreens : public testing::TestWithParam<Language> {};

/// Every text of the three screens fits, has its glyphs and is translated.
TEST_P(SocialScreens, ShowTheirTextsWhole) {
    Playtest game{{.screenSize = {1024, 768}, .language = GetParam(), .veteran = true}};
    game.Wait(2);
    game.Tap("OverlayButtons/Chat Button");
    game.Tap("InputMessage");
    game.Type("Hello! سلام");
    game.Tap("SendButton");
    game.Tap("ShareButton");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "share";
    game.Tap("ShareLandCode");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "chat";
    game.Tap("StickersButton");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "stickers";
    game.PressKey(Key::Escape);
    game.Wait(0.5f);
    game.PressKey(Key::Escape);
    game.Wait(1);

    game.Tap("Leaderboard Button");
    game.Wait(2);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "leaderboard";
    game.Tap("DialogLeaderBoard/Close");
    game.Wait(1);
    game.Tap("Notifications Button");
    game.Wait(2);
    EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "battle log";
}

/// What players write shows as they wrote it, and a row holds every line of its message at the pitch of the font.
TEST_P(SocialScreens, ChatRowsShowWhatPlayersWroteWhole) {
    Playtest game{{.screenSize = {1024, 768}, .language = GetParam(), .veteran = true}};
    game.Wait(2);
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    GlobalChat& chat = *GlobalChat::instance;
    chat.OnNewMessageRecieved({7, "Gold", "ok", 10, "Message"});
    const MessageItem& literal = *chat.Messages().back();
    EXPECT_EQ(literal.TxtName->GetText(), "Gold");
    EXPECT_EQ(literal.TxtMessage->GetText(), "ok");
    const float rowMargin = literal.Owner().Ui().Height() - literal.TxtMessage->Owner().Ui().Height();

    const std::string verse =
        "أحب لعبة Zorvers! فزت بنسبة 100%. من أجمل ما لعبت (تقريبا) في هذه الأيام كلها مع 12 345 صديق";
    chat.OnNewMessageRecieved({7, "Bard", verse, 10, "Message"});
    chat.OnNewMessageRecieved(
        {7, "Bard", "A verse that runs on and on over the castle walls, past the moat and home", 10, "Message"});
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    const auto& rows = chat.Messages();
    for (std::size_t i = rows.size() - 2; i < rows.size(); ++i) {
        LocalizeText& text = *rows[i]->TxtMessage;
        SCOPED_TRACE(text.GetText());
        EXPECT_GE(text.LineStarts(text.GetText()).size(), 2u);
        EXPECT_LE(text.PreferredHeight(), text.Owner().Ui().Height() + 0.5f);
        EXPECT_FLOAT_EQ(rows[i]->Owner().Ui().Height() - text.Owner().Ui().Height(), rowMargin);
    }
    // Each stands on the side its words read from, and the Arabic lines have the room of the Arabic font.
    const LocalizeText &arabic = *rows[rows.size() - 2]->TxtMessage, &english = *rows.back()->TxtMessage;
    EXPECT_EQ(arabic.alignment.x, 1);
    EXPECT_EQ(english.alignment.x, 0);
    EXPECT_EQ(arabic.font->LinePitch(), Font::Load("Fonts/Arabic").LinePitch());
}

/// The marks over the first line of a message, such as the hamza over an alef, stay clear of the sender's name above
/// it, and those under its last line of the bubble's border, whichever interface shows them; so do those of the
/// chat's rules under their heading.
TEST_P(SocialScreens, AMessagesLinesStayClearOfTheNameAndTheBorder) {
    for (const Vec2& shape : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        SCOPED_TRACE(shape.x);
        Playtest game{{.screenSize = shape, .language = GetParam(), .veteran = true}};
        game.Wait(2);
        game.Tap("OverlayButtons/Chat Button");
        game.Tap("InputMessage");
        // Over several lines, the last ending in a letter whose tail reaches below the line.
        game.Type("أحب لعبة Zorvers! فزت بنسبة 100%. من أجمل ما لعبت (تقريبا) في هذه الأيام كلها مع 12 345 صديق");
        game.Tap("SendButton");
        game.Until("the row", [] { return !GlobalChat::instance->Messages().empty(); });
        game.Wait(1);
        const MessageItem& rules = *GlobalChat::instance->ChatPanel->Children().front()->Get<MessageItem>();
        for (const MessageItem* row :
             {&rules, static_cast<const MessageItem*>(&*GlobalChat::instance->Messages().back())}) {
            SCOPED_TRACE(row->Owner().name);
            const Rect bubble = Canvas::ScreenRect(*row->Bubble);
            const Painted name = Painted::By(row->TxtName->Owner(), bubble);
            const Painted text = Painted::By(row->TxtMessage->Owner(), bubble);
            ASSERT_FALSE(name.rows.empty());
            ASSERT_FALSE(text.rows.empty());
            EXPECT_GE(Painted::RoomBetween(name, text), 2) << "pixels between the name and the first line";
            const float middle = Canvas::ScreenRect(row->TxtMessage->Owner()).Center().y;
            EXPECT_GE(text.RoomAboveTheEdgeBelow(middle, bubble.min.y), 2)
                << "pixels between the last line and the bubble's border";
        }
    }
}

/// The texts that the chat builds from words and numbers keep their spaces and their order in a right-to-left language.
TEST(SocialTexts, TheChatsBuiltTextsReadWhole) {
    Playtest game{{.language = Language::Local, .veteran = true}};
    ChatPeer peer{game.Server()};
    game.Wait(2);
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    game.Tap("ShareButton");
    game.Wait(1);
    const std::string code = "Land" + std::to_string(UserData::GetLandCode());
    EXPECT_TRUE(game.Sees("\"" + code + "\""));
    game.Tap("ShareLandCode");
    game.Until("the land's row", [] { return !GlobalChat::instance->Messages().empty(); });
    const std::string level = fmt::format("قلعه سطح {}", UserData::GetPlayerLevel());
    EXPECT_EQ(GlobalChat::instance->Messages().back()->TxtMessage->GetText(), Fa::faConvert(level));

    peer.Say("Message", "buy cheap gems at my shop");
    game.Until("the peer's row", [] { return GlobalChat::instance->Messages().size() >= 2; });
    game.Wait(0.5f);
    game.Tap("OtherMessage/Report");
    game.Tap("\"yes\"");
    game.Until("the report's reply", [] { return GlobalChat::instance->ReportsLeft() == 2; });
    game.Until("\"" + Fa::faConvert("2 گزارش باقی مانده") + "\"");
}

/// On the smallest screen the leaderboard's column captions are still drawn at a size that can be read.
TEST(SocialTexts, TheLeaderboardsCaptionsStayReadableOnASmallScreen) {
    Playtest game{{.screenSize = {1024, 768}, .language = Language::Arabic, .veteran = true}};
    game.Wait(2);
    game.Tap("Leaderboard Button");
    game.Wait(2);
    for (const char* key : {"board_attacks", "board_defenses"}) {
        const std::vector<Sighting> found = Look(fmt::format("\"{}\"", key));
        ASSERT_FALSE(found.empty()) << key;
        Text& caption = *found.front().object->Get<LocalizeText>();
        EXPECT_GE(caption.Laid().size * Canvas::ScreenScale(), 13) << key;
        EXPECT_TRUE(caption.Laid().fits) << key;
    }
}

/// The chat outlives the start-up scene that a change of language reloads.
TEST(SocialLanguage, TheChatFollowsAChangeOfLanguage) {
    Playtest game{{.veteran = true}};
    game.Wait(2);
    GlobalChat::instance->OnNewMessageRecieved({7, "Bard", "Hello", 10, "Message"});
    LocalizationManager::instance->SetLanguage(static_cast<int>(Language::Local));
    game.UntilScene("Castle");
    game.Wait(2);
    game.Tap("OverlayButtons/Chat Button");
    game.Wait(1);
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
    EXPECT_TRUE(game.Sees("\"chat_rules\""));
    EXPECT_TRUE(game.Sees("\"Hello\""));
    const MessageItem& rules = *GlobalChat::instance->ChatPanel->Children().front()->Get<MessageItem>();
    EXPECT_EQ(rules.TxtMessage->alignment, anchor::kRight) << "laid out afresh for a right-to-left language";
    EXPECT_EQ(rules.TxtMessage->font, &LocalizationManager::GetCurrentFont());
}

INSTANTIATE_TEST_SUITE_P(Languages, SocialScreens,
                         testing::Values(Language::English, Language::Local, Language::Arabic));

}  // namespace
}  // namespace zorvers
