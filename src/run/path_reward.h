#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Text;

/// An elixir barrel on the path of an attacked land, on the root of the template "Prefabs/UI/PathReward".
class PathReward : public Component {
public:
    Ref<Object> Canvas;
    Ref<Text> txtAmount;

    void Init(int index, int amount, bool showAmount);
    void Collect();

private:
    int elixirIndex = 0, elixirAmount = 0;
};

}  // namespace zorvers
