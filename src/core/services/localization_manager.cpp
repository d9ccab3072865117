/*
 * Reads the text table and font of the stored language and answers lookups from them. SetLanguage
 * only stores and sends the choice; the table changes at the next LoadLocalizedText, and the
 * objects that already exist are brought up to date when a scene has loaded. A mark in the
 * preferences stays until the server has the language, and CheckForLanguageChanges sends it again
 * while the mark is there. The live table is separate and shares only the reading and the lookup.
 */
#include "core/services/localization_manager.h"

#include <pugixml.hpp>

#include "core/services/build_settings.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace zorvers {
namespace {

const ResetAtLaunch statics{LocalizationManager::RightToLeft};

constexpr std::string_view kLanguageKey = "Lang", kChangedKey = "Lang_Changed";

using Table = std::unordered_map<std::string, std::string>;

/// Stops with an error at a key that occurs twice, and keeps what it has read by then.
bool ReadTable(std::string_view xml, Table& table) {
    // Cleared before parsing, so a malformed file leaves an empty table and not the texts of the
    // former language.
    table.clear();
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        Log::Error("The text table is malformed: {}", parsed.description());
        return false;
    }
    // Items count at any depth below Data, so groups in the file do not matter.
    for (const pugi::xpath_node& item : document.select_nodes("/Data//Item")) {
        const char* key = item.node().attribute("Key").value();
        // The table copies key and value, which would otherwise vanish with the document. An item
        // without a key reads as an empty one, so two of them count as a duplicate.
        if (!table.emplace(key, item.node().attribute("Value").value()).second) {
            Log::Error("The text table has the key '{}' twice", key);
            return false;
        }
    }
    return true;
}

std::string TextOf(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? key : found->second;
}

Language StoredLanguage() {
    const Language fallback = BuildSettings::GetDefaultLanguage();
    const auto stored = static_cast<Language>(Preferences::GetInt(kLanguageKey, static_cast<int>(fallback)));
    // A stored number that belongs to no language has no name, and the build's default replaces
    // it.
    return NameOf(stored).empty() ? fallback : stored;
}

// Collects the matches below all root objects into a list first, so the caller does not walk the
// tree while it changes them.
template <class T>
std::vector<Ref<T>> Everywhere() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Object::Roots())
        std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(found));
    return found;
}

}  // namespace

void LocalizationManager::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
    LoadLocalizedText();
    SetFont();
    Scenes::loaded.Add(this, [this](const std::string&) { OnLevelFinishedLoading(); });
}

void LocalizationManager::OnLevelFinishedLoading() {
    // Needed after each load, because a new scene brings texts that have not been given the font.
    SetFont();
    // What is kept for the whole run, such as the HUD, is never built again in the new language.
    if (!std::exchange(languageChanged, false)) return;
    for (const Ref<LocalizeText>& text : Everywhere<LocalizeText>()) text->Retranslate();
    for (const Ref<Object>& root : Object::Roots()) kit::FollowReadingDirection(*root);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    return instance ? TextOf(instance->localizedText, std::string{key}) : std::string{key};
}

Language LocalizationManager::GetCurrentLanguage() { return instance ? instance->currentLanguage : Language::English; }

const Font& LocalizationManager::GetCurrentFont() {
    return instance && instance->currentLanguageFont ? *instance->currentLanguageFont : Font::Default();
}

void LocalizationManager::LoadLocalizedText() {
    const Language language = StoredLanguage();
    // After a failed read loaded is false, so the next call tries again even for the same
    // language.
    if (loaded && language == currentLanguage)
        return Log::Info("Localized items already loaded with {} entries", localizedText.size());

    currentLanguage = language;
    // Every language but English is treated as written from right to left.
    RightToLeft = language != Language::English;
    languageChanged = true;
    loaded = ReadTable(Assets::Read("Languages/" + NameOf(language) + ".xml"), localizedText);
    // A failure keeps the former font, although the language and the reading direction have
    // changed by now.
    if (!loaded) return;
    currentLanguageFont = &Font::Load("Fonts/" + NameOf(language));
    Log::Info("Localized items loaded, dictionary contains: {} entries", localizedText.size());
}

void LocalizationManager::SetFont() {
    for (const Ref<Text>& text : Everywhere<Text>()) text->font = currentLanguageFont;
}

void LocalizationManager::SetLanguage(int languageIndex) {
    Preferences::SetInt(kLanguageKey, languageIndex);
    // The game starts again at once, and the reply may never come: the language is sent again at each login until
    // the server has stored it.
    Preferences::SetInt(kChangedKey, 1);
    Service::Instance->SetLanguage(static_cast<Language>(languageIndex));
    Loading::LoadScene("Menu");
}

void LocalizationManager::CheckForLanguageChanges() {
    // Without the mark there is nothing to send: no choice was made, or the server has confirmed
    // it.
    if (!Preferences::Has(kChangedKey)) return;
    Service::Instance->SetLanguage(static_cast<Language>(Preferences::GetInt(kLanguageKey)));
}

void LocalizationManager::LanguageStored() { Preferences::Delete(kChangedKey); }

void LocalizationManager::DoLocalization(bool state) {
    // The stored key shows that a language was chosen. The next line writes it, so a second call
    // does nothing.
    if (!state || Preferences::Has(kLanguageKey)) return;
    Preferences::SetInt(kLanguageKey, static_cast<int>(Language::Local));
    // Unlike SetLanguage, this swaps the table at once and loads no scene; existing texts follow
    // at the next scene load.
    LoadLocalizedText();
    Preferences::SetInt(kChangedKey, 1);
}

// The result is not needed: after a failure the keys that are missing stand for themselves.
void LocalizationManager::LoadLiveLocalizedText(std::string_view xml) { ReadTable(xml, liveLocalizedText); }

std::string LocalizationManager::GetLiveLocalizedValue(std::string_view key) const {
    return TextOf(liveLocalizedText, std::string{key});
}

}  // namespace zorvers
