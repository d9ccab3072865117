#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Image;
class LocalizeText;

/// The popup with the status and the share code of the player's land. Its own button closes it.
class PopupLandInfo : public Component {
public:
    static inline Ref<PopupLandInfo> instance;

    Ref<LocalizeText> TxtState, TxtWizardTitle, TxtTime, TxtDeathRate, TxtBait, TxtCode;
    Ref<Image> Avatar, ImgStamp, BtnShare;

    static void Show() { instance->_Show(); }
    static void Hide() { instance->_Hide(); }
    void _Hide();
    void OnButtonShare() { StartRoutine(Share()); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void _Show();
    void Reset();
    Routine Share();
    std::string ShareText() const;
};

}  // namespace zorvers
