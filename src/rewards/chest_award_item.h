#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;

/// One thing in a chest.
struct ChestReward {
    /// "Gem", "Gold" or, for a trap card, "Cart".
    std::string RewardName;
    int Amount = 0;
    bool IsCart = false;
    int ItemID = 0;
};

/// A tile of the summary under an opened chest. Its pictures are all on its own object.
class ChestAwardItem : public Component {
public:
    Ref<Image> imgCard, cardType;
    Ref<LocalizeText> txtAmount;
    ChestReward reward;

    static ChestAwardItem& Build(Object& parent);
    void Init(const ChestReward& shown);
};

}  // namespace zorvers
