#pragma once

#include <map>
#include <vector>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;
class ScrollView;
class Slider;
class Text;

/// The cup road and the player's profile.
class CupRoadMap : public Component {
public:
    /// A share of wins, as a percentage, a count and a filled picture.
    struct Ratio {
        Ref<Text> percent;
        Ref<LocalizeText> counter;
        Ref<Image> gauge;
    };

    static inline Ref<CupRoadMap> instance;

    Ref<LocalizeText> TxtSeasonTimeLeft, Name, Level, League;
    Ref<Image> Avatar;
    Ratio attackRatio, defenseRatio;
    std::vector<Ref<Image>> DeathCauses, QuestionMarks;
    Ref<Object> ConnectingIndicator, ItemsRoot, Content, CupIndicator, FirstRewardPointer;
    Ref<Object> LeftArrow, RightArrow, CloseBtn;
    std::map<RoadMapItemType, Ref<Object>> templates;
    Ref<ScrollView> MainScrollRect;
    Ref<Slider> CupProgress, HighestCupProgress;
    int itemsDistance = 600;
    /// The width of the board under each item that tells its cups, which the bars run beneath.
    static constexpr int kMilestoneWidth = 190;

    static void Show() { instance->_Show(); }
    static void Hide() { instance->_Hide(); }
    void _Hide();
    /// Builds the items anew, without scrolling.
    void ReloadMap();
    void ShowDeathCauses(const std::vector<int>& itemIDs);
    void CollectResourceVisual(Object& item);

    void GotoInfoClicked() { ScrollTo(0); }
    void GotoCupIndicatorClicked() { ScrollTo(cupIndicatorXpos); }
    void OnSeasonTimerClicked();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void _Show();
    void Load();
    void InitRoad();
    int ItemX(int index) const { return itemsDistance * index + 60; }
    int BarLength(int cups) const;
    void ScrollTo(int x);
    void CountSeasonDown();
    Routine TutorialContetnAutoScroll();

    bool RoadNeedsLoading = true, loaded = false, scrolling = false;
    int cupIndicatorXpos = 0, seasonItemPos = 0;
    Vec2 startScrolling, endScrolling;
    float startTime = 0;
    double seasonTimeLeft = 0;
};

}  // namespace zorvers
