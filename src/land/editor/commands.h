#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class Image;
class Item;
class LocalizeText;
class Slider;
class Text;

/// Fills the parts of one button of a command bar.
struct CommandButton {
    Ref<Object> go;
    Ref<Image> Background;
    Ref<LocalizeText> Title;
    Ref<Image> Icon;
    Ref<Text> Price;

    CommandButton(Object& object, const Sprite& icon);
    CommandButton(Object& object, const Sprite& icon, std::string_view titleKey);
    /// A price below 1 is not shown.
    CommandButton(Object& object, const Sprite& icon, std::string_view titleKey, int price);
};

/// Shows a trap's stored elixir against its capacity.
struct CommandSlider {
    Ref<Slider> Progress;
    Ref<Text> ProgressStatus;

    CommandSlider(Slider& slider, const Item& item);
};

/// The base of the buttons that appear for the selected room or land item.
class Commands : public Component {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static inline const Vec2 kHiddenPosition{0, -250};

    std::string commandButtonTemplate = "Prefabs/UI/CommandButton";
    std::string commandSliderTemplate = "Prefabs/UI/CommandSlider";
    std::vector<Ref<Object>> Buttons;
    bool Visible = false;
    Ref<Object> myTrans;

    void Reset();
    /// Lines the buttons up, a small one at each end, and lets them rise one after another.
    void ButtonReposition();
    void _Hide();
    Routine TweenMov(Ref<Object> target, Vec2 start, Vec2 end, float time, float delay);
    Routine DisableUpgradeButton();
    /// The third button.
    Ref<Button> CommandButton() const;

protected:
    /// Slides the whole bar, replacing a slide that is under way.
    void Slide(Vec2 start, Vec2 end);

private:
    RoutineId slide = 0;
};

}  // namespace zorvers
