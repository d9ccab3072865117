#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;

/// The button of one single-player level. Its object is named by the level's number.
class SinglePlayLevel : public Component {
public:
    int LevelStars = 0;
    int levelNo = 0;
    /// One child for each slot, with the filled star as its first child.
    Ref<Object> starsHolder;
    Ref<LocalizeText> TxtLevelName, TxtLevelNo;

    void OnClicked();

private:
    void OnStart() override;
};

}  // namespace zorvers
