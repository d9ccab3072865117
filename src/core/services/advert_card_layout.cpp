/*
 * Builds the advert card's object tree and registers it as a template under
 * AdvertService::kCardTemplate. The builder adds the AdvertCard component and then fills in its
 * references, which AdvertCard uses from OnStart on without testing them. The close and collect
 * buttons both lead to AdvertCard::Close; the time watched, not the button, decides whether the
 * reward is earned.
 */
#include "core/services/advert_card.h"
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "platform/services/advert_service.h"

namespace zorvers {
namespace {

using namespace kit;

/// Gives back the picture that bounces.
Object& BuildPoster(Object& body) {
    Object& poster = Panel(body, "Poster", Surface::Tile, AlongTop(400, 10), kPurple);
    Object& bottle = Picture(poster, "Icons/Elixir", Around(anchor::kLeft, {200, 10}, {270, 270})).Owner();
    Picture(poster, "Icons/Star", Around(anchor::kLeft, {75, 130}, {64, 64}));
    Picture(poster, "Icons/Star", Around(anchor::kLeft, {335, -110}, {48, 48}));
    Label(poster, "advert_product", At(anchor::kTopRight, {-40, -50}, {590, 110}), kTitle.Colored(kGold));
    Label(poster, "advert_slogan", At(anchor::kTopRight, {-40, -170}, {590, 170}), kHeading);
    return bottle;
}

void BuildAdvertCard(Object& root) {
    Canvas::AddTo(root, kTopOrder);
    const DialogParts frame = Dialog(root, "Advert", "advert_title", {1140, 760}, "blue");
    auto& card = root.Add<AdvertCard>();
    card.panel = frame.panel.Owner();
    card.mascot = BuildPoster(frame.body);
    frame.close.onClick.Bind(card, &AdvertCard::Close);

    // ShowProgress hides this group as a whole when the time is up, so the bar and its label have
    // to stay inside it.
    card.countdown = Group(frame.body, "Countdown", AlongBottom(160, 10));
    Label(*card.countdown, "advert_keep_watching", AlongTop(70));
    const BarParts bar = Bar(*card.countdown, "Progress", AlongBottom(60, 15, 120));
    card.progress = bar.slider;
    card.secondsLeft = bar.text;

    // Shares the bottom of the card with the countdown; ShowProgress keeps just one of the two
    // active.
    card.collect = TextButton(frame.body, "AdvertReward", "advert_collect", At(anchor::kBottom, {0, 35}, {440, 110}));
    card.collect->onClick.Bind(card, &AdvertCard::Close);
}

const Template advertCard{std::string{AdvertService::kCardTemplate}, BuildAdvertCard};

}  // namespace
}  // namespace zorvers
