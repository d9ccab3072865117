/*
 * Holds the state of the leaderboard dialog and of its rows. The two flags say which boards have
 * been answered, and they live as long as the dialog does, so closing it does not fetch them anew.
 * Arrays follow BoardType, whose values must therefore be 0 and 1.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "core/ui/dialog_base.h"
#include "platform/scene/object.h"

namespace zorvers {

class LocalizeText;
class Toggle;

/// The leaderboards.
class DialogLeaderBoard : public DialogBase {
public:
    static inline Ref<DialogLeaderBoard> instance;

    Ref<LocalizeText> MyLeague;
    /// Indexed by BoardType.
    std::array<Ref<Toggle>, 2> toggleButtons;
    std::array<Ref<Object>, 2> BoardContent;
    // Must name a template whose row carries a BoardItem, since Init reads that component from
    // each new row.
    std::string rowTemplate;
    Ref<Object> ConnectingIndicator;

    static void HideConnectionIndicator();

    void LeaderBoardClicked();
    void Show();
    void Hide() { _Hide(); }
    void TapSelected(bool on);
    void Init(const std::vector<cupBoardClass>& rows, BoardType type);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Owner().SetActive(false); }
    void OnUpdate() override;
    void Reset();
    void ShowBoards();

    bool leagueBoardRecieved = false, cupBoardRecieved = false;
    float posY = 0;
};

/// One player's row on a leaderboard.
class BoardItem : public Component {
public:
    Ref<Image> BG, RankBG, League;
    Ref<LocalizeText> Name, Level, Amount, Rank, Attacks, Defenses;

    // Kept from the record for Clicked, which asks for this player's land.
    int userID = 0;
    BoardType type = BoardType::Overall;

    void Init(const cupBoardClass& record, int rank, BoardType boardType);
    void Clicked();
};

}  // namespace zorvers
