/*
 * Builds the pieces of a screen as child objects, from bare groups up to whole dialogs. Group
 * creates a child and Put applies its Place; the larger builders are made of the smaller ones.
 * Several of them read the height of what they have just placed to scale borders, insets and
 * fonts, so placing has to come before measuring. The returned structs refer to the live parts,
 * which can still be changed: Pill moves the text that Bar made, and LevelPill enlarges the icon
 * that Pill made.
 */
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

constexpr float kOutline = 0.1f;

// Adds an image that takes no pointer events. An empty sprite name loads nothing and leaves the
// sprite blank to be set later, as Card does with its picture.
Image& Decoration(Object& parent, Name name, Name sprite, const Place& place) {
    Image& image = Group(parent, name, place).Add<Image>(sprite.empty() ? Sprite{} : Sprite::Load(sprite));
    image.takesPointer = false;
    return image;
}

}  // namespace

Object& Screen(Name name, int sortingOrder) {
    return Canvas::AddTo(Object::Create(std::string{name}), sortingOrder).Owner();
}

void Put(Object& object, const Place& place) {
    object.Ui().Set(place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
    // Only a positive weight touches the LayoutItem, so a later Put with weight 0 leaves an
    // earlier weight in force.
    if (place.weight > 0) object.GetOrAdd<LayoutItem>().weight = place.weight;
}

Object& Group(Object& parent, Name name, const Place& place) {
    Object& object = parent.AddChild(std::string{name});
    Put(object, place);
    return object;
}

Image& Picture(Object& parent, Name sprite, const Place& place) {
    Image& image = Decoration(parent, "Icon", sprite, place);
    image.keepAspect = true;
    if (sprite == "Icons/Next" || sprite == "Icons/Back") PointInReadingDirection(image.Owner());
    return image;
}

LocalizeText& Label(Object& parent, Name key, const Place& place, const TextStyle& style) {
    auto& text = Group(parent, "Text", place).Add<LocalizeText>();
    text.fontSize = style.size;
    text.color = style.color;
    text.alignment = style.alignment;
    text.outline = style.outlined ? kOutline : 0;
    text.outlineColor = kInk;
    // With an empty key nothing is set, and the caller supplies the text afterwards, as Badge
    // does.
    if (!key.empty()) text.SetTranslateText(std::string{key});
    return text;
}

LocalizeText& Paragraph(Object& parent, Name key, const Place& place, const TextStyle& style) {
    LocalizeText& text = Label(parent, key, place, style);
    // The width stays as placed, and the height follows the text.
    text.Owner().Add<FitToContent>(false, true);
    return text;
}

Object& Panel(Object& parent, Name name, Surface surface, const Place& place, Color tint) {
    // Indexed by the value of Surface, so the order here must match the enum, and a new surface
    // needs its sprite at the same index.
    constexpr Name kSprites[] = {"UI/Frame", "UI/Inset", "UI/Paper",  "UI/Dark",
                                 "UI/Tile",  "UI/Round", "UI/Bubble", "UI/Page"};
    Object& panel = Group(parent, name, place);
    panel.Add<Image>(Sprite::Load(kSprites[static_cast<int>(surface)])).color = tint;
    return panel;
}

Image& Backdrop(Object& parent, float alpha) {
    Image& backdrop = Group(parent, "Backdrop").Add<Image>();
    backdrop.color = kBlack.WithAlpha(alpha);
    return backdrop;
}

LocalizeText& Ribbon(Object& parent, Name key, const Place& place, Name color) {
    Image& ribbon = Decoration(parent, "Ribbon", fmt::format("UI/Ribbon_{}", color), place);
    // Borders, insets and title shrink or grow together. On a ribbon half as high as its sprite,
    // scale is 0.5, the side insets are 42 and the title's size is 30.
    const float scale = ribbon.borderScale = ribbon.Owner().Ui().Height() / ribbon.sprite.Size().y;
    return Label(ribbon.Owner(), key, Fill({84 * scale, 84 * scale, 8 * scale, 26 * scale}),
                 kTitle.Sized(kTitle.size * scale));
}

LocalizeText& Badge(Object& parent, Name literal) {
    Image& badge = Decoration(parent, "Badge", "UI/Badge", Around(anchor::kTopRight, {-12, -12}, {52, 50}));
    LocalizeText& text = Label(badge.Owner(), {}, Fill(6), kCaption);
    text.wraps = false;
    // A literal goes straight to SetText, so it is neither looked up as a key nor shaped.
    text.SetText(std::string{literal});
    return text;
}

AmountParts Amount(Object& parent, Name sprite, const Place& place, const TextStyle& style) {
    Object& root = Row(parent, "Amount", place, style.size * 0.2f);
    root.Get<LineLayout>()->alignment = style.alignment;
    // A number reads from the left in every language, and its icon goes before it.
    KeepLeftToRight(root);
    Image& icon = Picture(root, sprite, Sized(Vec2{style.size * 1.35f}));
    // Starts with no width; FitToContent then widens it to the number.
    LocalizeText& text = Label(root, {}, Sized(0, style.size * 1.35f), style);
    text.Owner().Add<FitToContent>(true, false);
    return {root, icon, text};
}

StatParts StatRow(Object& parent, Name sprite, Name key, const Place& place) {
    Object& root = Panel(parent, "Stat", Surface::Inset, place);
    MirrorWhenReadFromRight(root);
    const float height = root.Ui().Height();
    // The caption ends and the value begins at 66% of the width. In a row of 600 by 80 the icon
    // takes 12 to 92, the caption 106 to 396 and the value 396 to 578.
    return {root, Picture(root, sprite, AlongLeft(height, 12, height * 0.1f)),
            Label(root, key, {{0, 0}, {0.66f, 1}, anchor::kLeft, {height + 26, 0}, {-height - 26, -6}}, kBody.Left()),
            Label(root, {}, {{0.66f, 0}, {1, 1}, anchor::kRight, {-22, 0}, {-22, -6}}, kNumber.Right())};
}

BarParts Bar(Object& parent, Name name, const Place& place, Color fillColor) {
    Object& root = Decoration(parent, name, "UI/Pill", place).Owner();
    // Measured on the placed object, because in a stretched Place the size is only a difference
    // from the parent and may be negative.
    const float height = root.Ui().Height();
    Image& fill = Decoration(Group(root, "Track", Fill(4)), "Fill", "UI/Fill", Fill());
    fill.color = fillColor;
    Slider& slider = root.Add<Slider>();
    slider.fill = fill.Owner();
    slider.SetValue(0);
    FillInReadingOrder(root);
    // The font follows the bar's height within limits: 38 high gives about 25, while 70 high would
    // give 46 and is held at 40.
    LocalizeText& text =
        Label(root, {}, Fill({height * 0.3f, height * 0.3f, 0, 0}), kNumber.Sized(Clamp(height * 0.66f, 22, 40)));
    text.wraps = false;
    return {root, slider, fill, text};
}

PillParts Pill(Object& parent, Name name, Name sprite, const Place& place, Color fill) {
    const BarParts bar = Bar(parent, name, place, fill);
    const float height = bar.root.Ui().Height();
    // Clears the icon, which is centred at 0.3 of the height and 1.45 heights wide. At a height of
    // 60 the icon ends at 61.5 and the text starts at 66.
    Put(bar.text.Owner(), Fill({height * 1.1f, height * 0.4f, 0, 0}));
    bar.text.alignment = anchor::kRight;
    MirrorWhenReadFromRight(bar.root);
    return {bar, Picture(bar.root, sprite, Around(anchor::kLeft, {height * 0.3f, 0}, Vec2{height * 1.45f}))};
}

LevelPillParts LevelPill(Object& parent, Name name, const Place& place) {
    const PillParts pill = Pill(parent, name, "Icons/XP", place, kBlue);
    Object& badge = pill.icon.Owner();
    badge.name = "Icon Level";
    badge.Ui().SetSize(badge.Ui().Size() * 1.2f);
    pill.text.Owner().name = "XP";
    // The inset is taken from the icon's height after it has grown, so the number keeps its
    // proportion to the badge.
    return {pill, Label(badge, {}, Fill(badge.Ui().Height() * 0.2f), kNumber)};
}

// Rarities outside 1 to 4 take the nearest card: 0 gives the first and 7 the fourth.
Sprite CardSprite(int rarity) { return Sprite::Load(fmt::format("UI/Card{}", Clamp(rarity, 1, 4))); }

CardParts Card(Object& parent, Name name, int rarity, const Place& place) {
    Object& root = Group(parent, name, place);
    Image& frame = root.Add<Image>(CardSprite(rarity));
    // The picture stops 70 units above the bottom edge, clear of the bar, whose top is at 15 + 38
    // = 53.
    return {root, frame, Picture(root, {}, Fill({16, 16, 16, 70})), Bar(root, "Bar", AlongBottom(38, 15, 14), kBlue)};
}

DialogParts Dialog(Object& parent, Name name, Name titleKey, Vec2 size, Name color) {
    Object& root = Group(parent, name);
    Image& backdrop = Backdrop(root);
    Object& panel = Panel(root, "Panel", Surface::Frame, Centered({0, -18}, size));
    // Belongs to the panel alone, so fading this group leaves the backdrop as it is.
    panel.Add<CanvasGroup>();
    Object& body = Group(panel, "Body", Fill({50, 50, 100, 50}));
    // The ribbon is 220 narrower than the panel, between 440 and 820: a panel 900 wide gets 680.
    // It hangs 80 units below the panel's top, and the body starts at 100.
    LocalizeText& title =
        Ribbon(panel, titleKey, Around(anchor::kTop, {0, -18}, {Clamp(size.x - 220, 440, 820), 124}), color);
    return {
        root, backdrop, *panel.Get<Image>(), title, CloseButton(panel, Around(anchor::kTopRight, {-34, -30}, {92, 92})),
        body};
}

}  // namespace zorvers::kit
