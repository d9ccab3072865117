#pragma once

#include "platform/scene/object.h"

namespace zorvers {

/// Lets the hero's victory clips speak and laugh.
class ReachingBankController : public Component {
public:
    std::vector<NamedOperation> Operations() override;
};

/// The same for the clips of the bank's door, which also creak.
class BankDoorController : public ReachingBankController {
public:
    std::vector<NamedOperation> Operations() override;
};

/// Skips the victory at a double tap.
class SkipReachingAnimation : public Component {
public:
    void OnClicked();
};

}  // namespace zorvers
