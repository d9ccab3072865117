/*
 * Opens the links of the settings dialog, picking for each button the address that belongs to the
 * store the build is for. Most handlers give Open a table of setting names, one per store number;
 * it looks up the address and opens it if there is one. The click sounds even when nothing opens,
 * and so do the events of the social and more-games buttons get logged.
 */
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "shop_social/dialog_options.h"

namespace zorvers {

namespace {

/// One link for each store, by its number; an empty name opens nothing there.
using LinkNames = std::array<std::string_view, 6>;

/// Addresses are settings of the build; one left empty is a link that this build does not have.
void OpenAddress(const std::string& address) {
    if (!address.empty()) Device::OpenUrl(address);
}

void Open(const LinkNames& names) {
    const auto store = static_cast<std::size_t>(BuildSettings::GetBuildStore());
    // A store number past the end of the table is treated like an empty name: nothing opens.
    if (store < names.size() && !names[store].empty()) OpenAddress(Settings::Get(names[store]));
    AudioManager::PlaySoundSingle("Click");
}

/// The studio's stores, then the publisher's.
LinkNames ByFamily(std::string_view studio, std::string_view publisher) {
    LinkNames names;
    for (std::size_t store = 0; store < names.size(); ++store) {
        // With help_page and terms_page, the two publisher stores get terms_page and the other
        // entries help_page.
        const bool published = store == static_cast<std::size_t>(Stores::GooglePlayFenwald) ||
                               store == static_cast<std::size_t>(Stores::AppStoreFenwald);
        names[store] = published ? publisher : studio;
    }
    return names;
}

}  // namespace

void DialogOptions::OpenURL(const std::string& address) { OpenAddress(address); }

void DialogOptions::OnClickPolicies() { Open(ByFamily("studio_privacy_page", "privacy_page")); }

void DialogOptions::OnClickTerms() { Open(ByFamily("help_page", "terms_page")); }

void DialogOptions::OnClickMoreGames() {
    // Listed by store number, so the order has to follow the Stores enum.
    Open({"bazaar_developer_page", "studio_site", "studio_site", "publisher_play_developer_page", "studio_site",
          "publisher_appstore_developer_page"});
    Analytics::NamedEvent("more_games_open");
}

void DialogOptions::OnClickTwitter() {
    Open(ByFamily("studio_twitter", "publisher_twitter"));
    Analytics::NamedEvent("social_twitter");
}

void DialogOptions::OnClickFacebook() {
    // The studio's side is empty, so in its stores the button opens nothing.
    Open(ByFamily({}, "publisher_facebook"));
    Analytics::NamedEvent("social_facebook");
}

void DialogOptions::OnClickYoutube() {
    const auto store = BuildSettings::GetBuildStore();
    const std::string channel = Settings::Get("publisher_youtube");
    // The address must be tested here, because with the parameter added even an empty one would
    // pass the check in OpenAddress. An address without a question mark gets ?sub_confirmation=1,
    // one that already has a query gets &sub_confirmation=1.
    if ((store == Stores::GooglePlayFenwald || store == Stores::AppStoreFenwald) && !channel.empty())
        OpenAddress(channel + (channel.find('?') == std::string::npos ? "?" : "&") + "sub_confirmation=1");
    AudioManager::PlaySoundSingle("Click");
    Analytics::NamedEvent("social_youtube");
}

void DialogOptions::OnClickInstagram() {
    Open(ByFamily("game_instagram", {}));
    Analytics::DesingEvent("Social:Clicked:Instagram");
}

void DialogOptions::OnClickTelegram() {
    Open(ByFamily("chat_group_link", {}));
    Analytics::DesingEvent("Social:Clicked:Telegram");
}

}  // namespace zorvers
