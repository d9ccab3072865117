#pragma once

#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;

/// Tells what is new after an update, and hands out its gift. Only its button closes it.
class DialogUpdateChanges : public Component {
public:
    static inline Ref<DialogUpdateChanges> instance;

    /// The panel.
    Ref<Object> Dialog;
    Ref<Image> BlackBG;
    Ref<LocalizeText> TxtVersion;

    static void Show();

    void _Show();
    void _Hide();
    void OnButtonCollect();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Owner().SetActive(false); }
};

}  // namespace zorvers
