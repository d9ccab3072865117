#pragma once

#include <string_view>

#include "core/data/convertor.h"
#include "core/data/records.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;

/// The bar of the cards collected toward a trap's next level, with the arrow beside it.
struct CardMeter {
    static constexpr Color kCollecting = Rgb(0x00aaff), kComplete = Rgb(0x00c800);

    Ref<Object> root;
    Ref<Slider> slider;
    Ref<Text> text;
    Ref<Image> fill, arrow;

    /// `center` is measured from the middle of `parent`.
    static CardMeter Build(Object& parent, Vec2 center, Vec2 size);
    /// Green when there are cards enough, otherwise blue.
    void ShowComplete(bool complete) const;
};

/// A card's picture on its coloured frame.
struct CardFace {
    Object& root;
    Image& frame;
    Image& picture;

    static CardFace Build(Object& parent, Vec2 size);
};

/// Sets a counter at once, also outside its range.
void JumpTo(Convertor& counter, double value);
/// From 0 to 0.5 and back, one and a half times a second.
float Throb();

/// What the chest opening and the reveal share: a card that turns over, beside its name and a counter that takes it in.
class RewardCard : public Component {
public:
    Ref<Image> CardBack, CardFront, FirstFrame, SecondFrame, ValueHolderIcon;
    Ref<LocalizeText> TxtAmount, TxtCategoryTitle, TxtRarity, TxtLevel;
    CardMeter meter;
    Ref<Object> ValueHolderGO;
    Ref<Text> TxtValueHolder;

    /// Adds "Card" with its "Back" and "Face", and "Info". Both start inactive, for the clips to bring in.
    void BuildCard(Object& parent, float y);

protected:
    void OnStart() override;
    void OnUpdate() override;

    /// Fills in all but the amount, the level and the bar.
    void ShowTrap(const itemsClass& item);
    /// Fills in the level and the bar's length. After the last level the bar is full at `total` cards.
    /// Tells whether `total` is enough for an upgrade.
    bool ShowOwnedCard(const itemsClass& item, const itemUnlockClass& owned, int total);
    /// `held` is what the player had before this gain.
    void ShowResource(PlayerData resource, int amount, int held);

    Convertor Progress{IncType::VALUEwithMAX, 0, 0, 0};
    Convertor ValueHolder{IncType::VALUE, 0, 10'000'000, 0};
    ItemRarity itemRarity = ItemRarity::none;
    bool atLastLevel = false, notifyWitchRoom = false;

private:
    void Colour(Color color) const;
};

}  // namespace zorvers
