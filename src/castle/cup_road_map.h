#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

class ScrollView;

/// The cup road and the player's profile.
class CupRoadMap : public Component {
public:
    static inline Ref<CupRoadMap> instance;

    Ref<Object> LeftArrow;
    Ref<Object> RightArrow;
    Ref<Object> CloseBtn;
    Ref<ScrollView> MainScrollRect;

    static void Show();
    static void Hide();

    void ReloadMap();
    void ShowDeathCauses(const std::vector<int>& itemIDs);
};

}  // namespace zorvers
