/*
 * Follows the loading bar and the curtain from the title screen into the next scene. The fixture
 * defines a real start scene and empty later ones, so tests can time when the scene changes and
 * when the curtain lifts.
 */
#include "core/services/loading.h"
#include "core/data/database.h"
#include "core/services/loading_bar.h"
#include "core/services/loading_layout.h"
#include "core/services/localization_manager.h"
#include "core/ui/fa.h"
#include "core/ui/localize_text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/pointer.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

/// The title screen without a connection, and empty scenes after it.
class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        Preferences::DeleteAll();
        Scenes::Define("Start", [] {
            Object::Create("LocalizationManager").Add<LocalizationManager>();
            Object::Create("Database").Add<Database>();
            BuildLoading();
            BuildTitleScreen();
        });
        for (const char* name : {"Castle", "MatchMake"}) Scenes::Define(name, [] {});
        Scenes::Load("Start");
        Frames(2);
    }

    ~LoadingTest() override { Preferences::DeleteAll(); }

    // The later scenes are empty, so there a hit at the centre of the screen can only be the
    // curtain.
    static bool ScreenIsCovered() { return static_cast<bool>(Pointer::HitAt(Engine::ScreenSize() / 2.f)); }
};

TEST_F(LoadingTest, FourMilestonesLeadBehindTheCurtainToTheCastle) {
    // Each pass reads the bar before filling it further: three fills add 16 points each and the
    // fourth adds the last 32.
    for (const char* shown : {"20%", "36%", "52%", "68%", "100%"}) {
        Play(0.3f);
        EXPECT_EQ(LoadingBar::Instance->ProgressText->GetText(), shown);
        LoadingBar::Instance->FillMore();
    }
    Play(1.6f);
    EXPECT_FALSE(Loading::IsFaded());
    Play(0.7f);
    EXPECT_EQ(Scenes::Current(), "Start");
    // The scene changes between 2.3 and 3.3 seconds after the last fill, and the curtain then
    // stays until FadeOut is called.
    Play(1);
    EXPECT_EQ(Scenes::Current(), "Castle");
    EXPECT_TRUE(ScreenIsCovered());
    Loading::FadeOut();
    Play(0.6f);
    EXPECT_FALSE(ScreenIsCovered());
}

TEST_F(LoadingTest, TheMatchmakingCurtainOpensASecondAfterTheLandIsReady) {
    Loading::RaycasterBlockerState(true);
    Loading::FindMatch();
    Play(0.8f);
    EXPECT_EQ(Scenes::Current(), "MatchMake");
    Loading::LoadScene("Castle");
    Frames();
    EXPECT_EQ(Scenes::Current(), "Castle");
    Loading::FadeOut();
    // Still shut 0.9 s after FadeOut and open by 1.6 s, which brackets the one-second delay.
    Play(0.9f);
    EXPECT_TRUE(Loading::IsFaded() && ScreenIsCovered());
    Play(0.7f);
    EXPECT_FALSE(Loading::IsFaded() || ScreenIsCovered());
}

TEST_F(LoadingTest, KeptTextsFollowTheStoredLanguage) {
    // Held across the scene change below, to show that the same text object survives and is
    // translated again.
    const Ref<LocalizeText> kept = Loading::instance->Owner().GetInChildren<LocalizeText>();
    EXPECT_EQ(kept->GetText(), "Looking for an opponent...");

    Preferences::SetInt("Lang", 1);
    LocalizationManager::instance->LoadLocalizedText();
    Scenes::Load("Castle");
    Frames();
    EXPECT_EQ(kept->GetText(), Fa::faConvert("در جستجوی حریف"));
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no such key"), "no such key");
}

}  // namespace
}  // namespace zorvers
