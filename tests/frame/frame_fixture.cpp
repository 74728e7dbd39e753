/*
 * Starts the engine without a window and fills the program's global tables by hand, so that frame
 * tests can draw and pick in a small made-up room. The engine has to be bound and started before
 * the camera is placed, because placing it calls the engine. Objects and characters are appended
 * to tables whose index 0 is a blank filler and whose Max values hold the last index, not the
 * count.
 */
#include "frame_fixture.h"

#include <fstream>

#include "engine/glb_writer.h"
#include "fresh_state.h"
#include "overlay/render_book.h"
#include "overlay/render_label.h"

namespace kelvo::test {

namespace {

int g_meshCount = 0;

void BindHeadless() {
    // The library is bound only while the table is empty, but the engine is started for each test,
    // to match the QX_Exit in TearDown.
    if (!Engine.QX_Init) {
        std::string detail;
        ASSERT_EQ(BindEngine(KELVO_TEST_ENGINE, detail), BindResult::Ok) << detail;
    }
    QX_SetWindow(nullptr);
    ASSERT_EQ(QX_Init(640, 480), 1);
}

}  // namespace

std::string TrianglesGlb(const std::vector<float>& engineXyz, const std::vector<unsigned>& indices) {
    GlbNodeSpec node;
    node.name = "mesh";
    // Engine (1, -100, 5) is stored as (1, 100, -5). Flipping two axes is a half turn about x, so
    // triangles keep their winding. An incomplete vertex at the end is dropped.
    for (size_t i = 0; i + 2 < engineXyz.size(); i += 3)
        node.positions.insert(node.positions.end(), {engineXyz[i], -engineXyz[i + 1], -engineXyz[i + 2]});
    node.indices.assign(indices.begin(), indices.end());
    node.material = 0;
    return GlbBuilder().Build({node}, {{"surface", {1, 1, 1, 1}, ""}});
}

void FrameTest::SetUp() {
    test::StartFresh();
    BindHeadless();
    ScreenW = 640;
    ScreenH = 480;
    Room.assign(2, RoomRecord{});
    RoomMax = 1;
    Room[1].SizeScale = 1.0f;
    CurrentRoom = 1;
    MouseX = 320;
    MouseY = 240;
    LogicTicks = 1;
    DayPhase = PHASE_DAY;
    TimeMask = 4;
    BkgMode = 2;
    FrameSpriteCount = 0;
    LabelVariableText = nullptr;
    PlaceCamera(0.0f, -100.0f, 0.0f);
}

void FrameTest::ClearObjects() {
    Object.assign(1, ObjectRecord{});
    ObjectMax = 0;
    ObjectName.assign(1, std::string{});
    ObjectNameMax = 0;
    Actor.assign(1, ActorRecord{});
    ActorMax = 0;
    ObjectBoxMax = 0;
}

void FrameTest::TearDown() {
    // Takes the recorder off even if the test left it on. Otherwise the next StartRecording would
    // save the hooks as the real engine, and each hook would call itself without end.
    StopRecording();
    QX_Exit();
}

int FrameTest::AddObject(float x, float y, float z, const std::string& name, bool pickable, bool listed) {
    ObjectName.push_back(name);
    ObjectNameMax = static_cast<int>(ObjectName.size()) - 1;
    ObjectRecord object;
    object.NameIndex = ObjectNameMax;
    object.Room = 1;
    object.X = x;
    object.Y = y;
    object.Z = z;
    object.WalkY = y;
    object.Active = true;
    object.Shown = true;
    object.Pickable = pickable;
    // Four corners as x, z pairs: a 20 by 20 square on the ground with (x, z) as its lowest
    // corner.
    object.Quad = {x, z, x + 20.0f, z, x, z + 20.0f, x + 20.0f, z + 20.0f};
    Object.push_back(object);
    ObjectMax = static_cast<int>(Object.size()) - 1;
    if (listed) {
        // Box and object hold each other's index. The increment comes first, so box 0 stays
        // unused.
        ObjectBox[++ObjectBoxMax] = {ObjectMax, object.Quad};
        Object[ObjectMax].Box = ObjectBoxMax;
    }
    return ObjectMax;
}

int FrameTest::AddActor(float x, float y, float z, float height) {
    const int objnr = AddObject(x, y, z, "character " + std::to_string(ActorMax + 1));
    Object[objnr].Kind = 2;
    ActorRecord actor;
    actor.Object = objnr;
    actor.X = x;
    actor.Y = y;
    actor.Z = z;
    actor.Height = height;
    actor.Scale = 1.0f;
    Actor.push_back(actor);
    ActorMax = static_cast<int>(Actor.size()) - 1;
    Object[objnr].Actor = ActorMax;
    // These tables are indexed by actor number and have to grow along with Actor.
    ViewSetup.resize(Actor.size());
    ShownSetup.resize(Actor.size());
    WalkArea.resize(Actor.size());
    return ActorMax;
}

void FrameTest::PlaceCamera(float x, float y, float z, float pitch, float heading) {
    CameraSetup setup;
    setup.CamX = x;
    setup.CamY = y;
    setup.CamZ = z;
    setup.CamPitch = pitch;
    setup.CamHeading = heading;
    LiveCamera = FreeCamera = setup;
    // Reaches only the characters added so far; one added later starts with a blank view.
    for (CameraSetup& view : ViewSetup) view = setup;
    QX_SetCamera(x, y, z, pitch, heading);
}

bool FrameTest::LoadTriangles(int slot, const std::vector<float>& engineXyz, const std::vector<unsigned>& indices) {
    // Unique names: the engine may keep files by name between tests of one run.
    const std::string name = "mesh" + std::to_string(++g_meshCount) + ".3df";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine reads it.
    std::ofstream(name, std::ios::binary) << TrianglesGlb(engineXyz, indices);
    return QX_LoadObject(slot, name.c_str()) == 1;
}

}  // namespace kelvo::test
