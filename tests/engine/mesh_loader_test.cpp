// Loading .3df/.3dx meshes (glTF binary): what a loaded room answers to the
// geometry queries, nodes, materials, the object box, and files that must fail.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "engine_fixture.h"
#include "glb_writer.h"
#include "glb_reader.h"
#include "json_value.h"
#include "object_table.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

using test::BoxNode;
using test::FloorNode;
using test::GlbBuilder;
using test::GlbMaterialSpec;
using test::GlbNodeSpec;

// Makes an opaque one-colour PNG and returns the encoded file as bytes, ready to embed in a mesh.
// The encoder writes to a stream, so the picture goes through tmp.png in the working directory and
// is read back; a second call overwrites that file.
std::string SolidPng(int size, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, r, g, b, 255));
    SDL_RWops* out = SDL_RWFromFile("tmp.png", "wb");
    // The final 1 makes the call close the stream, so the file is complete before it is opened
    // again for reading.
    IMG_SavePNG_RW(picture, out, 1);
    SDL_FreeSurface(picture);
    SDL_RWops* in = SDL_RWFromFile("tmp.png", "rb");
    std::string bytes(static_cast<size_t>(SDL_RWsize(in)), '\0');
    SDL_RWread(in, bytes.data(), 1, bytes.size());
    SDL_RWclose(in);
    return bytes;
}

// Tests here write a mesh file, load it into a numbered object slot and then ask the engine about
// that slot. Files are built in glTF axes, y up, while the queries answer in engine axes, y down,
// so expected heights have the opposite sign.
class MeshLoading : public test::HeadlessEngine {
protected:
    // The room: a 20 x 20 floor "ground" at height 0 with a 4 x 4 step "stage"
    // 2 units up at (20, 0) in glTF axes (x, -z here), and a box "crate".
    std::string Room() {
        // The position in this list becomes the node number (ground 0, stage 1, crate 2). The
        // integer after a floor's size and height, or after the box corners, picks a material from
        // the list passed to Build: 0 is grass, 1 is stone.
        std::vector<GlbNodeSpec> nodes = {
            FloorNode("ground", 10, 0, 0),
            FloorNode("stage", 2, 2, 1, {20, 0, 0}),
            BoxNode("crate", {-1, 0, -1}, {1, 3, 1}, 1),
        };
        return GlbBuilder().Build(nodes, {{"grass", {0.2f, 0.8f, 0.2f, 1}, ""}, {"stone", {1, 1, 1, 1}, ""}});
    }

    test::ScratchDir dir_;
};

TEST_F(MeshLoading, FloorQueriesAnswerOnTheLoadedRoom) {
    dir_.Write("room.3dx", Room());
    ASSERT_EQ(QX_LoadObject(0, "room.3dx"), 1);

    struct Probe {
        const char* description;
        float x, y, z;
        float floor;
    };
    // y points down: the glTF stage at +2 is at engine height -2, the crate top at -3.
    const Probe probes[] = {
        {"open ground", 5, -1, 5, 0.0f},
        {"ground far corner", -9.5f, -50, 9.5f, 0.0f},
        {"on the stage", 20, -5, 0, -2.0f},
        {"under the stage level but over it", 21, -1, 1, QX_NO_FLOOR},
        {"on the crate", 0, -10, 0, -3.0f},
        {"between ground and stage", 15, -1, 0, QX_NO_FLOOR},
        {"outside the mesh", 100, -1, 100, QX_NO_FLOOR},
    };
    // The answer is the nearest floor below the probe, meaning at a larger y. From (0, -10, 0)
    // both the crate top at -3 and the ground at 0 lie below, and -3 is met first. From (21, -1,
    // 1) the stage at -2 is overhead and the ground ended at x = 10, so there is no floor at all.
    for (const Probe& p : probes) EXPECT_FLOAT_EQ(QX_GetFloor(0, p.x, p.y, p.z), p.floor) << p.description;
    EXPECT_FLOAT_EQ(QX_GetYfromXZ(0, 20, 0), -2.0f);
    EXPECT_FLOAT_EQ(QX_GetYfromXZ(0, 0.5f, 0.5f), -3.0f) << "the crate's top is the highest floor there";
}

