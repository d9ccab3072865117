#include "core/ui/kit/kit.h"
#include "rewards/reward_card.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

CardMeter CardMeter::Build(Object& parent, Vec2 center, Vec2 size) {
    const BarParts bar = Bar(parent, "Progress", Centered(center, size), kWhite);
    Image& arrow = Picture(bar.root, "Rewards/Arrow", Around(anchor::kLeft, {4, 6}, Vec2{size.y * 1.4f}));
    // The arrow stays at the end that the bar fills from.
    MirrorWhenReadFromRight(bar.root);
    return {bar.root, bar.slider, bar.text, bar.fill, arrow};
}

CardFace CardFace::Build(Object& parent, Vec2 size) {
    Object& root = Group(parent, "Face", Sized(size));
    Image& frame = root.Add<Image>(Sprite::Load("Rewards/CardFace"));
    Picture(root, "UI/Glow", Centered({0, size.y * 0.07f}, Vec2{size.x * 0.95f})).color = kWhite.WithAlpha(0.8f);
    return {root, frame, Picture(root, {}, Centered({0, size.y * 0.08f}, Vec2{size.x * 0.8f}))};
}

void RewardCard::BuildCard(Object& parent, float y) {
    const Vec2 size{330, 440};
    // The card stands left of its facts in every language: the opening's motion moves it from the chest by fixed
    // offsets, so a card placed on the right would fly in from beyond the screen's edge. The facts turn inside.
    Object& card = Group(parent, "Card", Centered({-270, y}, size));
    SecondFrame = AddRays(Group(card, "Halo"), {}, 900, kWhite);
    CardBack = Group(card, "Back").Add<Image>(Sprite::Load("Rewards/CardBack"));
    const CardFace face = CardFace::Build(card, size);
    FirstFrame = face.frame;
    CardFront = face.picture;
    TxtAmount = Label(face.root, {}, AlongBottom(80, 22, 24), kTitle);
    card.SetActive(false);

    Object& info = Group(parent, "Info", Centered({290, y}, {640, 400}));
    TxtCategoryTitle = Label(info, {}, AlongTop(120, 10), kTitle.Sized(84).Left());
    TxtCategoryTitle->wraps = false;
    TxtRarity = Label(info, {}, AlongTop(70, 130), kHeading.Left());
    TxtLevel = Label(info, {}, AlongTop(60, 200), kNumber.Left());
    meter = CardMeter::Build(info, {-50, -120}, {480, 68});
    const PillParts total = Pill(info, "Total", {}, Centered({-80, -70}, {420, 76}));
    ValueHolderGO = total.root;
    ValueHolderIcon = total.icon;
    TxtValueHolder = total.text;
    MirrorWhenReadFromRight(info);
    info.SetActive(false);
}

}  // namespace zorvers
