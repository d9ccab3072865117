/*
 * Builds the chat's rows and sticker pictures in code and registers them under prefab paths. Each
 * row builder sets the row's size, adds a MessageItem, and stores in it the labels, images and
 * buttons that are to be filled in later. Message and sticker rows share their bubble, icon and
 * report button, with the player's own rows laid out from the right; land and rule rows have cards
 * of their own. Builders mirror a row only after its parts are in place.
 */
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "rules/chat.h"
#include "shop_social/message_item.h"

namespace zorvers {
namespace {

using namespace kit;

/// The rows are exactly as wide as the chat's list, so that a text wraps when it is set as it will be drawn.
constexpr float kRowWidth = 740, kIcon = 84, kBubbleWidth = 560, kLine = 46, kTextTop = 54;
const Color kOwnTint = Rgb(0xd8f5b8), kLandTint = Rgb(0xffe9a8);

/// A stretch of a row's height, `side` wide at `x` from its left edge.
Place Upright(float x, float width, float bottomInset = 8) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {x, bottomInset / 2}, {width, -bottomInset}};
}

MessageItem& RowBase(Object& row, float height) {
    Put(row, At(anchor::kTopLeft, {}, {kRowWidth, height}));
    return row.Add<MessageItem>();
}

void AddTexts(MessageItem& item, Object& bubble, bool mine) {
    const float left = mine ? 26 : 36;
    item.TxtName = Label(bubble, {}, At(anchor::kTopLeft, {left, -10}, {kBubbleWidth - 80, 36}),
                         kCaption.Colored(mine ? kGreen : kGold).Left());
    // Below the name by more than the marks that Arabic sets over its letters reach above the first line.
    LocalizeText& text = Label(bubble, {}, At(anchor::kTopLeft, {left, -kTextTop}, {kBubbleWidth - 70, kLine}),
                               kBody.Colored(kInk).Left());
    text.smallestShare = 1;
    item.TxtMessage = text;
}

// Placed for rows with the icon on the left: it spans 674 to 738 of the 740 units, just right of a
// text bubble. The player's own rows have their icon at that end and get no report button.
void AddReport(MessageItem& item, Object& row) {
    Button& report = IconButton(row, "Report", "Icons/Warning",
                                At(anchor::kTopLeft, {kIcon + kBubbleWidth + 30, -10}, {64, 64}), "red");
    report.onClick.Bind(item, &MessageItem::OnReportClicked);
    item.ReportButton = report.Owner();
}

// Needs the item from RowBase and gives back the bubble as parent for the texts. At a width of
// 560, an own bubble spans 86 to 646 with the icon to its right, and another player's spans 94 to
// 654 with the icon to its left.
Object& Bubble(MessageItem& item, Object& row, bool mine, float width) {
    const float x = mine ? kRowWidth - width - kIcon - 10 : kIcon + 10;
    Object& bubble = Panel(row, "Bubble", Surface::Bubble, Upright(x, width), mine ? kOwnTint : kWhite);
    item.Bubble = bubble;
    item.BG = bubble.Get<Image>();
    item.Icon = Picture(row, {}, At(mine ? anchor::kTopRight : anchor::kTopLeft, {0, -6}, Vec2{kIcon}));
    return bubble;
}

void BuildText(Object& row, bool mine) {
    // The height for a single line of text: 54 + 46 + 28 = 128.
    MessageItem& item = RowBase(row, kTextTop + kLine + 28);
    Object& bubble = Bubble(item, row, mine, kBubbleWidth);
    AddTexts(item, bubble, mine);
    if (!mine) AddReport(item, row);
    // The sides of the chat and the names in the bubbles follow the reading direction.
    MirrorWhenReadFromRight(row);
    MirrorWhenReadFromRight(bubble);
}

void BuildSticker(Object& row, bool mine) {
    // Less the inset, the bubble is 228 high, which leaves 8 units below the sticker holder that
    // runs from 50 to 220.
    MessageItem& item = RowBase(row, 236);
    Object& bubble = Bubble(item, row, mine, 300);
    item.TxtName = Label(bubble, {}, AlongTop(36, 10, 24), kCaption.Colored(mine ? kGreen : kGold).Left());
    item.StickerHolder = Group(bubble, "StickerHolder", At(anchor::kTop, {0, -50}, {170, 170}));
    if (!mine) AddReport(item, row);
    MirrorWhenReadFromRight(row);
    MirrorWhenReadFromRight(bubble);
}

