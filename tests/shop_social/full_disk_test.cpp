#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "castle/castle.h"
#include "castle/room.h"
#include "core/data/user_data.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/scene/scenes.h"
#include "server/server.h"
#include "shop_play.h"
#include "support/journey.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

/// A small file system of this process's own, which no other process sees and which ends with it.
class SmallDisk {
public:
    SmallDisk() {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        std::string pattern = fs::temp_directory_path() / "zorvers-disk-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        mounted = ::mount("zorvers", folder.c_str(), "tmpfs", 0, "size=32m") == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted) ::umount(folder.c_str());
        std::error_code ignored;
        fs::remove(folder, ignored);
    }

    /// Takes up every byte that is left.
    void Fill() const {
        std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
        static const std::string block(1 << 16, 'x');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        if (filler) std::fclose(filler);
    }

    void Free() const {
        std::error_code ignored;
        fs::remove(folder / "filler", ignored);
    }

    fs::path folder;
    bool mounted = false;
};

// A purchase that the server cannot store is refused as a whole, and the player is told so.
TEST(FullDiskTest, APurchaseThatTheServerCannotStoreIsRefusedAndSaidToBe) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "no file system of our own can be made here";
    Playtest game{{.dataDir = disk.folder / "play", .veteran = true}};
    SettleCastle(game);
    shop_play::OpenShop(game, "ShopGroup/Gold Plus", "gold_shop1");
    const auto before = shop_play::Holdings();
    // Writes that reuse the pages of a log already copied would need no new room, full disk or not.
    game.Server().EmptyLog();
    disk.Fill();

    game.Tap("gold_shop3/Buy");
    game.Tap("DialogShopConfirm/BuyButton");
    game.Until("\"server_storage_full\"", 10);
    game.Tap("\"ok\"");
    game.UntilScene("Castle");
    EXPECT_EQ(shop_play::Holdings(), before);
    // The game keeps its own files on the same disk.
    disk.Free();
    shop_play::ExpectTheSameAfterARestart(game);
}

// A collection from the mine that the server cannot store is said to have failed as well, and the castle comes back as
// the server holds it: the elixir still in the mine, the counter where it was.
TEST(FullDiskTest, ACollectionThatTheServerCannotStoreIsSaidToHaveFailed) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    game.SkipTime(3600);
    game.Restart();
    SettleCastle(game);
    const int elixir = UserData::GetPlayerElixir();
    const int inTheMine = FloorToInt(Castle::instance->goldMine->production);
    ASSERT_GT(inTheMine, 0);
    game.Server().SetDiskFull(true);
    game.Tap("ElixirMine Room/RoomUI/RoomInfo/Collect");
    game.Until("\"server_storage_full\"", 10);
    game.Server().SetDiskFull(false);
    game.Tap("\"ok\"");
    game.UntilScene("Castle");
    SettleCastle(game);
    game.Wait(2);
    EXPECT_EQ(UserData::GetPlayerElixir(), elixir);
    EXPECT_GE(FloorToInt(Castle::instance->goldMine->production), inTheMine);
}

// A search that the server cannot store is told in the castle that the player comes back to: the curtain that the
// search closed hides the scene, whose message box goes with it.
TEST(FullDiskTest, ASearchThatTheServerCannotStoreIsToldInTheCastle) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const auto before = shop_play::Holdings();
    game.Server().SetDiskFull(true);
    game.Run("tap ZorvCenterButton\ntap FindMatch\ntap ElixirToHealth/OnlineAttack");
    game.Until("\"server_storage_full\"", 20);
    game.Server().SetDiskFull(false);
    EXPECT_EQ(Scenes::Current(), "Castle");
    game.Tap("\"ok\"");
    EXPECT_EQ(shop_play::Holdings(), before);
}

// The game starts again as soon as the player chooses a language, so a refusal of it is never read; the choice is
// sent again at each login until the server has stored it.
TEST(FullDiskTest, ALanguageThatTheServerCouldNotStoreIsSentAgain) {
    Playtest game{{.veteran = true}};
    SettleCastle(game);
    const std::string username = Service::GetPlayerUsername();
    const std::string before = game.Server().LanguageOf(username);
    game.Server().SetDiskFull(true);
    game.Run("tap Settings Button\nwait 1\ntap Language2\nwait 1\ntap \"yes\"");
    game.UntilScene("Castle", 40);
    game.Server().SetDiskFull(false);
    ASSERT_EQ(game.Server().LanguageOf(username), before);
    game.Restart();
    SettleCastle(game);
    EXPECT_NE(game.Server().LanguageOf(username), before);
    EXPECT_EQ(game.Server().LanguageOf(username), NameOf(LocalizationManager::GetCurrentLanguage()));
}

}  // namespace
}  // namespace zorvers
