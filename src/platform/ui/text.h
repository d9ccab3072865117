#pragma once

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace zorvers {

/// Places in a rectangle, as fractions of it.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Draws one glyph for each code point from left to right, with no shaping or reordering. Marks are set on the letter
/// before them, in every script: right-to-left texts come in drawing order with each mark after its letter.
class Text : public Graphic {
public:
    /// None: the default font.
    const Font* font = nullptr;
    float fontSize = 36;
    /// A text that would overflow shrinks, down to this share of `fontSize`. 1 switches that off.
    float smallestShare = 0.45f;
    float lineSpacing = 1;
    Vec2 alignment = anchor::kCenter;
    bool wraps = true;
    /// Reads `<color=#rrggbb>` and `</color>`. Off for whatever a player wrote.
    bool markup = true;
    /// In ems; 0 for none.
    float outline = 0;
    Color outlineColor = kBlack;

    Text() { takesPointer = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// The code-point index at which each line of `sample` would start in this rectangle. Works while hidden.
    std::vector<int> LineStarts(std::string_view sample) const;
    /// The text as it is drawn.
    const TextLayout& Laid();
    /// The part of the rectangle that the letters cover.
    Rect InkArea();

    void Paint(Brush& brush) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    /// Called before the text is measured or drawn with another size or font than last time. It may set the text.
    virtual void OnRewrap() {}

private:
    struct Cached {
        TextSettings settings;
        TextLayout layout;
    };

    TextSettings Settings() const;
    const TextLayout& Lay(Cached& cache, const TextSettings& settings);
    void NoticeChanges();
    void PaintLetters(Brush& brush, int pixels, float grown, float drop);

    std::string text;
    TextSettings noticed;
    Cached drawn, unwrapped, unshrunk;
};

}  // namespace zorvers
