#pragma once

#include "platform/scene/ref.h"

namespace zorvers {

class Image;
class LocalizeText;
class Object;
class Text;

/// A row of the card dialog.
struct ItemParameter {
    Ref<Object> gameObject;
    Ref<LocalizeText> textValue;
    Ref<Image> imageFront;
};

/// A sticker pack's place in the chat: either its price or the label of an owned one.
struct stickerVisualClass {
    int Id = 0;
    Ref<Object> Button;
    Ref<Text> TxtGem;
    Ref<Object> Label;

    void Unlock() const;
    void SetPrice() const;
};

}  // namespace zorvers
