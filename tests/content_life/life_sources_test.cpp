// The island's life as written in content/world/life/: it compiles and checks
// against the layout contract, keeps the numbers the program relies on, covers
// the house and the island with cameras, gives every resident something to do
// at every hour, and only uses instant steps in scenes that start-up plays
// without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "contract_stand_in.h"
#include "sounds.h"
#include "world/script_assembly.h"
#include "world/script_code.h"
#include "world/world_check.h"
#include "world/world_records.h"
#include "world/world_source.h"

namespace kelvo {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool CompileLifeWith(const std::string& geometry, std::vector<std::string>& errors) {
    std::vector<WorldSourceFile> files{{"geometry.kws", geometry}};
    for (const test::LifeFile& file : test::LifeSourceFiles()) files.push_back({file.name, file.text});
    return CompileWorldSource(files, errors);
}

std::string Errors(const std::vector<WorldProblem>& problems) {
    std::string all;
    for (const WorldProblem& problem : problems)
        if (problem.error) all += problem.Describe() + "\n";
    return all;
}

// Object numbers of the characters, fixed by the layout contract.
constexpr int kKelvo = 1;
struct Resident {
    const char* name;
    int objnr;
};
constexpr Resident kResidents[] = {
    {"kelvo", 1},   {"pibbs", 6},   {"rollo", 35},  {"grampa", 36},   {"plodderhorn", 45}, {"brun", 57},
    {"crab_1", 46}, {"crab_2", 47}, {"crab_3", 48}, {"crab_4", 49},   {"crab_5", 51},      {"bird_1", 52},
    {"bird_2", 53}, {"bird_3", 54}, {"bird_4", 55}, {"turtle_1", 56}, {"turtle_2", 65}};

// Point in a convex quad given as four corners in order (either winding).
bool InQuad(const QuadCorners& q, float x, float z) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float ax = q[2 * i], az = q[2 * i + 1];
        const float bx = q[(2 * i + 2) % 8], bz = q[(2 * i + 3) % 8];
        const float cross = (bx - ax) * (z - az) - (bz - az) * (x - ax);
        anyPositive |= cross > 0.0f;
        anyNegative |= cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

// Point in an area box: the demo's boxes are level rectangles, their corners
// written in grid order (x1 z1, x2 z1, x1 z2, x2 z2).
bool InAreaBox(const QuadCorners& q, float x, float z) {
    const auto [x1, x2] = std::minmax({q[0], q[2], q[4], q[6]});
    const auto [z1, z2] = std::minmax({q[1], q[3], q[5], q[7]});
    return x >= x1 && x <= x2 && z >= z1 && z <= z2;
}

class LifeSources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(test::LifeSourceFiles().empty());
        std::vector<std::string> errors;
        ASSERT_TRUE(CompileLifeWith(test::ContractStandIn(), errors)) << Joined(errors);
    }
};

TEST_F(LifeSources, CheckCleanAgainstTheLayoutContract) {
    EXPECT_EQ(Errors(CheckWorld()), "");
}

// The geometry the content build generates, when this build tree has made it.
class LifeSourcesWithGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path path = std::filesystem::path(KELVO_BINARY_DIR) / "content-files" / "geometry.kws";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no generated geometry in this build tree";
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> errors;
        ASSERT_TRUE(CompileLifeWith(std::string(std::istreambuf_iterator<char>(in), {}), errors)) << Joined(errors);
    }
};

TEST_F(LifeSourcesWithGeometry, CheckCleanWithTheGeneratedGeometry) {
    EXPECT_EQ(Errors(CheckWorld()), "");
}