TEST_F(MeshLoading, SurfacesCarryTheirMaterialAndNormal) {
    dir_.Write("room.3dx", Room());
    ASSERT_EQ(QX_LoadObject(0, "room.3dx"), 1);
    const int grass = QX_GetMatNum("grass"), stone = QX_GetMatNum("stone");
    ASSERT_NE(grass, stone);

    // The QX_GetLast calls report on the most recent query, so each check has to follow its own
    // query; another one in between would replace the material and plane.
    ASSERT_FLOAT_EQ(QX_GetFloor(0, 5, -1, 5), 0.0f);
    EXPECT_EQ(QX_GetLastMatNum(), grass);
    float nx = 9, ny = 9, nz = 9, d = 9;
    QX_GetLastPlane(&nx, &ny, &nz, &d);
    EXPECT_FLOAT_EQ(ny, -1.0f) << "a floor's normal points up, which is -y";
    EXPECT_FLOAT_EQ(d, 0.0f);

    ASSERT_FLOAT_EQ(QX_GetFloor(0, 20, -5, 0), -2.0f);
    EXPECT_EQ(QX_GetLastMatNum(), stone);
    QX_GetLastPlane(&nx, &ny, &nz, &d);
    // The normal is (0, -1, 0), so at y = -2 the product n.p is 2 and d has to be -2.
    EXPECT_NEAR(d, -2.0f, 1e-5f) << "plane n.p + d = 0 through height -2";

    // The crate's +x wall (glTF +x stays +x) blocks a walk along x at mid height.
    ASSERT_EQ(QX_SurfaceHit(0, 5, -1.5f, 0, -5, -1.5f, 0), 1);
    QX_GetLastVector(&nx, &ny, &nz);
    EXPECT_NEAR(nx, 1.0f, 1e-5f);
    EXPECT_NEAR(ny, 0.0f, 1e-5f);
}

TEST_F(MeshLoading, NodesAreNamedCountedAndSwitchable) {
    dir_.Write("room.3dx", Room());
    ASSERT_EQ(QX_LoadObject(0, "room.3dx"), 1);
    EXPECT_EQ(QX_GetNodeCount(0), 3);
    EXPECT_EQ(QX_GetNodeNum(0, "ground"), 0);
    EXPECT_EQ(QX_GetNodeNum(0, "crate"), 2);
    EXPECT_EQ(QX_GetNodeNum(0, "Crate"), -1) << "names compare exactly";
    EXPECT_EQ(QX_GetNodeNum(0, nullptr), -1);
    EXPECT_EQ(QX_GetNodeNum(7, "ground"), -1) << "empty slot";
    EXPECT_EQ(QX_GetNodeCount(7), 0);

    QX_EnableSub(0, 2, 0);
    EXPECT_FALSE(FindObject(0)->nodes[2].shown);
    EXPECT_TRUE(FindObject(0)->nodes[1].shown);
    EXPECT_FLOAT_EQ(QX_GetFloor(0, 0, -10, 0), -3.0f) << "hiding a node does not remove its surfaces";
    QX_EnableSub(0, 2, 1);
    EXPECT_TRUE(FindObject(0)->nodes[2].shown);
    QX_EnableSub(0, 3, 0);  // out of range: ignored
    QX_EnableSub(0, -1, 0);
}

TEST_F(MeshLoading, ObjectBoxIsInEngineAxes) {
    dir_.Write("crate.3df", GlbBuilder().Build({BoxNode("crate", {0, 0, 0}, {2, 3, 4}, -1)}, {}));
    ASSERT_EQ(QX_LoadObject(1000, "crate.3df"), 1);
    float box[6] = {};
    ASSERT_EQ(QX_GetObjectBox(1000, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]), 1);
    // Negating y and z swaps their minimum and maximum: glTF y from 0 to 3 becomes -3 to 0, and z
    // from 0 to 4 becomes -4 to 0. The order is the three minima, then the three maxima.
    const float expected[6] = {0, -3, -4, 2, 0, 0};  // engine = glTF (x, -y, -z)
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(box[i], expected[i]) << "box value " << i;
    EXPECT_EQ(QX_GetObjectBox(1001, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]), 0);
}

