/*
 * Loads motion, timeline and model assets one by one and reports those that fail. LoadEach lists a
 * folder and hands each name to a loader; the model test also checks clips and animators against
 * the nodes of the model that carries them.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/model.h"
#include "platform/timeline/timeline.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using MotionAssetsTest = EngineTest;

void LoadEach(std::string_view folder, std::string_view extension, void (*load)(std::string_view path)) {
    for (const std::string& asset : Assets::List(folder, extension)) {
        try {
            // Strips the folder, its slash and the extension: "motion/walk.motion" has 18 letters,
            // so 18 - 6 - 1 - 7 = 4 are kept from position 7, "walk".
            load(asset.substr(folder.size() + 1, asset.size() - folder.size() - 1 - extension.size()));
        } catch (const AssetError& error) {
            // Recorded without stopping, so one run names every asset that throws AssetError;
            // another exception type would end the loop.
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(MotionAssetsTest, EveryMotionFileAndTimelineLoads) {
    LoadEach("motion", ".motion", [](std::string_view path) { MotionFile::Load(path); });
    LoadEach("timelines", ".timeline", [](std::string_view path) { Timeline::Load(path); });
}

TEST_F(MotionAssetsTest, EveryModelHasTheNodesThatItsClipsName) {
    LoadEach("models", ".model", [](std::string_view path) {
        Object& shelf = Object::Create("Shelf");
        shelf.SetActive(false);
        // Variants add nodes and drop them, so try the first and the last.
        for (const int variant : {1, 99}) AddModel(shelf, path, variant);
        for (const auto& player : shelf.GetAllInChildren<ClipPlayer>()) player->File().CheckNodes(player->Owner());
        for (const auto& animator : shelf.GetAllInChildren<Animator>()) animator->File().CheckNodes(animator->Owner());
    });
}

}  // namespace
}  // namespace zorvers