// Sets no Bubble, StickerHolder or ReportButton in the item, so code that handles these rows
// cannot count on them.
void BuildLand(Object& row) {
    MessageItem& item = RowBase(row, 150);
    Object& card = Panel(row, "Card", Surface::Paper, Fill({0, 0, 0, 8}), kLandTint);
    item.BG = card.Get<Image>();
    item.Icon = Picture(card, {}, At(anchor::kLeft, {18, 0}, Vec2{kIcon}));
    Picture(card, "Icons/Castle", At(anchor::kLeft, {kIcon + 30, 0}, {86, 86}));
    // The texts end at 214 + 300 = 514 and the attack button begins at 740 - 18 - 200 = 522, so a
    // wider label would run into it.
    item.TxtName = Label(card, {}, At(anchor::kTopLeft, {kIcon + 130, -18}, {300, 40}), kCaption.Colored(kGold).Left());
    item.TxtMessage = Label(card, {}, At(anchor::kTopLeft, {kIcon + 130, -64}, {300, 56}), kBody.Colored(kInk).Left());
    Button& attack =
        IconButton(card, "AttackLand", "Icons/Attack", At(anchor::kRight, {-18, 0}, {200, 104}), "red", "attack");
    attack.onClick.Bind(item, &MessageItem::OnButtonAttackClicked);
    item.ButtonBG = attack.Owner().Get<Image>();
    MirrorWhenReadFromRight(card);
}

void BuildRules(Object& row) {
    // Further down than a message's text: the heading and the marks over the rules' first line need more room.
    constexpr float kRulesTop = kTextTop + 6;
    MessageItem& item = RowBase(row, kRulesTop + kLine + 28);
    Object& card = Panel(row, "Card", Surface::Inset, Fill({0, 0, 0, 8}));
    item.BG = card.Get<Image>();
    // The card serves as bubble and background at once. The icon hangs on the row instead, which
    // is why both row and card are mirrored below.
    item.Bubble = card;
    item.Icon = Picture(row, {}, At(anchor::kTopLeft, {10, -8}, Vec2{kIcon}));
    item.TxtName = Label(card, {}, At(anchor::kTopLeft, {kIcon + 24, -10}, {500, 36}), kCaption.Colored(kGold).Left());
    LocalizeText& text =
        Label(card, {}, At(anchor::kTopLeft, {kIcon + 24, -kRulesTop}, {kRowWidth - kIcon - 50, kLine}), kNote.Left());
    text.smallestShare = 1;
    item.TxtMessage = text;
    MirrorWhenReadFromRight(row);
    MirrorWhenReadFromRight(card);
}

const Template myText{"Prefabs/Chat/MyMessage", [](Object& row) { BuildText(row, true); }};
const Template otherText{"Prefabs/Chat/OtherMessage", [](Object& row) { BuildText(row, false); }};
const Template mySticker{"Prefabs/Chat/MySticker", [](Object& row) { BuildSticker(row, true); }};
const Template otherSticker{"Prefabs/Chat/OtherSticker", [](Object& row) { BuildSticker(row, false); }};
const Template land{"Prefabs/Chat/LandMessage", BuildLand};
const Template rules{"Prefabs/Chat/RuleMessage", BuildRules};

// `rest` is what follows "Stickers/" and must be a single digit naming a pack whose sticker 0
// exists. Anything else returns false before the object is touched.
bool BuildStickerPack(Object& object, std::string_view rest) {
    const int pack = rest.empty() ? -1 : rest[0] - '0';
    // The length is tested first, so "12" is refused although its first digit alone might name a
    // pack. The Template called `rules` above does not get in the way, since a name before :: is
    // never looked up as a variable.
    if (rest.size() != 1 || !rules::IsSticker(pack, 0)) return false;
    Put(object, Fill());
    auto& animation = object.Add<StickerAnimation>();
    animation.pack = pack;
    animation.picture = Picture(object, {}, Fill());
    // The button covers the whole picture, so a tap anywhere on the sticker plays it again.
    MakeButton(object).onClick.Bind(animation, &StickerAnimation::Replay);
    return true;
}

const TemplateFamily stickers{"Stickers/", BuildStickerPack};

}  // namespace
}  // namespace zorvers
