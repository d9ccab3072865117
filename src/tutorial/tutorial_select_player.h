#pragma once

#include <string>
#include <string_view>

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class Button;
class InputField;
class LocalizeText;

/// Where a new player picks a name and a hero. Made from "Tutorial/Player Select Menu".
class TutorialSelectPlayer : public Component {
public:
    static inline Ref<TutorialSelectPlayer> instance;

    Ref<Object> BoyCheckedGO, GirlCheckedGO;
    Ref<InputField> nameInputField;
    Ref<LocalizeText> resultTextSetName;
    Ref<Button> ChangeNameButton;
    /// As the player typed it: what is checked and sent. The field only shows it joined for display.
    std::string originalName;
    Hero selectedHero = Hero::None;

    /// Letters, then any run of spaces and digits, then letters again, and nothing else.
    static bool IsValidName(std::string_view name);

    static void OnSetNameRecieved(const std::string& error);
    static void Show();

    void OnClickBoySelectPlayer();
    void OnClickGirlSelectPlayer();
    void Localize();
    void OnClickSetName();
    void Hide();
    void _Show();

private:
    void OnCreate() override;
    void OnStart() override;
    void Accepted();
    void Taken();
};

}  // namespace zorvers