TEST_F(MeshLoading, NodeTransformsChainFromParentToChild) {
    GlbNodeSpec base;
    base.name = "base";
    base.translation = {10, 0, 0};
    std::vector<GlbNodeSpec> nodes = {base, FloorNode("top", 1, 0, -1, {0, 5, 0})};
    // The parent is given as a position in the same list, so 0 is base. The offsets add up to (10,
    // 5, 0), which is engine height -5 at x = 10.
    nodes[1].parent = 0;
    dir_.Write("tower.3dx", GlbBuilder().Build(nodes, {}));
    ASSERT_EQ(QX_LoadObject(3, "tower.3dx"), 1);
    EXPECT_FLOAT_EQ(QX_GetFloor(3, 10, -10, 0), -5.0f) << "child at 5 up, under a parent 10 along x";
    EXPECT_EQ(QX_GetFloor(3, 0, -10, 0), QX_NO_FLOOR);
}

TEST_F(MeshLoading, MaterialsAreGlobalByNameAndKeepWhatTheyAlreadyHave) {
    const int preset = QX_GetMatNum("stone");
    // The file gives stone a white base colour, so a green of 0 after the load can only come from
    // this earlier red.
    QX_SetMatColor(preset, 1, 0, 0);
    dir_.Write("room.3dx", Room());
    ASSERT_EQ(QX_LoadObject(0, "room.3dx"), 1);
    EXPECT_EQ(QX_GetMatNum("stone"), preset) << "the file's material is the existing one";
    EXPECT_FLOAT_EQ(FindMaterial(preset)->green, 0.0f) << "a colour set before the load stays";
    const Material* grass = FindMaterial(ExistingMaterialNumber("grass"));
    ASSERT_NE(grass, nullptr);
    EXPECT_FLOAT_EQ(grass->green, 0.8f) << "the file's base colour fills a new material";

    // A second object naming the same material shares its number.
    dir_.Write("rock.3df", GlbBuilder().Build({FloorNode("rock", 1, 0, 0)}, {{"stone", {0, 0, 1, 1}, ""}}));
    ASSERT_EQ(QX_LoadObject(1001, "rock.3df"), 1);
    ASSERT_FLOAT_EQ(QX_GetFloor(1001, 0, -1, 0), 0.0f);
    EXPECT_EQ(QX_GetLastMatNum(), preset);
}

TEST_F(MeshLoading, EmbeddedPicturesBecomeMaterialTextures) {
    const std::string png = SolidPng(4, 255, 0, 0);
    dir_.Write("pic.3dx", GlbBuilder().Build({FloorNode("f", 1, 0, 0)}, {{"painted", {1, 1, 1, 1}, png}}));
    ASSERT_EQ(QX_LoadObject(1, "pic.3dx"), 1);
    EXPECT_TRUE(MaterialHasPicture(QX_GetMatNum("painted")));

    // A picture that does not decode leaves the material without one; the mesh still loads.
    dir_.Write("bad.3dx", GlbBuilder().Build({FloorNode("f", 1, 0, 0)}, {{"smudged", {1, 1, 1, 1}, "not a png"}}));
    ASSERT_EQ(QX_LoadObject(2, "bad.3dx"), 1);
    EXPECT_FALSE(MaterialHasPicture(QX_GetMatNum("smudged")));
}

TEST_F(MeshLoading, LoadsGoThroughTheFileCallback) {
    // Static, so that the lambda can reach it without a capture; only a lambda without captures
    // converts to a plain function pointer. It outlives the test, so it is cleared first in case
    // the test runs again in the same process.
    static std::vector<std::string> requested;
    requested.clear();
    QX_SetFileCallback([](const char* name, char* result, int size) {
        requested.emplace_back(name);
        // The callback answers with the file to open, written into the caller's buffer within its
        // size. Every name leads to stored.bin, so both loads below succeed although neither
        // requested file was written.
        SDL_snprintf(result, static_cast<size_t>(size), "%s", "stored.bin");
    });
    dir_.Write("stored.bin", Room());
    EXPECT_EQ(QX_LoadObject(0, "room.3dx"), 1);
    EXPECT_EQ(QX_LoadObject(1, "other.3df"), 1);
    EXPECT_EQ(requested, (std::vector<std::string>{"room.3dx", "other.3df"}));
}

