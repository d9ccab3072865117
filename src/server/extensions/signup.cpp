#include <algorithm>

#include "server/extensions/extensions.h"
#include "server/identity.h"
#include "server/text.h"

namespace zorvers::server {
namespace {

constexpr std::size_t kMaxLanguageLength = 16;
/// A household or a classroom behind one address signs up far fewer devices than this in an hour.
constexpr int kAccountsPerAddressHour = 10;

/// The operator's announcements, read anew each time so that they need no restart; docs/server.md lists the keys.
Params Announcements(const Call& call) {
    Params announced{{"minimum_build", 0}, {"latest_build", 0},   {"maintenance_minutes", 0}, {"forceMessage", ""},
                     {"optional_msg", ""}, {"message_title", ""}, {"message_key", ""}};
    const auto file = call.world.dataFolder / "announcements.json";
    if (std::filesystem::exists(file)) announced.Merge(ParseJson(ReadFile(file)));
    return announced;
}

Params CheckVersion(Call& call) {
    const Params announced = Announcements(call);
    const int build = call.in.Int("bundle_code");
    if (announced.Has("refused_builds")) {
        Require(std::ranges::count(announced.Ints("refused_builds"), build) == 0, "invalid");
    }
    if (build < announced.Int("minimum_build")) {
        return {{"error", "force"}, {"forceMessage", announced.String("forceMessage")}};
    }
    const int minutes = announced.Int("maintenance_minutes");
    Params options{{"maintenance", minutes > 0 ? 1 : 0}, {"time", minutes}};
    for (const char* key : {"message", "message_title", "message_key", "message_url", "optional_msg"}) {
        if (announced.Has(key)) options.Put(key, announced.String(key));
    }
    Params reply{{"options", options}};
    if (build < announced.Int("latest_build")) reply.Put("optionalUpdate", true);
    return reply;
}

Params QuickLogin(Call& call) {
    Require(Authenticate(call, call.in.String("username"), call.in.String("pass")) != 0, "incorrect user/pass");
    return {};
}

Params CheckDevice(Call& call) {
    if (DeviceHasAccount(call)) return {{"userExists", true}};
    Require(call.world.signups.Take(call.session.address, call.now, kAccountsPerAddressHour), "too many accounts");
    Account& account = CreateAccount(call);
    if (IsPlainText(call.in.String("lang"), kMaxLanguageLength)) account.language = call.in.String("lang");
    BindDevice(call, account.id);
    return IssuePassword(call, account.id)
        .Merge({{"userExists", false}, {"default_gold", account.gold}, {"default_gem", account.gems}});
}

/// A device id proves nothing, so it only frees the device: the account stays open to its passwords and its e-mail.
Params SuspendDevice(Call& call) {
    UnbindDevice(call);
    return {};
}

}  // namespace

std::vector<Extension> SignupExtensions() {
    return {{"CheckVersion", Zone::Signup, "", {{"", CheckVersion}}},
            {"QuickLogin", Zone::Signup, "", {{"", QuickLogin}}},
            {"Signup", Zone::Signup, "CMD", {{"CheckDevice", CheckDevice}, {"SuspendDevice", SuspendDevice}}},
            {"CheckLogin", Zone::Signup, "CMD", {{"CheckEmail", SendLoginCode}, {"CheckCode", RedeemLoginCode}}}};
}

}  // namespace zorvers::server
