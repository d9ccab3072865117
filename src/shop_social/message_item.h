#pragma once

#include <string>

#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;

/// One row of the chat: a text, a sticker or a shared land code, or the rules that stand on top.
class MessageItem : public Component {
public:
    Ref<Image> BG, Icon, ButtonBG;
    Ref<LocalizeText> TxtName, TxtMessage;
    Ref<Object> StickerHolder, ReportButton;
    /// Only the row itself grows with its text; these grow with it.
    Ref<Object> Bubble;

    int ownerID = -1;
    std::string landCode;
    bool ownLand = false;

    /// The rules row.
    void Init();
    void Init(const messageClass& message);

    /// Gives a text row its font and side again, after a scene load has given every text the language's font and
    /// a change of language has turned what is kept.
    void FollowTheLanguage();

    void OnReportClicked();
    void OnButtonAttackClicked();

    /// The sticker's pack and number, when the row shows one.
    int StickerPack() const { return stickerPack; }
    int StickerIndex() const { return stickerIndex; }

private:
    void ShowLandCode(const std::string& payload);
    void ShowSticker(const std::string& payload);
    void ShowText(std::string_view text, bool isKey);
    /// Grows the text and everything around it to hold all its lines.
    void FitLines();

    int stickerPack = -1, stickerIndex = -1;
    bool showsText = false, textFromTheRight = false;
};

/// Shows one sticker of a pack, and plays it once more when it is tapped.
class StickerAnimation : public Component {
public:
    int pack = 0;
    Ref<Image> picture;

    static std::string PicturePath(int pack, int index);

    void Play(int index);
    /// Plays the same sticker again, with its sound.
    void Replay() { Play(playing); }

private:
    /// None before the first playing, which is silent because it comes with the row.
    int playing = -1;
};

}  // namespace zorvers
