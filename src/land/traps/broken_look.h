#pragma once

#include "land/traps/enemy.h"

namespace zorvers {

/// Lets a broken trap smoulder, and keeps its mere decoration still until it is repaired.
class BrokenLook : public Component {
public:
    Ref<Enemy> enemy;
    /// Parts of the model that only a working trap shows, such as flames.
    Ref<Object> live;
    /// What moves and hums all the time without the trap's own class driving it.
    std::vector<Ref<Component>> idling;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowWorking(bool working);

    Ref<Object> smoke;
};

}  // namespace zorvers
