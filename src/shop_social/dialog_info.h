#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

class Room;

/// Explains a room of the castle.
class DialogInfo : public DialogBase {
public:
    static inline Ref<DialogInfo> instance;

    static void Show(Ref<Room> room);
};

}  // namespace zorvers