TEST_F(MeshLoading, FreeingEmptiesTheSlot) {
    dir_.Write("room.3dx", Room());
    ASSERT_EQ(QX_LoadObject(0, "room.3dx"), 1);
    QX_FreeObject(0);
    EXPECT_EQ(QX_GetFloor(0, 5, -1, 5), QX_NO_FLOOR);
    EXPECT_EQ(QX_GetNodeCount(0), 0);
    EXPECT_EQ(QX_GetObjectBox(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// Files that are not meshes the engine can use: each load fails, and the slot
// keeps the mesh it had.
struct BadMesh {
    const char* description;
    std::string bytes;
};

// A binary chunk of 64 zero bytes, except for an index 7 at byte 40.
std::string WithJson(const std::string& json) {
    std::string bin(64, '\0');
    // glTF numbers are little-endian, so this byte with zeros after it reads as 7 both as a 32-bit
    // vertex index and as a 16-bit joint index. Bytes 0 to 35 stay free for three positions.
    bin[40] = 7;
    return GlbBuilder::Pack(json, bin);
}

// Returns the first bytes of a valid mesh file. substr stops at the end of the string, so a keep
// larger than the file returns it whole; the suite below uses Truncated(100000).size() to learn
// the full length and then cuts 10 bytes off.
std::string Truncated(size_t keep) {
    GlbBuilder builder;
    return builder.Build({FloorNode("f", 1, 0, -1)}, {}).substr(0, keep);
}

std::string WrongVersion() {
    std::string file = GlbBuilder().Build({FloorNode("f", 1, 0, -1)}, {});
    // Bytes 4 to 7 of the GLB header hold the version in little-endian order, so changing byte 4
    // turns 2 into 1 and leaves the rest of the file as it was.
    file[4] = 1;
    return file;
}

// Three vertices of three 4-byte floats fill the 36-byte view exactly, so a case built on this
// fails for the fault it adds and not for its positions. The text ends in a comma, so another
// member has to follow it.
const std::string kPositions = R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],)"
                               R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36}],)";

class BadMeshFiles : public ::testing::TestWithParam<BadMesh> {};

TEST_P(BadMeshFiles, FailWithoutTouchingTheSlot) {
    test::ScratchDir dir;
    QX_SetWindow(nullptr);
    ASSERT_EQ(QX_Init(640, 480), 1);
    // The engine is started and stopped in this body because the suite has no engine fixture. Slot
    // 5 first gets a mesh with two nodes, and the count after the failed load is compared with
    // that.
    dir.Write("good.3df", GlbBuilder().Build({FloorNode("f", 1, 0, -1), FloorNode("g", 1, 0, -1)}, {}));
    ASSERT_EQ(QX_LoadObject(5, "good.3df"), 1);
    dir.Write("bad.3df", GetParam().bytes);
    EXPECT_EQ(QX_LoadObject(5, "bad.3df"), 0);
    EXPECT_EQ(QX_GetNodeCount(5), 2);
    QX_Exit();
}

