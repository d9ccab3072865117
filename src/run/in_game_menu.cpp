/*
 * Builds and runs the small sound menu of a run. A switch is on when its mute flag is false;
 * turning it leads to Vfx or Musics, which store the flag, pass it to AudioManager and rewrite the
 * word beside it. Opening the menu goes the other way and copies AudioManager's state into flags,
 * switches and words. The component sits on the gear button and not on the panel, so it still
 * hears the back key while the panel is hidden.
 */
#include "run/in_game_menu.h"

#include "core/services/audio_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "run/player_manager.h"

namespace zorvers {

namespace {

using namespace kit;

constexpr Vec2 kMenuButton{108, 108}, kPanelSize{540, 210};
constexpr float kSwitchRowHeight = 84;

void StateText(LocalizeText& text, bool mute) { text.SetTranslateText(mute ? "off" : "on"); }

struct SoundSwitch {
    Toggle& toggle;
    LocalizeText& state;
};

/// A switch that is on while the sound plays.
SoundSwitch SoundRow(Object& panel, Name name, Name icon, Name key, float y) {
    Object& row =
        kit::Panel(panel, name, Surface::Paper, At(anchor::kTop, {0, y}, {kPanelSize.x - 60, kSwitchRowHeight}));
    Picture(row, icon, Around(anchor::kLeft, {44, 0}, {60, 60}));
    Label(row, key, Fill({84, 270, 6, 6}), kBody.Left());
    // Measured from the right edge, the switch takes 15 to 145, the word 152 to 240, and the label
    // ends at 270, so a long caption cannot run into the word.
    LocalizeText& state = Label(row, {}, Around(anchor::kRight, {-196, 0}, {88, 56}), kBody.Sized(30).Right());
    Toggle& toggle = Switch(row, "Switch", Around(anchor::kRight, {-80, 0}, {130, 66}));
    MirrorWhenReadFromRight(row);
    return {toggle, state};
}

}  // namespace

void InGameMenu::Vfx(bool mute) {
    vfxMute = mute;
    AudioManager::SetAudioToMute(mute);
    // Muting works without a built menu too; then there is just no word to rewrite.
    if (vfxState) vfxLableText(*vfxState);
}

void InGameMenu::Musics(bool mute) {
    musicMute = mute;
    AudioManager::SetMusicToMute(mute);
    if (musicState) musicLableText(*musicState);
}

void InGameMenu::vfxLableText(LocalizeText& text) const { StateText(text, vfxMute); }

void InGameMenu::musicLableText(LocalizeText& text) const { StateText(text, musicMute); }

void InGameMenu::OnMenuButton() {
    AudioManager::PlaySoundSingle("Click");
    Show(!panel->Active());
}

void InGameMenu::OnUpdate() {
    if (modal::BackPressedWithNothingOpen() && PlayerManager::CurrentSituation == PlayerSituation::Alive)
        OnMenuButton();
}

void InGameMenu::Show(bool shown) {
    if (shown) {
        // The options may have changed the sound since the menu was last open.
        vfxMute = AudioManager::IsAudioMute();
        musicMute = AudioManager::IsMusicMute();
        // The flags must be fresh before the switches are set. Should SetOn raise onValueChanged,
        // the handler then finds flag and switch already opposite and does nothing.
        vfxSwitch->SetOn(!vfxMute);
        musicSwitch->SetOn(!musicMute);
        vfxLableText(*vfxState);
        musicLableText(*musicState);
    }
    panel->SetActive(shown);
}

Object& BuildInGameMenu(Object& area, Vec2 buttonPosition) {
    Button& button =
        IconButton(area, "InGameMenuButton", "Icons/Gear", At(anchor::kTopLeft, buttonPosition, kMenuButton));
    InGameMenu& menu = button.Owner().Add<InGameMenu>();
    button.onClick.Bind(menu, &InGameMenu::OnMenuButton);

    // Offsets count upwards, so subtracting goes down: for a button at y = -20 the panel starts at
    // -20 - 108 - 16 = -144, leaving a gap of 16.
    const Vec2 below{kMargin, buttonPosition.y - kMenuButton.y - 16};
    Object& panel = kit::Panel(area, "InGameMenu", Surface::Frame, At(anchor::kTopLeft, below, kPanelSize));
    menu.panel = panel;
    const SoundSwitch vfx = SoundRow(panel, "Vfx", "Options/Sound", "sound", -22);
    // The first row covers 22 to 106 below the panel's top, this one 118 to 202, which just fits
    // the height of 210.
    const SoundSwitch music = SoundRow(panel, "Musics", "Options/Music", "music", -22 - kSwitchRowHeight - 12);
    menu.vfxSwitch = vfx.toggle;
    menu.vfxState = vfx.state;
    menu.musicSwitch = music.toggle;
    menu.musicState = music.state;
    // Equal values mean that flag and switch disagree. Muted and switched on, both are true, and
    // Vfx(false) brings the sound back; when they already agree, nothing is called.
    vfx.toggle.onValueChanged.Bind(menu, [](InGameMenu& self, bool on) {
        if (self.vfxMute == on) self.Vfx(!on);
    });
    music.toggle.onValueChanged.Bind(menu, [](InGameMenu& self, bool on) {
        if (self.musicMute == on) self.Musics(!on);
    });
    panel.SetActive(false);
    return button.Owner();
}

}  // namespace zorvers
