#include "core/ui/holders.h"

#include "core/data/database.h"
#include "platform/ui/text.h"

namespace zorvers {

void stickerVisualClass::Unlock() const {
    Button->SetActive(false);
    Label->SetActive(true);
}

void stickerVisualClass::SetPrice() const {
    Button->SetActive(true);
    Label->SetActive(false);
    TxtGem->SetText(std::to_string(Database::GetStickerPrice(Id)));
}

}  // namespace zorvers
