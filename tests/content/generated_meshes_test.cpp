/*
 * Loads the generated mesh files into the engine and holds them to the names, timings and sizes
 * expected of them. The fixture writes the files and starts the engine before each test, so the
 * tests open files by bare name and can reuse slot numbers. A slot filled by QX_LoadObject is read
 * back through qx::FindObject for its parts, vertices and channels. Two tests also rebuild a
 * character with BuildCharacterModel, which yields the clips' frame ranges to set against the
 * loaded file. The last test runs the generator a second time and compares the output.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "characters.h"
#include "generated_content.h"
#include "layout.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "node_pose.h"
#include "object_table.h"
#include "props.h"

namespace kelvo::test {
namespace {

// The materials an object's parts draw with.
std::vector<std::string> MaterialsOf(int slot) {
    std::vector<std::string> names;
    const qx::ObjectSlot* object = qx::FindObject(slot);
    // An unloaded slot gives an empty list, so the caller reports each expected name as not used.
    // A material drawn by two parts is listed twice, which does not disturb a search by name.
    if (!object) return names;
    for (const qx::MeshPart& part : object->parts)
        if (const qx::Material* m = qx::FindMaterial(part.material)) names.push_back(m->name);
    return names;
}

struct MeshCase {
    const char* file;
    // A minimum rather than the full set: nodes beyond these pass unnoticed, and an empty list
    // asks for none.
    std::vector<std::string> nodes;
    std::vector<std::string> pictured;  // materials that must be used and have a picture
};

std::vector<MeshCase> MeshCases() {
    // Materials that both room meshes must use on top of their own.
    std::vector<std::string> overlay = {"bgfont",  "bgfont2",  "basefont", "mouse_01", "mouse_02", "cam_01",
                                        "cam_01b", "cameo_1a", "cameo_5b", "fx_04",    "fx_07",    "fx_11",
                                        "fx_12",   "fx_13",    "water_02", "xlights",  "flame_01"};
    // Takes its list by value and appends to that copy, so overlay is unchanged for the second
    // room.
    auto plus = [&overlay](std::vector<std::string> own) {
        own.insert(own.end(), overlay.begin(), overlay.end());
        return own;
    };
    return {
        {"house.3df", content::RoomNodeNames(), plus({"floor_wood", "floor_tiles", "wall_plaster", "stone_01"})},
        {"island.3df", content::RoomNodeNames(), plus({"grass_01", "sand_01", "water_01", "roof_tiles", "panel_01"})},
        {"kelvo.3dx", {"Z_HEAD"}, {"clad_01", "clad_02", "clad_03", "clad_04"}},
        {"grampa.3dx", {"Z_HEAD"}, {"grampa_01", "grampa_02", "grampa_03", "grampa_04"}},
        {"dalmo.3dx", {"Z_HEAD"}, {"dal_01", "dal_02", "dal_03", "dal_04"}},
        {"pibbs.3dx", {"Z_HEAD"}, {"fur_01"}},
        {"plodderhorn.3dx", {"Z_HEAD"}, {"shag_01"}},
        {"rollo.3dx", {"Z_HEAD"}, {"drone_03"}},
        {"brun.3dx", {"Z_HEAD"}, {"brun_06"}},
        {"craft.3dx", {"hull"}, {}},
        {"crab.3dx", {"Z_HEAD", "claw_l", "claw_r", "legs_a", "legs_b"}, {}},
        {"bird.3dx", {"Z_HEAD", "leg_l", "leg_r", "wing_l", "wing_r"}, {}},
        {"turtle.3dx", {"Z_HEAD", "leg_fl", "leg_br"}, {"shell_01"}},
        {"shadow.3df", {}, {"shadow_01"}},
        {"ripple.3df", {}, {"fx_12"}},
        {"splash.3df", {}, {"fx_12", "fx_13"}},
        {"rain_01.3df", {}, {"rain_01"}},
        {"book.3dx", {}, {"book_01", "blank_01"}},
        {"crystal_01.3dx", {}, {"crystal_01", "light_01", "light_02", "light_03"}},
    };
}

TEST_F(GeneratedContent, EveryMeshLoadsWithItsNodesAndPicturedMaterials) {
    // Each mesh gets a slot of its own, so the 19 cases fill slots 10 to 28 and stay loaded side
    // by side.
    int slot = 10;
    for (const MeshCase& c : MeshCases()) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(QX_LoadObject(slot, c.file), 1);
        for (const std::string& node : c.nodes) EXPECT_GE(QX_GetNodeNum(slot, node.c_str()), 0) << node;
        const std::vector<std::string> used = MaterialsOf(slot);
        for (const std::string& name : c.pictured) {
            EXPECT_NE(std::find(used.begin(), used.end(), name), used.end()) << name << " not used";
            // A material can be drawn with and still lack a picture, so use and picture are
            // checked separately.
            EXPECT_TRUE(qx::MaterialHasPicture(qx::ExistingMaterialNumber(name))) << name << " has no picture";
        }
        ++slot;
    }
}

TEST_F(GeneratedContent, RoomMeshesNumberTheirNodesAlike) {
    // The program resolves visibility nodes once, in the room it starts in.
    ASSERT_EQ(QX_LoadObject(0, "house.3df"), 1);
    ASSERT_EQ(QX_LoadObject(1, "island.3df"), 1);
    const auto& names = content::RoomNodeNames();
    // The loop below looks up known names only; an extra node numbered after them would slip
    // through without this exact count.
    ASSERT_EQ(QX_GetNodeCount(0), static_cast<int>(names.size()));
    ASSERT_EQ(QX_GetNodeCount(1), static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(QX_GetNodeNum(0, names[i].c_str()), static_cast<int>(i)) << names[i];
        EXPECT_EQ(QX_GetNodeNum(1, names[i].c_str()), static_cast<int>(i)) << names[i];
    }
}

std::string ReadText(const std::string& file) {
    // A file that cannot be opened reads as empty text, so the searches for animation lines then
    // fail.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GeneratedContent, AnimationFilesNameTheContractClipsWithinTheTimeline) {
    // Lists only the clips beyond idle and walk, which the loop demands of every model.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"kelvo", {"talk", "sleeping", "sit", "read", "type", "water", "fish", "eat"}},
        {"grampa", {"talk", "sit", "rock", "sleeping"}},
        {"pibbs", {"talk", "sleeping", "run", "beg"}},
        {"rollo", {"talk", "charge", "work"}},
        {"plodderhorn", {"talk", "graze", "lie"}},
        {"dalmo", {"talk", "sit", "wave"}},
        {"brun", {"talk"}},
        // The critters never speak; the scripts play their own clips.
        {"crab", {"snap", "sleeping"}},
        {"bird", {"peck", "sleeping"}},
        {"turtle", {"sleeping"}},
    };
    int slot = 500;
    for (const auto& [model, extra] : cases) {
        SCOPED_TRACE(model);
        const std::string ani = ReadText(model + ".bad");
        // The newlines on both sides make this and the searches below match whole lines: "anim
        // sit" is not satisfied by a longer clip name that begins with sit.
        EXPECT_NE(ani.find("\nmesh " + model + ".3dx\n"), std::string::npos);
        EXPECT_NE(ani.find("\nskeleton " + model + ".3dx\n"), std::string::npos);
        std::vector<std::string> names = {"idle", "walk"};
        names.insert(names.end(), extra.begin(), extra.end());
        for (const std::string& name : names) EXPECT_NE(ani.find("\nanim " + name + "\n"), std::string::npos) << name;

        ASSERT_EQ(QX_LoadObject(slot, (model + ".3dx").c_str()), 1);
        const qx::ObjectSlot* object = qx::FindObject(slot);
        // Without channels the timing loop at the end would run zero times and pass.
        ASSERT_FALSE(object->channels.empty());
        // Only the clip list is wanted from this second build; the writer is filled and then
        // dropped.
        content::GlbWriter scratch;
        std::vector<content::ClipSpec> clips;
        ASSERT_TRUE(content::BuildCharacterModel(model, scratch, clips));
        int lastFrame = 0;
        for (const auto& clip : clips) lastFrame = std::max(lastFrame, clip.last);
        // Key times are in seconds at 30 frames a second, and every channel must end on the last
        // frame of the latest clip. With lastFrame 300 that is 10.0 s; a channel that stops short
        // or runs past it fails.
        for (const qx::GlbChannel& channel : object->channels)
            EXPECT_NEAR(channel.times.back(), static_cast<float>(lastFrame) / 30.0f, 1e-4f);
        ++slot;
    }
}

TEST_F(GeneratedContent, WalkingMovesTheLegs) {
    ASSERT_EQ(QX_LoadObject(500, "kelvo.3dx"), 1);
    content::GlbWriter scratch;
    std::vector<content::ClipSpec> clips;
    content::BuildCharacterModel("kelvo", scratch, clips);
    const auto walk = std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c.name == "walk"; });
    ASSERT_NE(walk, clips.end());
    const qx::ObjectSlot* object = qx::FindObject(500);
    const int leg = QX_GetNodeNum(500, "leg_l");
    ASSERT_GE(leg, 0);
    // Takes the first part attached to the leg's node; the foot is searched for within that part
    // alone.
    const auto part = std::find_if(object->parts.begin(), object->parts.end(),
                                   [leg](const qx::MeshPart& p) { return p.node == leg; });
    ASSERT_NE(part, object->parts.end());
    // The foot: the leg's lowest vertex (largest y), farthest from the hip.
    uint32_t vertex = object->indices[part->firstIndex];
    for (uint32_t i = part->firstIndex; i < part->firstIndex + part->indexCount; ++i)
        if (object->vertices[object->indices[i]].y > object->vertices[vertex].y) vertex = object->indices[i];
    // A quarter of the way into the step the leg swings away from where it starts.
    QX_Animate(500, walk->first);
    // The position depends on the frame last set by QX_Animate, so it has to be read before the
    // next call moves the model on.
    const qx::Vec3 start = qx::PosedVertex(*object, *part, vertex);
    // For a walk clip running from frame 40 to 80 this is frame 50.
    QX_Animate(500, walk->first + (walk->last - walk->first) / 4);
    const qx::Vec3 swung = qx::PosedVertex(*object, *part, vertex);
    // Only movement along z counts, forwards or backwards; a leg that merely shifts sideways or up
    // fails.
    EXPECT_GT(std::fabs(swung.z - start.z), 3.0f);
}

// The critters are sized against the pet (40 high) and stay low-poly, so that
// eleven of them on the beach cost little to draw.
TEST_F(GeneratedContent, CrittersHaveTheirSizeAndFewTriangles) {
    const struct {
        const char* file;
        float height;
    } cases[] = {{"crab.3dx", 12.0f}, {"bird.3dx", 25.0f}, {"turtle.3dx", 20.0f}};
    int slot = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(QX_LoadObject(slot, c.file), 1);
        float x1, y1, z1, x2, y2, z2;
        QX_GetObjectBox(slot, &x1, &y1, &z1, &x2, &y2, &z2);
        // The 20% margin lets the crab be 9.6 to 14.4 high, the bird 20 to 30 and the turtle 16 to
        // 24.
        EXPECT_NEAR(std::fabs(y2 - y1), c.height, c.height * 0.2f);
        // y grows downwards, so the larger bound is the underside, which must lie within 1 unit of
        // ground level 0.
        EXPECT_NEAR(std::max(y1, y2), 0.0f, 1.0f) << "stands on the ground";
        uint32_t indices = 0;
        for (const qx::MeshPart& part : qx::FindObject(slot)->parts) indices += part.indexCount;
        // Three indices make a triangle: 1197 indices are 399 triangles and pass, 1200 are 400 and
        // fail.
        EXPECT_LT(indices / 3, 400u);
        ++slot;
    }
}

TEST_F(GeneratedContent, TheSameSourcesGiveTheSameBytes) {
    std::vector<std::string> failures;
    // The fixture has already written the first set into the current folder. create_directory
    // returns true only when it makes the folder, so the second set cannot mix with older files.
    ASSERT_TRUE(std::filesystem::create_directory("again"));
    ASSERT_TRUE(content::WriteContent("again", "", failures));
    for (const char* file : {"house.3df", "island.3df", "kelvo.3dx", "geometry.kws", "sea.wav", "day.mad"})
        EXPECT_EQ(ReadText(file), ReadText(std::string("again/") + file)) << file;
}

}  // namespace
}  // namespace kelvo::test
