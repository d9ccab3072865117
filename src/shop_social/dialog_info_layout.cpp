/*
 * Builds the room dialog: one panel for each kind of room, all in the same body, and the
 * references through which DialogInfo switches them. RoomPanel makes the common part, a picture
 * and two texts; the main room and the mine add progress rows, and the bank gets a second panel
 * for its numbers. Every reference that DialogInfo::DisplayProgresses uses must be set here, since
 * it switches all panels off before it turns one on.
 */
#include "core/ui/kit/kit.h"
#include "shop_social/dialog_info.h"
#include "shop_social/progress_info.h"
#include "shop_social/settings_layout.h"

namespace zorvers {

namespace {

using namespace kit;

constexpr Vec2 kSize{1400, 860};

/// A picture of the room at the start of the line, and what it is for beside it.
Object& RoomPanel(Object& body, DialogInfo& info, Name name, Name picture, Name room, float textHeight = 0) {
    Object& panel = Group(body, name);
    MirrorWhenReadFromRight(panel);
    Object& art = Panel(panel, "Art", Surface::Inset, At(anchor::kTopLeft, {0, -10}, {360, 360}));
    Picture(art, picture, Fill(40));
    // A room with nothing to count has room for its button instead.
    const bool plain = textHeight == 0;
    // The main room passes 220 and the mine 340, which keeps the text clear of the rows they add
    // below.
    Object& text = Column(panel, "Text", At(anchor::kTopRight, {0, -10}, {880, plain ? 540 : textHeight}), kGap);
    // The texts are given a width of 0, so the column has to stretch them to its own 880.
    text.Get<LineLayout>()->stretchAcross = true;
    // room is the start of two text keys: "Main" reads Main_info and Main_info_more.
    Label(text, std::string{room} + "_info", Sized(0, 130), kHeading.Sized(44));
    Label(text, std::string{room} + "_info_more", Flexible(0), kBody.Aligned(anchor::kTop));
    if (plain)
        TextButton(panel, "Ok", "ok", At(anchor::kBottom, {0, 10}, {320, 110}))
            .onClick.Bind(info, &DialogInfo::OnButtonOk);
    return panel;
}

ProgressInfo& ProgressRow(Object& parent, Name name, Name icon, Color color) {
    const PillParts pill = Pill(parent, name, icon, Sized(1160, 74), color);
    pill.slider.SetValue(1);
    pill.text.alignment = anchor::kCenter;
    Object& middle = Group(*pill.fill.Owner().Parent(), "Middle");
    middle.Add<Image>(Sprite::Load("UI/Fill")).color = color.WithAlpha(0.4f);
    // Among its siblings the first is drawn first, so the paler bar lies behind the fill instead
    // of over it.
    middle.MoveToFirst();
    FillInReadingOrder(middle);
    auto& row = pill.root.Add<ProgressInfo>();
    row.imageIcon = pill.icon;
    row.textInfo = pill.text;
    row.imageMiddle = *middle.Get<Image>();
    row.imageFront = pill.fill;
    return row;
}

void BuildMainPanel(Object& body, DialogInfo& info) {
    // The text ends at 10 + 220 = 230 from the top, and the cards start at 250.
    info.MainRoom = RoomPanel(body, info, "MainRoom", "Icons/Castle", "Main", 220);
    Object& cards = Row(*info.MainRoom, "Cards", At(anchor::kTopRight, {0, -250}, {880, 130}), kGap);
    for (int rarity = 1; rarity <= 4; ++rarity) {
        const CardParts card = Card(cards, fmt::format("Card{}", rarity), rarity, Sized(96, 128));
        card.picture.sprite = Sprite::Load(fmt::format("Icons/rarity{}", rarity));
        // A sign of its rarity, not a card to collect: no count under it.
        card.bar.root.SetActive(false);
        Put(card.picture.Owner(), Fill(18));
        // Rarities count from 1 here and the array from 0.
        info.MainRoomCards[rarity - 1] = card.frame;
    }
    Object& rows = Column(*info.MainRoom, "Progresses", AlongBottom(4 * 74 + 3 * 14, 0), 14);
    // Each takes the colour of its rarity when it is filled.
    for (int i = 0; i < 4; ++i)
        info.RarityProgresses[i] = ProgressRow(rows, fmt::format("Rarity{}", i + 1), {}, kGreen);
}

void BuildMinePanel(Object& body, DialogInfo& info) {
    info.MineRoom = RoomPanel(body, info, "MineRoom", "Icons/Elixir", "ElixirMine", 340);
    Object& rows = Column(*info.MineRoom, "Progresses", AlongBottom(2 * 74 + 30, 20), 30);
    // A braced list is worked out from left to right, so Rate is made first and comes before
    // Capacity in the column. DisplayProgresses fills entry 0 with the rate and entry 1 with the
    // capacity.
    info.MineProgresses = {ProgressRow(rows, "Rate", {}, kElixir), ProgressRow(rows, "Capacity", {}, kElixir)};
}

void BuildBankInfo(Object& body, DialogInfo& info) {
    // DialogInfo keeps this panel hidden, but it switches it off through the reference, which
    // therefore has to be set.
    info.BankRoom = RoomPanel(body, info, "BankRoom", "Icons/Treasure", "Bank");
    // Made without RoomPanel, so it has to mirror itself, and it has no OK button: the close
    // button shuts it.
    Object& bank = Group(body, "BankInfo");
    MirrorWhenReadFromRight(bank);
    info.BankInfo = bank;
    Object& art = Panel(bank, "Art", Surface::Inset, At(anchor::kTopLeft, {0, -10}, {360, 360}));
    Picture(art, "Icons/Treasure", Fill(40));
    Object& text = Column(bank, "Numbers", At(anchor::kTopRight, {0, -10}, {880, 560}), kGap);
    text.Get<LineLayout>()->stretchAcross = true;
    Label(text, "Bank_info", Sized(0, 130), kHeading.Sized(44));
    info.TxtBait = StatRow(text, "Icons/Gold", "bank_bait", Sized(0, 96)).value;
    Label(text, "bank_bait_info", Sized(0, 110), kNote);
    info.TxtEntrance = StatRow(text, "Icons/Gold", "bank_entrance", Sized(0, 96)).value;
    Label(text, "bank_entrance_info", Sized(0, 110), kNote);
}

}  // namespace

void BuildRoomInfoDialog(Object& pages) {
    // The title is left empty, as Reset writes the room's name there each time.
    const DialogParts frame = Dialog(pages, "DialogInfo", {}, kSize, "purple");
    auto& info = frame.Add<DialogInfo>();
    info.textTitle = frame.title;
    frame.close.onClick.Bind(info, &DialogInfo::OnButtonOk);

    Object& body = Group(frame.body, "Panels", Fill({0, 0, 0, 0}));
    BuildMainPanel(body, info);
    info.WitchRoom = RoomPanel(body, info, "WitchRoom", "Icons/Card", "Witch");
    info.PlayerRoom = RoomPanel(body, info, "PlayerRoom", "Icons/Character", "Player");
    info.KeyRoom = RoomPanel(body, info, "KeyRoom", "Icons/Kelid", "Chest");
    BuildBankInfo(body, info);
    info.JesterRoom = RoomPanel(body, info, "JesterRoom", "Icons/Clown_room", "Clown");
    BuildMinePanel(body, info);
    info.CinemaRoom = RoomPanel(body, info, "CinemaRoom", "Icons/Cinema_room", "Cinema");
    info.ShopRoom = RoomPanel(body, info, "ShopRoom", "Icons/Shop_room", "Shop");
    info.Concept = Picture(body, "Icons/Info", At(anchor::kBottomLeft, {}, {120, 120})).Owner();
}

}  // namespace zorvers
