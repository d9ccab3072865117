#pragma once

#include <vector>

#include "core/data/convertor.h"
#include "core/data/table_records.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class LocalizeText;
class ScrollView;

/// The witch's room of trap cards.
class Witch : public Component {
public:
    static inline Ref<Witch> instance;

    Ref<Object> Content, UnlockedGroup, LockedHolder, LockedGroup, cardTemplate;
    Ref<LocalizeText> TrapsInfo, SortingText, FoundedCards;
    Ref<Object> Xp, CloseBtn;
    /// Each stands in a counter whose last child is its "+" button.
    Ref<Text> CurrentGem, CurrentGold;
    Ref<Text> txtLevel;
    Ref<ScrollView> MainScrollRect;
    Ref<Button> SortingBtn;
    Convertor XpConvertor{IncType::VALUEwithMAX, 0, 1000, 0};
    /// Clear it to have the grids rebuilt at the next opening.
    bool loaded = false;

    static void Show() { instance->_Show(); }
    void Hide();
    /// At once, leaving the modal flag and the hidden HUD to the dialog that comes next.
    void HideBeforeShowUnlockDialog();
    void SetXpProgress(int xp, int level, int maxProgress);

    void OnClickSort();
    void OnGoldPlus();
    void OnGemPlus();
    void OnLevelClick();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void _Show();
    void FillContent();
    void SplitTraps();
    void BubbleSort(std::vector<itemsClass>& traps) const;
    /// Returns the height of the grid.
    float PlaceCards(Object& group, const std::vector<itemsClass>& traps, float top, float rowStep, bool fadeIn);
    void GuideTutorial();
    Routine ScrollToTop();

    int sortIndex = 0;
    std::vector<itemsClass> unlockedTraps, lockedTraps;
};

/// Lets a cinematic reach into the card room's content.
class GetWitchContentItems : public Component {
public:
    static inline Ref<GetWitchContentItems> instance;

    Object& GetChildContent() const;
    void SetParent(Object& rectangle) const;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace zorvers
