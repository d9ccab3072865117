#pragma once

#include "core/data/table_records.h"
#include "core/ui/kit/style.h"

namespace zorvers {

class Image;
class LocalizeText;
class Slider;

/// A trap's card with its level and the progress toward the next. It breathes while that upgrade can be made.
class TrapTile : public Component {
public:
    itemsClass item;
    Ref<Image> frame, ItemIcon, ImgLevelBG, ImgUpgradeArrow, progressImage;
    Ref<LocalizeText> ItemLevel, ItemCards;
    Ref<Slider> Progress;
    Ref<Object> UpgradeStuff;
    bool upgradeAvailable = false;

    /// Builds the card's picture as a child of this tile's object, and fills the fields above.
    void BuildFace();

protected:
    void ShowItem(int itemId);
    void ShowOwnedLevel();

private:
    void OnUpdate() override;
};

/// A trap of the player's land, in the defense report.
class DefenseButtonItem : public TrapTile {
public:
    Ref<Image> UpgradeGlow;

    void Init(int itemId);
    void OnClicked();
};

/// A trap in the witch's card room, owned or not.
class WitchItem : public TrapTile {
public:
    Ref<Object> DisabledBackground;
    Ref<LocalizeText> DisabledInfo;

    void Init(int itemId);
    void OnClicked();

private:
    bool leagueAvailabe = true, isUnlocked = true;
};

}  // namespace zorvers
