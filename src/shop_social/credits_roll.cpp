#include "shop_social/credits_roll.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace zorvers {

void CreditsRoll::Restart() {
    if (content) content->Ui().SetAnchoredPosition({0, -Owner().Ui().Height()});
}

void CreditsRoll::OnUpdate() {
    UiRect& rect = content->Ui();
    const float y = rect.AnchoredPosition().y + speed * Time::Delta();
    if (y > rect.Height()) return Restart();
    rect.SetAnchoredPosition({0, y});
}

}  // namespace zorvers
