#pragma once

#include "land/traps/explosive.h"

namespace zorvers {

/// Blows up at the first touch.
class Tnt : public Explosive {
public:
    void HitPlayer() override;

private:
    void OnReturned() override;
};

}  // namespace zorvers
