#pragma once

#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

/// The leaderboards.
class DialogLeaderBoard : public DialogBase {
public:
    static inline Ref<DialogLeaderBoard> instance;

    static void HideConnectionIndicator();

    void LeaderBoardClicked();
    void Init(const std::vector<cupBoardClass>& rows, BoardType type);
};

}  // namespace zorvers