// Walks to written coordinates (the critters' short walks) end inside a
// walkable area of their room, where path finding can reach them.
TEST_F(LifeSourcesWithGeometry, WalksToCoordinatesEndInsideTheAreas) {
    int walks = 0;
    for (int s = 1; s <= ObjectScriptMax; ++s) {
        const std::string& code = ObjectScript[s].Code;
        for (int line = 1; line <= LineMax(ScriptKind::Object, ObjectScript[s]); ++line) {
            const int pos = LineOffset(ScriptKind::Object, code, line);
            if (OpcodeInfo(ScriptKind::Object, static_cast<uint8_t>(code[pos])).name != std::string("S_WALKTO"))
                continue;
            ++walks;
            const int room = OperandInt(code, pos, 5);
            const float x = OperandFloat(code, pos, 9), z = OperandFloat(code, pos, 25);
            bool inside = false;
            for (int b = 1; b <= AreaBoxRecordMax && !inside; ++b)
                inside = AreaBox[b].Room == room && AreaBox[b].Active && InAreaBox(AreaBox[b].Quad, x, z);
            EXPECT_TRUE(inside) << ObjectScript[s].Name << ", line " << line << ": room " << room << " at " << x << ", "
                                << z;
        }
    }
    EXPECT_GT(walks, 0);
}

// Numbers fixed by the program: the start-up camera, the hunt's end scripts,
// the header's quit line and scenes, the decoration-light variable.
TEST_F(LifeSources, KeepsTheNumbersTheProgramUses) {
    ASSERT_GE(CamTriggerMax, 10);
    EXPECT_EQ(CamTrigger[10].Room, 2) << "the establishing shot looks at the island";
    ASSERT_GE(ObjectScriptMax, 12);
    for (int scriptnr : {11, 12}) {
        const std::string& code = ObjectScript[scriptnr].Code;
        ASSERT_EQ(OpcodeInfo(ScriptKind::Object, static_cast<uint8_t>(code[0])).name, std::string("S_SAY"));
        const int line = OperandInt(code, 0, 1);
        EXPECT_EQ(SpeechLine[line].Speaker, kKelvo) << "hunt script " << scriptnr;
    }
    EXPECT_EQ(SpeechLine[1].Text, "Do you really want to leave the island? (y/n)");
    EXPECT_EQ(SpeechLine[1].Speaker, 0);
    EXPECT_GE(SceneScriptMax, 2);
    EXPECT_EQ(GameVar[10].Name, "decoration lights");
}

TEST_F(LifeSources, UsesEveryCameraType) {
    std::set<int> types;
    for (int t = 1; t <= CamTriggerMax; ++t) types.insert(CamTrigger[t].CamType);
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
}

// Fixed cameras indoors sit inside the house, under the 240 ceiling and above
// the heads of people about 110 tall.
TEST_F(LifeSources, IndoorCamerasSitInsideTheHouse) {
    for (int t = 1; t <= CamTriggerMax; ++t) {
        const CamTriggerRecord& camera = CamTrigger[t];
        if (camera.Room != 1) continue;
        EXPECT_LE(camera.CamType, 3) << "trigger " << t;
        EXPECT_TRUE(camera.CamX > -450 && camera.CamX < 450 && camera.CamZ > -300 && camera.CamZ < 300)
            << "trigger " << t;
        EXPECT_TRUE(camera.CamY > -240 && camera.CamY < -110) << "trigger " << t << " at height " << camera.CamY;
    }
}

// Wherever a character can stand, some camera trigger of that room applies.
TEST_F(LifeSources, CamerasCoverTheHouseAndTheIsland) {
    struct Area {
        int room;
        float x1, z1, x2, z2;
    };
    const Area areas[] = {{1, -445, -295, 445, 295}, {2, -1800, -1100, 1800, 2100}, {2, 1360, 2000, 1440, 2600}};
    for (const Area& area : areas) {
        for (float x = area.x1; x <= area.x2; x += 10.0f) {
            for (float z = area.z1; z <= area.z2; z += 10.0f) {
                bool covered = false;
                for (int t = 1; t <= CamTriggerMax && !covered; ++t)
                    covered =
                        CamTrigger[t].Room == area.room && CamTrigger[t].Active && InQuad(CamTrigger[t].Quad, x, z);
                // The middle of the jetty is left open on purpose: there the
                // jetty end's camera reverts to the one from before.
                if (area.room == 2 && x > 1340 && x < 1460 && z > 2150 && z < 2400) continue;
                ASSERT_TRUE(covered) << "room " << area.room << " at " << x << ", " << z;
            }
        }
    }
}

