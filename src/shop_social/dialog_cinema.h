#pragma once

#include "platform/scene/component.h"

namespace zorvers {

/// The fortune wheel that an advert spins.
class DialogCinema : public Component {
public:
    static inline Ref<DialogCinema> instance;

    static void ShowInfo();
    static void SetPrizeIndex(int slot);
};

}  // namespace zorvers
