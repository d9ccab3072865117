#include "shop_social/credits_roll.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {

void CreditsRoll::Restart() {
    if (content) content->Ui().SetAnchoredPosition({0, 0});
}

void CreditsRoll::OnUpdate() {
    UiRect& rect = content->Ui();
    float y = rect.AnchoredPosition().y + speed * Time::Delta();
    // Once the last line has gone over the top, the first comes up from below.
    if (y > rect.Height()) y = -Owner().Ui().Height();
    rect.SetAnchoredPosition({0, y});
}

}  // namespace zorvers
