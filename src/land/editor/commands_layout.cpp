/*
 * Registers the templates of the command bar's buttons and of its elixir slider, under the paths
 * that Commands holds as defaults, plus a small button with just a picture. CommandButton finds
 * their parts by name and order, so both have to change together.
 */
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

using namespace kit;

void MakeCommand(Object& object, Vec2 size) {
    Put(object, Sized(size));
    // CommandButton keeps this image as its Background.
    object.Add<Image>(ButtonSprite("blue"));
    MakeButton(object);
}

void BuildCommandButton(Object& object) {
    MakeCommand(object, {244, 132});
    Picture(object, {}, At(anchor::kLeft, {10, 5}, {84, 84}));
    Label(object, {}, Fill({96, 14, 14, 24}), kNumber.Aligned(anchor::kTop)).Owner().name = "Title";
    Object& price = Row(object, "PriceGroup", At(anchor::kBottomRight, {-14, 22}, {134, 44}), 4);
    // The label has to be the first child of the row, because CommandButton takes the price text
    // from Child(0).
    Label(price, {}, Sized(0, 44), kCaption).Owner().Add<FitToContent>(true, false);
    Picture(price, "Icons/Gold", Sized(36, 36));
}

void BuildMiniCommandButton(Object& object) {
    MakeCommand(object, {104, 104});
    Picture(object, {}, Fill({14, 14, 12, 22}));
}

void BuildCommandSlider(Object& object) {
    Put(object, Sized(244, 56));
    Pill(object, "Elixir", "Icons/Elixir", Sized(244, 56), kElixir);
}

const Template commandButton{"Prefabs/UI/CommandButton", BuildCommandButton};
const Template miniCommandButton{"Prefabs/UI/MiniCommandButton", BuildMiniCommandButton};
const Template commandSlider{"Prefabs/UI/CommandSlider", BuildCommandSlider};

}  // namespace

}  // namespace zorvers
