/*
 * Builds the kit's buttons, toggles and text field as children of a given parent. Buttons grow in
 * layers: BlankButton makes the rectangle and its picture, MakeButton turns that into a control
 * with a click sound, and the text, icon, close and price variants put their children on top. Tab
 * and Switch get their sound through the same AddClicking, while TapArea adds a bare Button and
 * stays silent.
 */
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/fa.h"
#include "core/ui/kit/kit.h"

namespace zorvers::kit {
namespace {

/// The face of a button lies above its lip.
constexpr Insets kFace{18, 18, 6, 16};

/// Goes on an object before its control, whose click may switch the control off.
class ClickSound : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (const auto control = Owner().Get<Control>(); control && control->IsInteractable())
            AudioManager::PlayClick();
    }
};

template <class T>
T& AddClicking(Object& object) {
    object.Add<ClickSound>();
    return object.Add<T>();
}

// The text is 42% of the button's height, kept from 26 to 52: a height of 100 gives 42, and 50
// gives 26 rather than 21. The button must therefore have its place before this is called.
TextStyle FaceStyle(Object& button) { return kHeading.Sized(Clamp(button.Ui().Height() * 0.42f, 26, 52)); }

}  // namespace

Button& MakeButton(Object& object) {
    // An object that draws nothing gets a clear image, since a Graphic has to be there to take the
    // touches. One that is already there keeps its look.
    if (!object.Get<Graphic>()) object.Add<Image>().color = kClear;
    object.Get<Graphic>()->takesPointer = true;
    return AddClicking<Button>(object);
}

Sprite ButtonSprite(Name color) { return Sprite::Load(fmt::format("UI/Button_{}", color)); }

Button& BlankButton(Object& parent, Name name, const Place& place, Name color) {
    Object& object = Group(parent, name, place);
    object.Add<Image>(ButtonSprite(color));
    return MakeButton(object);
}

Button& TextButton(Object& parent, Name name, Name key, const Place& place, Name color) {
    Button& button = BlankButton(parent, name, place, color);
    Label(button.Owner(), key, Fill(kFace), FaceStyle(button.Owner()));
    return button;
}

Button& IconButton(Object& parent, Name name, Name sprite, const Place& place, Name color, Name key) {
    Button& button = BlankButton(parent, name, place, color);
    // On a button 100 high the picture stays 15 from the sides and the top, and 24 from the bottom
    // to clear the lip. With a caption it moves up, to 9 from the top and 46 from the bottom.
    const float side = button.Owner().Ui().Height() * 0.15f;
    Picture(button.Owner(), sprite, Fill({side, side, key.empty() ? side : side * 0.6f, key.empty() ? side + 9 : 46}));
    if (!key.empty()) Label(button.Owner(), key, AlongBottom(40, 10, 6), kCaption).wraps = false;
    return button;
}

Button& CloseButton(Object& parent, const Place& place) {
    Button& close = IconButton(parent, "Close", "Icons/Close", place, "red");
    MoveWhenReadFromRight(close.Owner());
    return close;
}

Button& TapArea(Object& parent, Name name, const Place& place) {
    Object& object = Group(parent, name, place);
    object.Add<Image>().color = kClear;
    Button& button = object.Add<Button>();
    button.sinksWhenPressed = button.dimsWhenOff = false;
    return button;
}

// The control's object must have a child "Text" with a LocalizeText, as a TextButton has; an
// IconButton made without a key has none.
LocalizeText& LabelOf(const Component& control) { return *control.Owner().Find("Text")->Get<LocalizeText>(); }

PriceButtonParts PriceButton(Object& parent, Name name, Name key, Name sprite, const Place& place, Name color) {
    Button& button = BlankButton(parent, name, place, color);
    Object& object = button.Owner();
    // At a height of 130 the caption takes 44.2, so the price begins 50.2 below the top. Without a
    // key the price has the whole face and the larger style, and the label is still made, so that
    // the returned reference is valid.
    const float captionHeight = key.empty() ? 0 : object.Ui().Height() * 0.34f;
    LocalizeText& label = Label(object, key, AlongTop(captionHeight, kFace.top + 3, kFace.left), kCaption.Sized(32));
    const AmountParts price =
        Amount(object, sprite, Fill({kFace.left, kFace.right, kFace.top + captionHeight, kFace.bottom}),
               key.empty() ? FaceStyle(object) : kNumber);
    return {button, label, price.icon, price.text};
}

Toggle& Tab(Object& parent, Name name, Name key, const Place& place) {
    // The first tab makes the group, and later ones under the same parent find it.
    parent.GetOrAdd<ToggleGroup>();
    Object& object = Group(parent, name, place);
    object.Add<Image>(ButtonSprite("gray"));
    Object& lit = Group(object, "On");
    lit.Add<Image>(ButtonSprite("blue"));
    lit.SetActive(false);
    Label(object, key, Fill(kFace), FaceStyle(object));
    Toggle& toggle = AddClicking<Toggle>(object);
    toggle.onMark = lit;
    return toggle;
}

Toggle& Switch(Object& parent, Name name, const Place& place) {
    Object& object = Group(parent, name, place);
    object.Add<Image>(Sprite::Load("UI/Pill"));
    const auto side = [&](Name sideName, Color color, Vec2 end) -> Object& {
        Object& mark = Group(object, sideName, Fill(5));
        mark.Add<Image>(Sprite::Load("UI/Fill")).color = color;
        // The knob is pushed outwards by 7: an end with x 0 gives -7, and x 1 gives 7. It is 4
        // larger than the switch is high, so 76 on a height of 72.
        Picture(mark, "UI/Knob", At(end, {(end.x - 0.5f) * 14, 0}, Vec2{object.Ui().Height() + 4}));
        // An on switch has its knob where reading goes, on the left in Persian and Arabic.
        MirrorWhenReadFromRight(mark);
        return mark;
    };
    Toggle& toggle = AddClicking<Toggle>(object);
    toggle.offMark = side("Off", kGray, anchor::kLeft);
    toggle.onMark = side("On", kGreen, anchor::kRight);
    // Only the off mark shows at first, so the two knobs are not seen together.
    toggle.onMark->SetActive(false);
    return toggle;
}

InputField& Field(Object& parent, Name name, Name placeholderKey, const Place& place) {
    Object& object = Group(parent, name, place);
    object.Add<Image>(Sprite::Load("UI/Field"));
    Object& line = Group(object, "Line", Fill({22, 22, 10, 6}));
    line.Add<Mask>();
    LocalizeText& display = Label(line, {}, Fill({4, 4, 0, 0}), kBody.Colored(kInk));
    // What a player types is shown as it stands, without its tags being read.
    display.markup = false;
    Object& placeholder = Label(line, placeholderKey, Fill(), kBody.Colored(kGray)).Owner();
    // Tells it apart from the typed text, whose label keeps the name "Text".
    placeholder.name = "Placeholder";
    Object& caret = Group(line, "Caret", Sized(3, kBody.size * 1.1f));
    caret.Add<Image>().color = kInk;
    caret.SetActive(false);

    InputField& field = object.Add<InputField>();
    field.display = display;
    field.placeholder = placeholder;
    field.caret = caret;
    // Returns a new string, so the typed text itself stays in reading order. The language's
    // direction is read at each call, and so follows a change of language.
    field.shape = [](const std::string& typed) {
        return Fa::faConvert(typed, Fa::Writer::Player, LocalizationManager::RightToLeft);
    };
    return field;
}

}  // namespace zorvers::kit
