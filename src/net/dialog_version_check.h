#pragma once

#include <string>
#include <string_view>

#include "core/data/player_records.h"
#include "platform/scene/component.h"

namespace zorvers {

class LocalizeText;
class PopUp;
class Text;
struct HttpResponse;

/// Leads the title screen from launch to the sign-in, and shows whatever stops it on the way.
class DialogVersionCheck : public Component {
public:
    static inline Ref<DialogVersionCheck> instance;

    Ref<PopUp> Dialog, UpdateDetails, Terms;
    Ref<Object> readMessageButton, messageURLButton, continueButton, downloadButtons, retryButton, SupportGroup;
    /// Stands in for the buttons when the player can only wait.
    Ref<Object> waitSign;
    Ref<LocalizeText> txtHeader, txtResult, txtUpdateMsg;
    Ref<Text> txtVersion, txtUserID;

    void OnVersionRecieved(optionsClass options, bool offersUpdate);
    void NoConnection();
    void InvalidBuild();
    void ShowForceUpdateDialog(const std::string& message);
    void InvalidUserPass(const std::string& error);

    void OnClickDownload();
    void OnCLickShowDetails();
    void HideDetails();
    void OnClickURLMessage();
    void OnClickMessageRead();
    void OnClickRetry();
    void OnClickContinue();
    void OnClickLogin();
    void OnClickTelegramGroup();
    void OnClickSupportEmail();
    void OnClickAcceptTerms();
    void OnClickTerms();
    void OnClickPolicies();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine ContinueOnceLoaded();
    void LoadRoutInfo();
    void InitConnection(const HttpResponse& response, float startedAt);
    void RouteFailed(const std::string& error);
    void CheckOptions();
    void ShowOptionalUpdateDialog();
    /// Opens the panel without any button, in place of the start-up bar.
    void Show(std::string_view header, std::string_view result);

    optionsClass serverOptions;
    bool optionalUpdate = false;
};

}  // namespace zorvers
