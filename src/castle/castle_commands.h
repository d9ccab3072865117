#pragma once

#include "land/editor/commands.h"

namespace zorvers {

class Room;

enum class CastleCommandType { None, Back, Info, Witch, Player, Attack, WatchAds, Shop, Quest };

/// The buttons of the selected room.
class CastleCommands : public Commands {
public:
    static inline Ref<CastleCommands> instance;

    std::string miniCommandButtonTemplate = "Prefabs/UI/MiniCommandButton";
    Ref<LocalizeText> Info;

    static void Hide();

    void Show(Room& room);
    void ButtonClicked(CastleCommandType type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AddButton(std::string_view icon, std::string_view titleKey, CastleCommandType type);
    void AddButton(std::string_view icon, CastleCommandType type);
    Object& AddFromTemplate(const std::string& path, CastleCommandType type);
    void AddRoomAction();
    void AdjustForTutorial();

    Ref<Room> currentRoom;
    Ref<Button> cloneWitchButton;
    /// Where the room's name stands when no pointing hand needs its place.
    Vec2 infoPlace;
};

}  // namespace zorvers
