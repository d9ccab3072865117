#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class LocalizeText;
class Toggle;

/// The small menu of a run: a switch for the effects and one for the music, each beside a word for its state.
class InGameMenu : public Component {
public:
    bool vfxMute = false, musicMute = false;
    Ref<Object> panel;
    Ref<Toggle> vfxSwitch, musicSwitch;
    Ref<LocalizeText> vfxState, musicState;

    void Vfx(bool mute);
    void Musics(bool mute);
    /// Write "on" while the effects (or the music) play, "off" while they are muted.
    void vfxLableText(LocalizeText& text) const;
    void musicLableText(LocalizeText& text) const;

    /// Opens the menu on the sound as it stands, or closes it.
    void OnMenuButton();
    void Close() { Show(false); }

private:
    /// Back opens the menu while nothing else is open over the run, and closes it again.
    void OnUpdate() override;
    void Show(bool shown);
};

/// The menu's button and its panel, in the top left corner of `area` beside the surrender button. Gives back the
/// button, which comes and goes with the surrender button.
Object& BuildInGameMenu(Object& area, Vec2 buttonPosition);

}  // namespace zorvers
