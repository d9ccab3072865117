/*
 * Turns short texts in the model language into objects and meshes, and checks enclosed volumes,
 * places, colours and error messages. Built goes the whole way through BuildModel to a tree of
 * objects, while MeshOf stops at the parsed data and samples a mesh from it. The shipped models
 * are built too, once for each of their variants.
 */
#include "platform/render/model.h"

#include <map>

#include "platform/render/model_data.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using ModelTest = EngineTest;
using testing::HasSubstr;

Object& Built(std::string_view text, int variant = 1) {
    Object& root = Object::Create("Model");
    BuildModel(root, text, variant);
    return root;
}

// Reads the first mesh of the first node. Shapes at the top level of a text share that mesh, so
// the colour test finds all its boxes here. A text without such a shape makes at(0) throw.
MeshData MeshOf(std::string_view text, int variant = 1) {
    return ModelData::Parse(text, variant).nodes[0].meshes.at(0)->Sample(200);
}

TEST_F(ModelTest, EveryShippedModelLoadsInEveryVariant) {
    const std::vector<std::string> paths = ModelData::List("");
    ASSERT_THAT(paths, testing::Contains("Heroes/Boy"));
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& path : paths) {
        for (int variant = 1; variant <= ModelData::Load(path, 1).variantCount; ++variant)
            AddModel(shelf, path, variant);
    }
}

// A hole or a face turned inwards changes the volume that the triangles enclose.
TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes, which are diameters for round shapes. A box of side 2
    // rounded by 1 is a ball of radius 1, so 4π/3. The capsule is a cylinder of 2π plus that ball,
    // so 10π/3. The extruded outline has an area of 3 * 2 - 1 = 5, times a depth of 2.
    const std::pair<const char*, float> cases[] = {
        {"box 1,2,3 red round=0", 6},
        {"box 2 red round=1", 4 * kPi / 3},
        {"ball 2,4,2 red scale=-1,1,1", 8 * kPi / 3},
        {"dome 2,1 red", 2 * kPi / 3},
        {"cylinder 2,3 red round=0 arc=180", 1.5f * kPi},
        {"cone 2,3 red round=0 axis=x", kPi},
        {"capsule 2 red from=0,1,0 to=0,-1,0", 10 * kPi / 3},
        {"torus 4,1 red arc=90", kPi * kPi / 4},
        {"lathe \"1,2 1,0\" red", 2 * kPi},
        {"lathe \"1,0 2,0 2,1 1,1 1,0\" red arc=180", 1.5f * kPi},
        {"extrude \"0,0 0,2 1,2 1,1 2,1 2,2 3,2 3,0\" red depth=2 round=.02", 10},
        {"star 2,1 red points=4 round=0 flat", std::numbers::sqrt2_v<float>},
        {"tube 2 red path=\"0,0,0 0,0,1 0,0,2\"", 10 * kPi / 3},
    };
    for (const auto& [line, expected] : cases) {
        const MeshData mesh = MeshOf(std::string{line} + " plain at=3,4,5");
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
        float volume = 0;
        // Each triangle and the origin span a tetrahedron with a signed volume. Their sum is the
        // shape's volume if the surface is closed; as the shape is moved off the origin by 3,4,5,
        // a missing or flipped face shifts the sum.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        // Curves are made of flat facets and enclose slightly less, hence the 2 percent.
        EXPECT_NEAR(volume, expected, expected * 0.02f) << line;
    }
}

TEST_F(ModelTest, MirroredAndRepeatedNodesAreNamedAndPlacedWithoutNegativeScale) {
    Object& root = Built(R"(
node Arm% at=1,2,0 rot=0,0,90 mirror
  node Hand% at=1,-1,0 tag=Grip
    box 1 red at=2,0,0
repeat 3 step=0,0,2 centered
  node Link# hidden
)");
    // The arm's quarter turn takes the hand's offset 1,-1 to 1,1, so the right hand is at 2,3,0
    // and its mirror image at -2,3,0. The box's offset 2,0 becomes 0,2 and puts its centre at y 5.
    const Object& hand = *root.Find("ArmL/HandL");
    EXPECT_LT(glm::distance(hand.Position(), Vec3{-2, 3, 0}), 1e-4f);
    EXPECT_LT(glm::distance(BoundsOfTree(hand).Center(), Vec3{-2, 5, 0}), 1e-4f);
    EXPECT_LT(glm::distance(hand.WorldScale(), Vec3{1}), 1e-4f);
    EXPECT_EQ(root.Find("ArmR/HandR")->tag, "Grip");
    // Three links with a step of 2, centred, stand at z -2, 0 and 2.
    EXPECT_EQ(root.Find("Link3")->Position().z, 2);
    EXPECT_FALSE(root.Find("Link1")->Active());
}

TEST_F(ModelTest, VariantsAndOverridesChooseColoursAndLines) {
    const std::string text = R"(
style plain
color metal #100000 #200000
define Stud
  color own #300000
  box 1 own
box 1 metal
use Stud v=2
use Stud v=3-4 own=metal*2
)";
    // The last listed colour serves the higher variants, so metal is 0x20 from variant 2 on. The
    // mark v=2 holds from 2 upwards and adds 0x30, while v=3-4 holds in that range and adds
    // metal*2, which is 0x40.
    const std::map<int, std::set<int>> reds{{1, {0x10}}, {2, {0x20, 0x30}}, {4, {0x20, 0x30, 0x40}}, {5, {0x20, 0x30}}};
    for (const auto& [variant, expected] : reds) {
        std::set<int> found;
        for (const MeshVertex& vertex : MeshOf(text, variant).vertices) found.insert(vertex.color[0]);
        EXPECT_EQ(found, expected) << variant;
    }
    EXPECT_EQ(ModelData::Parse(text, 1).variantCount, 4);
}

TEST_F(ModelTest, MistakesNameTheirLine) {
    // The Hat case leans on the shipped Heroes/Boy having no part of that name.
    const std::pair<const char*, const char*> cases[] = {
        {"\nbx 1 red", "text:2: 'bx': unknown keyword"},
        {"box 1 rde", "'rde' is no colour"},
        {"box 1 red rund=1", "unknown key 'rund'"},
        {"ball 1 red shinny", "shinny"},
        {"use Heroes/Boy:Hat", "no such part"},
        {"define A\n  use A\nuse A", "uses itself"},
        {"group at=1,0,0\n  shadow 1", "directly under a node"},
        {"particles Nothing", "no such effect"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Built(text); }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
}

}  // namespace
}  // namespace zorvers