// Start-up plays the scenes of run-time events to their end without drawing a
// frame, so they must not speak, walk, animate or wait.
TEST_F(LifeSources, EventScenesNeedNoFrames) {
    const std::set<std::string> waiting = {"T_SAY",  "T_SAYGROUP", "T_WALKTO",      "T_WALKTOOBJECT",
                                           "T_ANIM", "T_WAIT",     "T_HALT",        "T_GOTHROUGH",
                                           "T_STOP", "T_WAITKEY",  "T_WALKTOACTION"};
    for (int e = 1; e <= RunTimeEventMax; ++e) {
        for (int scene : {RunTimeEvent[e].Scene, RunTimeEvent[e].QuitScene}) {
            if (scene == 0) continue;
            const std::string& code = SceneScript[scene].Code;
            for (int line = 1; line <= LineMax(ScriptKind::Scene, SceneScript[scene]); ++line) {
                const int pos = LineOffset(ScriptKind::Scene, code, line);
                const std::string name = OpcodeInfo(ScriptKind::Scene, static_cast<uint8_t>(code[pos])).name;
                EXPECT_EQ(waiting.count(name), 0u)
                    << "event " << e << ", scene " << SceneScript[scene].Name << ", line " << line << ": " << name;
            }
        }
    }
}

// The residents always find an activity of their own for the hour (Dalmo only
// visits), and an activity's main script is the owner's.
TEST_F(LifeSources, EveryResidentHasSomethingToDoAtEveryHour) {
    for (int a = 1; a <= ActivityMax; ++a) {
        ASSERT_GE(Activity[a].ScriptMax, 1) << Activity[a].Name;
        EXPECT_EQ(Activity[a].ScriptObject[1], Activity[a].Object) << Activity[a].Name;
        EXPECT_TRUE(Activity[a].PeriodMask > 0 && Activity[a].PeriodMask <= 63) << Activity[a].Name;
    }
    for (const Resident& resident : kResidents) {
        for (int bit = 1; bit <= 32; bit <<= 1) {
            bool found = false;
            for (int a = 1; a <= ActivityMax && !found; ++a)
                found = Activity[a].Object == resident.objnr && Activity[a].Enabled && !Activity[a].Encounter &&
                        (Activity[a].PeriodMask & bit) != 0;
            EXPECT_TRUE(found) << resident.name << " has nothing to do in period " << bit;
        }
    }
}

// Footsteps: every floor material of a footstep set is bound, in one room or
// the other, to the set's alternatives in order, as one run of consecutive
// bindings; and no binding gives a material another kind's sound.
TEST_F(LifeSources, FootstepBindingsFollowTheGeneratedSets) {
    auto fileOf = [](int matSound) {
        const int sound = MatSound[static_cast<size_t>(matSound)].Sound;
        return FileName[static_cast<size_t>(Sound[static_cast<size_t>(sound)].File)];
    };
    for (const content::FootstepSet& set : content::FootstepSets()) {
        for (const std::string& material : set.materials) {
            SCOPED_TRACE(material);
            bool found = false;
            for (int room = 1; room <= RoomMax && room <= C_ROOMTABLES; ++room) {
                const auto& list = RoomMatSounds[static_cast<size_t>(room)];
                std::vector<std::string> run;
                for (int k = 1; k <= list[0]; ++k) {
                    const int binding = list[static_cast<size_t>(k)];
                    if (MatSound[static_cast<size_t>(binding)].MatName != material) continue;
                    const std::string file = fileOf(binding);
                    EXPECT_NE(std::find(set.files.begin(), set.files.end(), file), set.files.end())
                        << file << " is not a " << set.kind << " step";
                    // Consecutive: the previous binding is of the same material, or this starts the run.
                    if (!run.empty()) {
                        EXPECT_EQ(MatSound[static_cast<size_t>(list[static_cast<size_t>(k - 1)])].MatName, material);
                    }
                    run.push_back(file);
                }
                if (run.empty()) continue;
                found = true;
                EXPECT_EQ(run, set.files) << "room " << room;
            }
            EXPECT_TRUE(found) << "no room binds footsteps to it";
        }
    }
}

}  // namespace
}  // namespace kelvo
