#pragma once

#include "land/editor/commands.h"

namespace zorvers {

class Item;

enum class DefenseCommandType { None, Remove, Upgrade, Repair };

/// The name and the controls that hang beside the selected item.
class DefenseCommands : public Commands {
public:
    static inline Ref<DefenseCommands> instance;

    /// A world canvas.
    Ref<Object> CommandCanvas;
    Ref<LocalizeText> ItemName;

    static void Hide();
    void ButtonClicked(DefenseCommandType type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Show(Item& item);
    void PositionCanvas() const;
    Object& AddControl(std::string_view templatePath);
    void AddButton(std::string_view icon, std::string_view key, DefenseCommandType type);
    void ButtonReposition();
    void RestrictForTutorial();

    Ref<Item> currentItem;
};

}  // namespace zorvers