// Cases run from a damaged container through bad JSON to well-formed JSON whose references or
// sizes do not fit. The chunk from WithJson holds 64 bytes: 30 positions need 360 bytes of a
// 36-byte view, and a view at 60 of length 36 would end at 96. Index 7 goes past three vertices,
// joint 7 past a skin with one joint, and a morph target of 2 entries falls short of 3 vertices.
INSTANTIATE_TEST_SUITE_P(
    MeshLoading, BadMeshFiles,
    ::testing::Values(
        BadMesh{"empty file", ""}, BadMesh{"text", "just some words, not a mesh at all"}, BadMesh{"magic only", "glTF"},
        BadMesh{"header only", Truncated(12)}, BadMesh{"cut in the json", Truncated(40)},
        BadMesh{"cut in the binary chunk", Truncated(Truncated(100000).size() - 10)},
        BadMesh{"version 1", WrongVersion()}, BadMesh{"json not valid", WithJson("{\"nodes\":[")},
        BadMesh{"json nested too deep", WithJson(std::string(200, '[') + std::string(200, ']'))},
        BadMesh{"json is an array", WithJson("[1,2,3]")},
        BadMesh{"node names a missing mesh", WithJson(R"({"nodes":[{"mesh":3}]})")},
        BadMesh{"child out of range", WithJson(R"({"nodes":[{"children":[9]}]})")},
        BadMesh{"node cycle", WithJson(R"({"nodes":[{"children":[1]},{"children":[0]}]})")},
        BadMesh{"node is its own child", WithJson(R"({"nodes":[{"children":[0]}]})")},
        BadMesh{"accessor past its view",
                WithJson(R"({"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                         R"("accessors":[{"bufferView":0,"componentType":5126,"count":30,"type":"VEC3"}],)"
                         R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36}]})")},
        BadMesh{"view past the binary chunk",
                WithJson(R"({"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                         R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],)"
                         R"("bufferViews":[{"buffer":0,"byteOffset":60,"byteLength":36}]})")},
        BadMesh{
            "index beyond the vertices",
            WithJson(R"({"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],)"
                     R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
                     R"({"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"}],)"
                     R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)"
                     R"({"buffer":0,"byteOffset":40,"byteLength":12}]})")},
        BadMesh{"positions given as two components",
                WithJson(R"({"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                         R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC2"}],)"
                         R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36}]})")},
        BadMesh{"translation of two numbers", WithJson(R"({"nodes":[{"translation":[1,2]}]})")},
        BadMesh{"skin joint out of range", WithJson(R"({"nodes":[{}],"skins":[{"joints":[5]}]})")},
        BadMesh{
            "node names a missing skin",
            WithJson(R"({"nodes":[{"mesh":0,"skin":2}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)" +
                     kPositions + R"("skins":[]})")},
        BadMesh{
            "vertex joint beyond the skin's joints",  // the joint index 7 at byte 40
            WithJson(R"({"nodes":[{"mesh":0,"skin":0}],"skins":[{"joints":[0]}],)"
                     R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2}}]}],)"
                     R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
                     R"({"bufferView":1,"componentType":5123,"count":3,"type":"VEC4"},)"
                     R"({"bufferView":2,"componentType":5126,"count":3,"type":"VEC4"}],)"
                     R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)"
                     R"({"buffer":0,"byteOffset":40,"byteLength":24},{"buffer":0,"byteOffset":0,"byteLength":48}]})")},
        BadMesh{"morph target shorter than its primitive",
                WithJson(R"({"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0},)"
                         R"("targets":[{"POSITION":1}]}]}],)"
                         R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},)"
                         R"({"bufferView":0,"componentType":5126,"count":2,"type":"VEC3"}],)"
                         R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36}]})")}),
    test::DescribedCaseName());

TEST_F(MeshLoading, MissingFilesAndBadSlotsFail) {
    // The file exists, so the loads into slots -1 and 4096 can fail only because of the slot
    // number.
    dir_.Write("room.3dx", Room());
    EXPECT_EQ(QX_LoadObject(0, "nowhere.3dx"), 0);
    EXPECT_EQ(QX_LoadObject(0, nullptr), 0);
    EXPECT_EQ(QX_LoadObject(-1, "room.3dx"), 0);
    EXPECT_EQ(QX_LoadObject(4096, "room.3dx"), 0);
}

// The JSON reader under the loader: what it must take and what it must refuse.
TEST(JsonReading, AcceptsValidTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Refusals include text left over after a complete value, as in [1] [2], and a number whose
    // point has no digit after it. Blanks around the value are allowed.
    const Case cases[] = {
        {R"({"a":[1,-2.5e3,true,false,null,"x\"y\u00e9"]})", true},
        {" [ ] ", true},
        {"{}", true},
        {"", false},
        {"{", false},
        {"[1,]", false},
        {"{\"a\" 1}", false},
        {"01x", false},
        {"\"unterminated", false},
        {"[1] [2]", false},
        {"\"bad \\q escape\"", false},
        {"-", false},
        {"1.", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseJson(c.text).has_value(), c.valid) << c.text;
    const auto parsed = ParseJson(R"({"name":"a\u00e9\ud83d\ude00","n":3})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->TextOr("name"), "a\xc3\xa9\xf0\x9f\x98\x80") << "escapes become UTF-8";
    EXPECT_EQ(parsed->IntOr("n", 0), 3);
    EXPECT_EQ(parsed->IntOr("missing", 7), 7);
}

}  // namespace
}  // namespace kelvo::qx
