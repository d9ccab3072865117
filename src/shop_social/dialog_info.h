#pragma once

#include <array>

#include "core/ui/dialog_base.h"
#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;
class ProgressInfo;
class Room;

/// Explains a room of the castle: one panel for each kind of room, some with progress rows.
class DialogInfo : public DialogBase {
public:
    static inline Ref<DialogInfo> instance;

    Ref<Object> MainRoom, WitchRoom, PlayerRoom, KeyRoom, BankRoom, JesterRoom, MineRoom, CinemaRoom, ShopRoom;
    /// The bank's numbers, shown in place of its panel.
    Ref<Object> BankInfo;
    Ref<LocalizeText> TxtBait, TxtEntrance;
    std::array<Ref<ProgressInfo>, 2> MineProgresses;
    std::array<Ref<ProgressInfo>, 4> RarityProgresses;
    std::array<Ref<Image>, 4> MainRoomCards;
    Ref<Object> Concept;
    Ref<LocalizeText> textTitle;

    Ref<Room> room;

    static void Show(Ref<Room> room);
    static void Hide();

    void _Show(Ref<Room> shown);
    void OnButtonOk() { DialogBase::_Hide(); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Owner().SetActive(false); }
    void OnUpdate() override;

    void Reset();
    void DisplayProgresses();
};

}  // namespace zorvers
