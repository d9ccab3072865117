#pragma once

#include "core/ui/kit/style.h"
#include "core/ui/localize_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace zorvers {
class DialogBase;
}

/// The parts that every screen is made of. Each adds one child to `parent`. A `key` is a text key, and may be empty for
/// a text that code fills; a `sprite` is a path such as "Icons/Gold", and may be empty likewise; a `color` is one of
/// "green", "red", "blue", "gold", "purple" and, for buttons, "gray".
namespace zorvers::kit {

using Name = std::string_view;

/// A new overlay canvas at the top of the scene.
Object& Screen(Name name, int sortingOrder = kSceneOrder);
/// An invisible rectangle.
Object& Group(Object& parent, Name name, const Place& place = Fill());
void Put(Object& object, const Place& place);

/// Keeps its shape and lets touches through.
Image& Picture(Object& parent, Name sprite, const Place& place);
/// Shrinks rather than overflow.
LocalizeText& Label(Object& parent, Name key, const Place& place, const TextStyle& style = kBody);
/// A label that grows downwards with its text.
LocalizeText& Paragraph(Object& parent, Name key, const Place& place, const TextStyle& style = kBody);

enum class Surface {
    /// Parchment in wood.
    Frame,
    /// A darker patch of parchment.
    Inset,
    /// A raised light card.
    Paper,
    /// Translucent ink, for things over the world.
    Dark,
    /// A raised card in the given tint.
    Tile,
    /// A flat patch in the given tint.
    Round,
    Bubble,
    /// The violet ground of a full-screen page.
    Page,
};
/// Stops touches, and gives back its object to build on.
Object& Panel(Object& parent, Name name, Surface surface, const Place& place, Color tint = kWhite);
/// Darkens all of `parent` and stops touches. At alpha 0 it only stops them.
Image& Backdrop(Object& parent, float alpha = 0.75f);
/// Gives back its title. Its own object is the title's parent.
LocalizeText& Ribbon(Object& parent, Name key, const Place& place, Name color = "red");
/// A red count or mark on the top right corner of `parent`. Its own object is the text's parent.
LocalizeText& Badge(Object& parent, Name literal = "!");

/// An icon and a number, centred together however long the number is.
struct AmountParts {
    Object& root;
    Image& icon;
    LocalizeText& text;
};
AmountParts Amount(Object& parent, Name sprite, const Place& place, const TextStyle& style = kNumber);

/// In Persian and Arabic, once `object` is built, turns its children about its vertical middle: what stood on the left
/// stands on the right, and texts aligned to one side align to the other.
void MirrorWhenReadFromRight(Object& object);
/// In Persian and Arabic, once `object` is built, moves it to the other side of its parent, as a close button goes from
/// the top right corner to the top left. A mirrored panel leaves such a part to itself.
void MoveWhenReadFromRight(Object& object);
/// An arrow that means "next" or "back" points the other way in Persian and Arabic. Every "Icons/Next" and
/// "Icons/Back" picture does.
void PointInReadingDirection(Object& icon);
/// A row or a grid that runs from the right in Persian and Arabic. Every `Row`, `Grid` and `GridList` does. On a
/// horizontal scroll view, for a strip that its owner lays out from the right, the wheel moves from that end.
void RunInReadingOrder(Object& row);
/// A bar that fills from the right in Persian and Arabic. Every `Bar` does, and a `Pill` turns whole. On an Image
/// alone, its fill amount counts from the right.
void FillInReadingOrder(Object& bar);
/// For a part whose direction means the same in every language, such as a step from one number to the next, or a
/// gauge of the hero in the world.
void KeepLeftToRight(Object& part);
/// Turns what lies under `root` to the reading order of the language now chosen.
void FollowReadingDirection(Object& root);

/// An icon, a name and a value on a patch of parchment, in reading order.
struct StatParts {
    Object& root;
    Image& icon;
    LocalizeText& label;
    LocalizeText& value;
};
StatParts StatRow(Object& parent, Name sprite, Name key, const Place& place);

struct BarParts {
    Object& root;
    Slider& slider;
    Image& fill;
    LocalizeText& text;
};
/// A dark track with a fill, from 0 to 1 and empty at first, under a centred text. It fills in reading order.
BarParts Bar(Object& parent, Name name, const Place& place, Color fill = kGreen);

struct PillParts : BarParts {
    Image& icon;
};
/// A counter: a bar with a large icon on its starting end and its text on the other.
PillParts Pill(Object& parent, Name name, Name sprite, const Place& place, Color fill = kGold);

struct LevelPillParts : PillParts {
    LocalizeText& level;
};
/// The experience counter. Its level stands on its child "Icon Level", and its value is its child "XP".
LevelPillParts LevelPill(Object& parent, Name name, const Place& place);

struct CardParts {
    Object& root;
    Image& frame;
    Image& picture;
    BarParts bar;
};
/// A trap card of rarity 1 to 4, about 3:4.
CardParts Card(Object& parent, Name name, int rarity, const Place& place);
Sprite CardSprite(int rarity);

/// Makes anything a button that sinks and clicks. It takes the touches on its own and its children's panels.
Button& MakeButton(Object& object);
Sprite ButtonSprite(Name color);
/// A button with nothing on it yet. Its picture is the Image of its own object.
Button& BlankButton(Object& parent, Name name, const Place& place, Name color = "green");
/// Its label is its child "Text".
Button& TextButton(Object& parent, Name name, Name key, const Place& place, Name color = "green");
/// Its picture is its child "Icon". With a `key` it has a caption, its child "Text", on its lower edge.
Button& IconButton(Object& parent, Name name, Name sprite, const Place& place, Name color = "blue", Name key = {});
/// Given a place on the right, it stands on the left in Persian and Arabic.
Button& CloseButton(Object& parent, const Place& place);
/// An invisible, silent button.
Button& TapArea(Object& parent, Name name, const Place& place = Fill());
LocalizeText& LabelOf(const Component& control);

struct PriceButtonParts {
    Button& button;
    LocalizeText& label;
    Image& icon;
    LocalizeText& price;
};
/// A price with its currency; under a caption if there is a `key`, for which it wants to be 130 high.
PriceButtonParts PriceButton(Object& parent, Name name, Name key, Name sprite, const Place& place,
                             Name color = "green");

/// Tabs that share a parent exclude each other.
Toggle& Tab(Object& parent, Name name, Name key, const Place& place);
Toggle& Switch(Object& parent, Name name, const Place& place = Sized(140, 72));
/// Shows Persian and Arabic joined while they are typed. Its placeholder is a LocalizeText.
InputField& Field(Object& parent, Name name, Name placeholderKey, const Place& place);

/// Their children gather in the middle; change the LineLayout or GridLayout on the object for more. A row runs from
/// the right in Persian and Arabic.
Object& Row(Object& parent, Name name, const Place& place, float spacing = kGap);
Object& Column(Object& parent, Name name, const Place& place, float spacing = kGap);
Object& Grid(Object& parent, Name name, const Place& place, Vec2 cellSize, float spacing = kGap);

struct ListParts {
    ScrollView& scroll;
    Object& content;
};
enum class Scrolling { Vertical, Horizontal };
/// A scroll view whose content hangs from the top (or the left). Its owner places the rows and sizes the content.
ListParts Scroller(Object& parent, Name name, const Place& place, Scrolling direction = Scrolling::Vertical);
/// A scroll view that lines up its children, as wide (or high) as itself, and grows with them.
ListParts List(Object& parent, Name name, const Place& place, Scrolling direction = Scrolling::Vertical,
               float spacing = kGap);
ListParts GridList(Object& parent, Name name, const Place& place, Vec2 cellSize, float spacing = kGap);

struct DialogParts {
    /// Fills the screen. The dialog's component goes here.
    Object& root;
    Image& backdrop;
    /// Has a CanvasGroup.
    Image& panel;
    LocalizeText& title;
    Button& close;
    /// The free parchment: 100 narrower and 150 lower than the panel.
    Object& body;

    /// Adds the dialog's component, with the fields of DialogBase filled.
    template <std::derived_from<DialogBase> T>
    T& Add() const {
        T& dialog = root.Add<T>();
        dialog.BlackBG = backdrop;
        dialog.Dialog = panel;
        return dialog;
    }
};
/// A backdrop and a framed panel with a ribbon and a close button. It fits every window up to 1800x940.
DialogParts Dialog(Object& parent, Name name, Name titleKey, Vec2 size, Name color = "red");

}  // namespace zorvers::kit
