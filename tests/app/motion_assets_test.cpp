#include "platform/animation/motion_file.h"
#include "platform/timeline/timeline.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using MotionAssetsTest = EngineTest;

template <class File>
void LoadEach(std::string_view folder, std::string_view extension) {
    for (const std::string& asset : Assets::List(folder, extension)) {
        try {
            File::Load(asset.substr(folder.size() + 1, asset.size() - folder.size() - 1 - extension.size()));
        } catch (const AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(MotionAssetsTest, EveryMotionFileAndTimelineLoads) {
    LoadEach<MotionFile>("motion", ".motion");
    LoadEach<Timeline>("timelines", ".timeline");
}

}  // namespace
}  // namespace zorvers
