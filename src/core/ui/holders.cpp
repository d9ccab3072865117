/*
 * Switches a sticker pack between its price and its owned label; each method sets both objects, so
 * calls work in any order.
 */
#include "core/ui/holders.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "platform/ui/text.h"

namespace zorvers {

void stickerVisualClass::Unlock() const {
    Button->SetActive(false);
    Label->SetActive(true);
}

void stickerVisualClass::SetPrice() const {
    Button->SetActive(true);
    Label->SetActive(false);
    TxtGem->SetText(GroupedNumber(Database::GetStickerPrice(Id)));
}

}  // namespace zorvers
