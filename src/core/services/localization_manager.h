#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class Font;

/// The texts and the font of the player's language. Without an instance every key stands for itself.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> instance;
    static inline bool RightToLeft = false;

    /// The key itself when the table lacks it, so that names and numbers pass through.
    static std::string GetLocalizedValue(std::string_view key);
    static Language GetCurrentLanguage();
    static const Font& GetCurrentFont();

    /// Loads the stored language, unless it is loaded already.
    void LoadLocalizedText();
    void SetFont();
    /// Stores the choice, tells the server and starts again from the title screen.
    void SetLanguage(int languageIndex);
    /// Sends the player's language again, if the server has not stored it yet.
    void CheckForLanguageChanges();
    /// The server has stored the player's language.
    static void LanguageStored();
    /// Switches a player who has not chosen a language to Persian.
    void DoLocalization(bool state);

    /// A second table, given as XML at run time.
    void LoadLiveLocalizedText(std::string_view xml);
    std::string GetLiveLocalizedValue(std::string_view key) const;

private:
    void OnCreate() override;
    void OnLevelFinishedLoading();

    bool loaded = false, languageChanged = false;
    Language currentLanguage = Language::English;
    const Font* currentLanguageFont = nullptr;
    std::unordered_map<std::string, std::string> localizedText, liveLocalizedText;
};

}  // namespace zorvers
