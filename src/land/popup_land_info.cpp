/*
 * Fills, shows and shares the popup about the player's current land. Opening it runs Reset, which
 * reads the land and writes the labels; sharing then captures the screen with the popup still on
 * it and sends the picture with a text. That text is put together from the labels, not from the
 * land, so it repeats what the popup displays.
 */
#include "land/popup_land_info.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/build_settings.h"
#include "core/services/localization_manager.h"
#include "core/services/native_share_helper.h"
#include "core/ui/dialog_base.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "platform/base/log.h"
#include "platform/render/capture.h"
#include "platform/services/settings.h"
#include "platform/storage/profile.h"
#include "platform/ui/image.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr Color kValid = Rgb(0x176504), kInvalid = Rgb(0x9e1400);

// Cuts out the last rows of the screen, from the left edge. A share of {0.7, 0.875} of a 1000 x
// 800 screen gives 700 x 700: rows 100 to 799, the first 700 pixels of each. A pixel takes four
// bytes, so row 100 starts at byte 400000.
Bitmap LowerLeftOf(const Bitmap& screen, Vec2 share) {
    Bitmap part{RoundToInt(screen.width * share.x), RoundToInt(screen.height * share.y)};
    for (int y = screen.height - part.height; y < screen.height; ++y) {
        const auto row = screen.rgba.begin() + std::ptrdiff_t{4} * y * screen.width;
        part.rgba.insert(part.rgba.end(), row, row + std::ptrdiff_t{4} * part.width);
    }
    return part;
}

// A store without a case of its own gets a link made of the page prefix and the bundle identifier.
std::string StoreLink() {
    switch (BuildSettings::GetBuildStore()) {
        case Stores::CafeBazaar: return Settings::Get("share_link_bazaar");
        case Stores::Myket:
        case Stores::GooglePlaySorrimet: return Settings::Get("share_link_publisher");
        case Stores::GooglePlayFenwald: return Settings::Get("share_link_studio");
        default: return Settings::Get("store_page_prefix") + Settings::Get("bundle_identifier");
    }
}

}  // namespace

// Switches the owner off directly instead of through _Hide, which would play the closing sound and
// close a modal that was never opened.
void PopupLandInfo::OnStart() { Owner().SetActive(false); }

void PopupLandInfo::OnUpdate() {
    // The back button is ignored for as long as a tutorial manager exists.
    if (modal::BackPressed(*this) && !TutorialManager::instance) _Hide();
}

void PopupLandInfo::_Show() {
    Reset();
    Owner().SetActive(true);
    modal::Open(*this, Covers::Editor);
    AudioManager::PlaySoundSingle("SwishIn");
}

void PopupLandInfo::_Hide() {
    Owner().SetActive(false);
    modal::Close(*this);
    AudioManager::PlaySoundSingle("SwishOut");
}

void PopupLandInfo::Reset() {
    const landsClass& land = DefenseData::GetCurrentLand();
    const bool valid = DefenseData::ValidatedLand();
    Avatar->sprite = Database::GetAvatar(static_cast<int>(UserData::GetHero()));
    TxtState->SetTranslateText(NameOf(DefenseData::GetCurrentLandStatus()));
    TxtCode->SetKeepValueText(land.code);
    TxtState->color = TxtWizardTitle->color = ImgStamp->color = valid ? kValid : kInvalid;

    const int attacks = land.successCount + land.failCount;
    TxtBait->SetText(valid ? GroupedNumber(Database::GetLeagueBait(UserData::GetPlayerCups())) : "-");
    TxtTime->SetTheText(valid ? Convertor::SecToString(land.time) : "-");
    // The share of successes among all attacks: 1 success and 2 failures give 33%. A land without
    // attacks shows a dash, which also keeps the division away from zero. The cast is needed
    // because whole numbers would divide to 0 here.
    TxtDeathRate->SetText(valid && attacks > 0
                              ? fmt::format("{}%", RoundToInt(static_cast<float>(land.successCount) / attacks * 100))
                              : "-");
}

Routine PopupLandInfo::Share() {
    // The capture needs a finished frame, with the popup drawn.
    co_await EndOfFrame();
    const std::filesystem::path file = Profile::Folder() / "Lands/MyLand.png";
    // A folder that cannot be made needs no handling here: saving then fails, and the text goes
    // out without a picture.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (SavePng(LowerLeftOf(CaptureScreen(), {0.7f, 0.875f}), file)) {
        NativeShareHelper::ShareScreenshotAndText(ShareText(), file, false, {});
    } else {
        Log::Info("Could not write {}", file.string());
        NativeShareHelper::ShareText(ShareText(), false, {});
    }
    // Only after the capture, or the popup would be missing from the picture.
    _Hide();
}

// Needs the labels that Reset filled. For an invalid land, or one never attacked, the rate reads
// as a dash.
std::string PopupLandInfo::ShareText() const {
    const bool persian = LocalizationManager::GetCurrentLanguage() == Language::Local;
    return fmt::format("{}{}{}{}\n{}", persian ? "نرخ مرگ:" : "Death rate:", TxtDeathRate->GetText(),
                       persian ? "\nفکر می کنی خیلی قوی هستی؟\nمسیر دفاعی منو توی Kalvesh ببین:\n"
                               : "\nDo you think you are so strong? Check out my Defense in Zorvers:\n",
                       TxtCode->GetText(), StoreLink());
}

}  // namespace zorvers
