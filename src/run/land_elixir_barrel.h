#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Text;

/// The barrel of elixir on the player's own land, which a tap collects.
class LandElixirBarrel : public Component {
public:
    Ref<Text> elixirCountTxt;

    void Init(int elixir);
    void Collect();

private:
    void OnUpdate() override;

    int amount = 0;
};

}  // namespace zorvers
