/*
 * Builds the chat's object tree in code and wires its buttons, toggles and input field to the
 * GlobalChat component. BuildGlobalChat adds the component first and hands it to the builders,
 * which make one part of the panel each and store in its public fields what has to be reached
 * later. The pack number ties the sticker parts together: a pack's tab and page sit at that index
 * in their vectors, and its price row carries it as an Id. The waiting mark is made after the
 * popups, so it follows them among the panel's children.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "rules/chat.h"
#include "shop_social/global_chat.h"
#include "shop_social/message_item.h"
#include "shop_social/social_layout.h"

namespace zorvers {

namespace social {

// The mark is returned switched off, and whoever keeps the reference turns it on while an answer
// is awaited and off again afterwards. Only the rays get the spin; the clock over them stands
// still.
Object& WaitingMark(Object& parent) {
    using namespace kit;
    Object& mark = Panel(parent, "ConnectingIndicator", Surface::Dark, Sized(180, 180));
    Picture(mark, "UI/Rays", Fill(10)).Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 240});
    Picture(mark, "Icons/Clock", Sized(90, 90));
    mark.SetActive(false);
    return mark;
}

}  // namespace social

namespace {

using namespace kit;

constexpr float kPanelWidth = 860, kBarHeight = 112;

// The close button and a tap on the backdrop both end in the static Hide, so there is one way of
// closing to maintain.
void BuildHeader(GlobalChat& chat, Object& panel) {
    Ribbon(panel, "global_chat", Around(anchor::kTop, {0, -14}, {460, 120}));
    CloseButton(panel, Around(anchor::kTopRight, {-40, -40}, {92, 92})).onClick.Bind(chat, [](GlobalChat&) {
        GlobalChat::Hide();
    });
    Object& online = Panel(panel, "Onlines", Surface::Dark, At(anchor::kTopLeft, {30, -40}, {196, 64}));
    Picture(online, "Icons/Character", At(anchor::kLeft, {-10, 0}, {80, 80}));
    // The count ends where the capacity begins: it starts at 64, is 56 wide and reads to the right
    // edge at 120, which is the left edge of the next label.
    chat.TxtOnlinesCount = Label(online, "0", At(anchor::kLeft, {64, 0}, {56, 54}), kNumber.Right());
    chat.TxtRoomCapacity = Label(online, {}, At(anchor::kLeft, {120, 0}, {70, 54}), kCaption.Left());
    // It trades corners with the close button; the count inside reads as a number does.
    MoveWhenReadFromRight(online);
}

// The send button and the field's submit event share OnSendButtonClicked. The submit handler
// ignores the text it is given, so the component has to take the message from its own state.
void BuildInputBar(GlobalChat& chat, Object& panel) {
    Object& bar = Row(panel, "InputBar", AlongBottom(kBarHeight, 40, 44), 14);
    IconButton(bar, "StickersButton", "Stickers/Pack0_0", Sized(104, 104), "gold")
        .onClick.Bind(chat, &GlobalChat::ShowStickers);
    Button& share = IconButton(bar, "ShareButton", "Icons/Castle", Sized(104, 104), "blue");
    share.onClick.Bind(chat, &GlobalChat::ShowShareContent);
    chat.BtnShare = share;
    InputField& field = Field(bar, "InputMessage", "chat_hint", Flexible(96));
    field.characterLimit = 200;
    // What the field holds after editing may be the shaped form of the text, so the end of each
    // edit goes through Localize, which keeps the typed original.
    field.onEndEdit.Bind(chat, &GlobalChat::Localize);
    field.onSubmit.Bind(chat, [](GlobalChat& self, const std::string&) { self.OnSendButtonClicked(); });
    chat.InputMessage = field;
    Button& send = IconButton(bar, "SendButton", "Icons/Next", Sized(120, 104), "green");
    send.onClick.Bind(chat, &GlobalChat::OnSendButtonClicked);
    chat.BtnSend = send;
}

/// A popup over the panel: the card that pops up, under a veil that closes the popup when tapped.
Object& Popup(GlobalChat& chat, Object& panel, Name name, Vec2 size, Ref<Object>& background,
              void (GlobalChat::*hide)()) {
    Object& popup = Group(panel, name);
    // The card is written straight into the component's field through the reference, so a builder
    // can use that field as soon as Popup returns. Its offset of 162 is the bar's 112 plus 50,
    // which lifts the card above the input bar.
    background = Panel(popup, "Card", Surface::Paper, At(anchor::kBottom, {0, kBarHeight + 50}, size));
    background->MoveToFirst();
    Button& veil = TapArea(popup, "Outside");
    // This must come after the card's own MoveToFirst: the last one to move takes the first place,
    // which leaves the veil first and the card after it, over the veil.
    veil.Owner().MoveToFirst();
    veil.onClick.Bind(chat, hide);
    return popup;
}

void BuildShare(GlobalChat& chat, Object& panel) {
    Object& popup = Popup(chat, panel, "ShareContent", {700, 420}, chat.ShareBG, &GlobalChat::HideShareContent);
    Object& card = *chat.ShareBG;
    Ribbon(card, "share_land_title", Around(anchor::kTop, {0, 0}, {460, 104}), "blue");
    Picture(card, "Icons/Castle", At(anchor::kLeft, {40, 20}, {150, 150}));
    // The code stands clear of the button below it.
    Label(card, "share_land_text", At(anchor::kTopLeft, {210, -84}, {450, 120}), kBody);
    Object& code = Panel(card, "Code", Surface::Inset, At(anchor::kTopLeft, {210, -210}, {450, 64}));
    // The label starts empty; the component fills in the player's code through TxtLandCode.
    chat.TxtLandCode = Label(code, {}, Fill(8), kHeading.Colored(kParchment));
    TextButton(card, "ShareLandCode", "share_land", At(anchor::kBottom, {0, 30}, kButtonSize))
        .onClick.Bind(chat, &GlobalChat::OnShareLandCodeClicked);
    MirrorWhenReadFromRight(card);
    chat.ShareContent = popup;
}

// Makes one row for each pack that has to be bought. Pack 0 is free, so the loop starts at 1 and
// StickerVisuals[0] belongs to pack 1; look a visual up by its Id and not by its position.
void BuildPackShop(GlobalChat& chat, Object& page) {
    Object& column = Column(page, "Packs", Fill(10), 14);
    column.Get<LineLayout>()->stretchAcross = true;
    for (int pack = 1; pack < rules::kStickerPacks; ++pack) {
        Object& row = Panel(column, "Pack" + std::to_string(pack), Surface::Inset, Flexible(92));
        for (int i = 0; i < 3; ++i)
            Picture(row, StickerAnimation::PicturePath(pack, i), At(anchor::kLeft, {16 + 90.f * i, 0}, {80, 80}));
        stickerVisualClass visual{.Id = pack};
        // The price is left empty here, because CheckStickersState has the visual set it once
        // ownership is known.
        const PriceButtonParts buy = PriceButton(row, "Buy", {}, "Icons/Gem", At(anchor::kRight, {-12, 0}, {200, 80}));
        buy.button.onClick.Bind(chat, &GlobalChat::BuyStickers, pack);
        visual.Button = buy.button.Owner();
        visual.TxtGem = buy.price;
        // The owned mark takes exactly the rectangle of the buy button, so the two are
        // alternatives and the visual keeps a reference to both.
        Object& owned = Group(row, "Owned", At(anchor::kRight, {-12, 0}, {200, 80}));
        Picture(owned, "Icons/Tick", At(anchor::kLeft, {0, 0}, {72, 72}));
        Label(owned, "sticker_owned", Fill({76, 0, 0, 0}), kBody.Left());
        visual.Label = owned;
        // Read from the right, the stickers come first and the price or the tick last.
        MirrorWhenReadFromRight(owned);
        MirrorWhenReadFromRight(row);
        chat.StickerVisuals.push_back(visual);
    }
}

// Makes tabs and pages in two loops over the same pack numbers. OnStickerToggleClicked pairs them
// by index, so both loops must keep the same range and order.
void BuildStickers(GlobalChat& chat, Object& panel) {
    Object& popup = Popup(chat, panel, "StickersContent", {780, 620}, chat.StickersBG, &GlobalChat::HideStickers);
    Object& card = *chat.StickersBG;
    Object& tabs = Group(card, "Tabs", AlongTop(100, 24, 30));
    for (int pack = 0; pack < rules::kStickerPacks; ++pack) {
        // The step of 101 leaves 9 between tabs 92 wide, and puts pack 2 at 202. It has to agree
        // with kTabPitch, by which the owned tabs are placed again later.
        Toggle& tab = Tab(tabs, "Tab" + std::to_string(pack), {}, At(anchor::kLeft, {101.f * pack, 0}, {92, 92}));
        Picture(tab.Owner(), StickerAnimation::PicturePath(pack, 0), Fill(12));
        tab.onValueChanged.Bind(chat, [](GlobalChat& self, bool) { self.OnStickerToggleClicked(); });
        chat.StickerToggles.emplace_back(tab);
    }
    MirrorWhenReadFromRight(tabs);
    const ListParts scroller = Scroller(card, "StickersScroller", Fill({30, 30, 140, 30}));
    chat.StickersScroller = scroller.scroll;
    // The scroller's own content is dropped because the pages take its place; the scroll view must
    // be given a page before it is used, which happens after the loop.
    scroller.content.Destroy();
    for (int pack = 0; pack < rules::kStickerPacks; ++pack) {
        Object& page = Group(scroller.scroll.Owner(), "Page" + std::to_string(pack), AlongTop(440));
        // The first page holds both the free stickers and the shop. The shop's inset of 126 is the
        // grid's height of 110 plus a gap of 16.
        if (pack == 0) {
            Object& free = Grid(page, "Free", AlongTop(110), {100, 100}, 10);
            for (int i = 0; i < rules::kStickersPerPack; ++i) {
                Button& sticker = BlankButton(free, "Sticker" + std::to_string(i), Sized(100, 100), "blue");
                Picture(sticker.Owner(), StickerAnimation::PicturePath(0, i), Fill(8));
                sticker.onClick.Bind(chat, &GlobalChat::OnSendStickerClicked, i);
            }
            Object& shop = Group(page, "Shop", Fill({0, 0, 126, 0}));
            BuildPackShop(chat, shop);
        } else {
            Object& grid = Grid(page, "Stickers", Fill(), {200, 200}, 20);
            for (int i = 0; i < rules::kStickersPerPack; ++i) {
                Button& sticker = BlankButton(grid, "Sticker" + std::to_string(i), Sized(200, 200), "blue");
                Picture(sticker.Owner(), StickerAnimation::PicturePath(pack, i), Fill(14));
                // The click carries the sticker's number within its pack but not the pack, so the
                // handler must learn the pack from the selected tab or page.
                sticker.onClick.Bind(chat, &GlobalChat::OnSendStickerClicked, i);
            }
        }
        // Only the page of pack 0 starts active, in step with the scroll content set below.
        page.SetActive(pack == 0);
        chat.StickerContents.emplace_back(page);
    }
    chat.StickersScroller->content = chat.StickerContents.front();
    chat.StickersContent = popup;
}

}  // namespace

// Does nothing when a chat already exists, so a second call makes no second screen. The
// component's fields are filled only after Add returns, and code that runs during Add must not
// count on them.
void BuildGlobalChat() {
    if (GlobalChat::instance) return;
    Object& screen = Screen("Chat Canvas", kDialogOrder);
    Object& root = Group(screen, "GlobalChat");
    auto& chat = root.Add<GlobalChat>();
    chat.backdrop = Backdrop(root, 0);
    TapArea(chat.backdrop->Owner(), "Outside").onClick.Bind(chat, [](GlobalChat&) { GlobalChat::Hide(); });

    chat.Dialog = Group(root, "Slider", AlongRight(kPanelWidth + 20));
    // The side insets of 0 and 20 take the slider's 880 back to a panel of kPanelWidth, 860.
    Object& panel = Panel(*chat.Dialog, "Panel", Surface::Frame, Fill({0, 20, 64, 10}));
    BuildHeader(chat, panel);
    // The last inset, 112 + 56 = 168, keeps the rows above the input bar.
    const ListParts list = List(panel, "Messages", Fill({40, 40, 110, kBarHeight + 56}), Scrolling::Vertical, 12);
    chat.chatScroll = list.scroll;
    chat.ChatPanel = list.content;
    BuildInputBar(chat, panel);
    BuildShare(chat, panel);
    BuildStickers(chat, panel);
    chat.ConnectingIndicator = social::WaitingMark(panel);

    // The text row stands first and the sticker row second, and this order must follow the values
    // of ChatType, which index both arrays.
    chat.MyMessageObjects = {"Prefabs/Chat/MyMessage", "Prefabs/Chat/MySticker"};
    chat.OtherMessageObjects = {"Prefabs/Chat/OtherMessage", "Prefabs/Chat/OtherSticker"};
    chat.LandMessageObject = "Prefabs/Chat/LandMessage";
    chat.RuleMessageObject = "Prefabs/Chat/RuleMessage";
}

}  // namespace zorvers
