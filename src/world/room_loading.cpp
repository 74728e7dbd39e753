/*
 * Takes the game from one room to another. `LoadNewRoom` works out the room and the arrival
 * position, then `LoadRoom` does the loading in a fixed order: engine data first, then placement
 * and events, then the per-room lists, and last the characters' scripts. The steps pass little to
 * each other directly; they share `CurrentRoom`, the `Object` and `Actor` tables and the lists, so
 * moving a step changes what the later ones find there.
 */
#include "world/room_loading.h"

#include <cstdio>
#include <string>

#include "core/config.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/anim_models.h"
#include "world/room_actor_placement.h"
#include "world/room_background_cache.h"
#include "world/room_bkg_sprites.h"
#include "world/room_hooks.h"
#include "world/room_lists.h"
#include "world/room_mad_files.h"
#include "world/room_meshes.h"
#include "world/room_scr_lists.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Number 0 stands for no object and fails here; the size test also covers a count larger than the
// table.
bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool RoomWithTables(int room) {
    return room >= 1 && room <= RoomMax && room <= C_ROOMTABLES;
}

const std::string& FileNameOf(int n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int>(FileName.size()) ? FileName[n] : none;
}

// Indexes `Object` without a check, so callers must have passed the number through `ValidObject`
// first.
const std::string& ObjectNameOf(int objnr) {
    static const std::string none;
    const int n = Object[objnr].NameIndex;
    return n >= 0 && n < static_cast<int>(ObjectName.size()) ? ObjectName[n] : none;
}

void LoadBackground(int room, const RoomRecord& record) {
    const BkgSlotChoice choice = UseBackground(BackgroundCache, room);
    // Starting from an empty cache, visiting rooms 4, 7 and 4 again loads slots 100 and 101, then
    // returns to slot 100 without reading the picture a second time.
    if (choice.Load) QX_LoadBkg(choice.Slot, (record.Background + ".bmp").c_str());
    CurrentBkgSlot = choice.Slot;
}

void LoadRoomGeometry(const RoomRecord& record) {
    Trace("QX_LoadObject(SJ_GROUND,Room[room].RoomMesh)");
    // The flag holds only if both the mesh load and the box query succeed; `RoomBounds` must not
    // be used otherwise.
    RoomBoundsValid = QX_LoadObject(SJ_GROUND, record.RoomMesh.c_str()) != 0;
    if (RoomBoundsValid) {
        std::array<float, 6>& b = RoomBounds;
        RoomBoundsValid = QX_GetObjectBox(SJ_GROUND, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 0;
    }
    // The environment cube and the colour map are optional: a room without the file skips the
    // engine call.
    if (FileExists(record.EnvCube.c_str())) {
        Trace("QX_LoadObject(MS_ENVCUBE,Room[room].EnvCube)");
        QX_LoadObject(MS_ENVCUBE, record.EnvCube.c_str());
    }
    if (FileExists(record.ColorMap.c_str())) {
        Trace("QX_LoadColorMap()");
        QX_LoadColorMap(0, record.ColorMap.c_str());
    }
}

void ApplyRoomLight(const RoomRecord& record) {
    CurrentLight =
        record.Light >= 1 && record.Light < static_cast<int>(Light.size()) ? Light[record.Light] : LightRecord{};
    // Both lights start equal, so the new room does not ease in from the light of the old one.
    TargetLight = CurrentLight;
    QX_SetLightVector(CurrentLight.DirX, CurrentLight.DirY, CurrentLight.DirZ);
    QX_SetAmbientLight(CurrentLight.Ambient);
}

void BuildRoomLists() {
    Trace("SetupScrObjects()");
    SetupScrObjects();
    Trace("SetupScrCamTriggers()");
    SetupScrCamTriggers();
    Trace("SetupScrSceneTriggers()");
    SetupScrSceneTriggers();
    Trace("SetupScrExclusions()");
    SetupScrExclusions();
    Trace("SetupScrOmniLights()");
    SetupScrOmniLights();
    Trace("SetupScrWalkEffects()");
    SetupScrWalkEffects();
    Trace("SetupScrBkgSprites()");
    SetupScrBkgSprites();
    Trace("SetupScrLookTos()");
    SetupScrLookTos();
}

// Every present, active character resumes its object script, or asks the
// scheduler for something to do.
void StartCharacters() {
    char line[kTraceLineSize];
    // Walks the object list just rebuilt by `SetupScrObjects`, so only objects present in this
    // room are started.
    for (int k = 1; k <= ObjectBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int objnr = ObjectBox[k].objnr;
        if (!ValidObject(objnr)) continue;
        const ObjectRecord& object = Object[objnr];
        // Actor 0 marks an object that is not a character.
        if (!object.Active || object.Actor == 0) continue;
        if (object.Script != 0) {
            const int s = object.Script;
            // The name serves the trace line only; a number outside the table is traced with an
            // empty name.
            const char* scriptName =
                s >= 1 && s < static_cast<int>(ObjectScript.size()) ? ObjectScript[s].Name.c_str() : "";
            std::snprintf(line, sizeof line, "%d [%s] has script %d '%s'", objnr, ObjectNameOf(objnr).c_str(), s,
                          scriptName);
            Trace(line);
            if (RoomHooks.StartObjectScript) RoomHooks.StartObjectScript(objnr, s);
        } else {
            std::snprintf(line, sizeof line, "]] LoadRoom(): NextActivity(%d) - Object: %s (%d)", object.Actor,
                          ObjectNameOf(objnr).c_str(), objnr);
            Trace(line);
            if (RoomHooks.NextActivity) RoomHooks.NextActivity(object.Actor);
        }
    }
}

}  // namespace

void LoadRoom(int room) {
    Trace("Load Room START");
    LoadingRoom = true;
    // Set before anything else is loaded because later steps, such as `SetupScrBkgSprites`, read
    // the room from here and not from a parameter.
    CurrentRoom = room;
    if (ValidObject(FollowObject)) Object[FollowObject].Room = room;
    const bool known = room >= 1 && room <= RoomMax && room < static_cast<int>(Room.size());
    // A copy, with a default record for an unknown room number, so the steps below need no check
    // of their own.
    const RoomRecord record = known ? Room[room] : RoomRecord{};

    LoadBackground(room, record);

    Trace("SetupObjectAnims()");
    BuildRoomModelList(room);
    ClearTextSlots();

    LoadRoomGeometry(record);

    Trace("LoadRoomMeshes()");
    LoadRoomMeshes(room);
    Trace("LoadActorMeshes()");
    LoadActorMeshes(room);
    SetActorSizes(room);

    ApplyRoomLight(record);
    if (RoomHooks.SetRoomMaterialProperties) RoomHooks.SetRoomMaterialProperties(room);
    // Comes after the room's special properties, so where both set the same property the file's
    // value is given last.
    LoadMadFile();
    if (Config.Sfx && RoomHooks.SetupRoomSounds) RoomHooks.SetupRoomSounds(room);
    if (RoomHooks.ClearFreeCameraRequest) RoomHooks.ClearFreeCameraRequest();

    // The flag covers the engine loading only; placement, events, lists and script starts below
    // already run with it off.
    LoadingRoom = false;
    Trace("SetMaterialScriptMatNums()");
    SetMaterialScriptMatNums();

    PlaceActors();

    Trace("CheckRunTimeEvents()");
    if (RoomHooks.CheckRoomLoadEvents) RoomHooks.CheckRoomLoadEvents();

    // Built after placement and events, so the lists describe the room as those leave it, and
    // before `StartCharacters`, which depends on them.
    BuildRoomLists();
    StartCharacters();

    Trace("NormalizeAllActors()");
    // Done last, so the characters are aligned where placement, events and script starts have left
    // them.
    NormalizeAllActors();
    Trace("Load Room END");
}

void LoadRoom() {
    LoadRoom(CurrentRoom);
}

bool FollowedInOtherRoom() {
    if (!ValidObject(FollowObject)) return false;
    const ObjectRecord& followed = Object[FollowObject];
    return followed.Active && RoomWithTables(followed.Room) && followed.Room != CurrentRoom;
}

void LoadNewRoom() {
    // Must be saved before `LoadRoom` overwrites `CurrentRoom`: going from room 3 through a door
    // to room 7 leaves 3 here.
    PreviousRoom = CurrentRoom;
    if (RoomHooks.ClearScreenEffects) RoomHooks.ClearScreenEffects();

    // Stays the current room, which is then loaded again, when neither an arrival object nor a
    // followed object names another.
    int room = CurrentRoom;
    const bool follows = FollowActor >= 1 && FollowActor <= ActorMax && FollowActor < static_cast<int>(Actor.size());
    if (follows) {
        ActorRecord& actor = Actor[FollowActor];
        const int arrival = actor.ArriveObject;
        if (ValidObject(arrival)) {
            const ObjectRecord& door = Object[arrival];
            // The arrival object decides both the room and the actor's position and heading, all
            // set before the load begins.
            room = door.Room;
            actor.X = door.X;
            actor.Y = door.Y;
            actor.Z = door.Z;
            actor.Heading = door.ArriveHeading;
        } else if (ValidObject(FollowObject) && RoomWithTables(Object[FollowObject].Room)) {
            // No door passage: the view switched to a character in the other
            // room, so that room is loaded around it where it stands.
            room = Object[FollowObject].Room;
        }
    }
    // `LoadRoom` does this as well, but the exclusion hook below runs earlier and has to find the
    // object in its new room.
    if (ValidObject(FollowObject)) Object[FollowObject].Room = room;
    if (follows && RoomHooks.MoveActorExclusion) RoomHooks.MoveActorExclusion(FollowActor);

    LoadRoom(room);
    // Cleared only now: the placement step leaves the arriving actor at its door.
    if (follows) Actor[FollowActor].ArriveObject = 0;

    if (RoomHooks.ClearPendingRefresh) RoomHooks.ClearPendingRefresh();
    // The request for a room change is dropped only once the new room is completely loaded.
    NewRoom = false;
    if (RoomHooks.CamerasAfterRoomLoad) RoomHooks.CamerasAfterRoomLoad(follows);
}

void SetMaterialScriptMatNums() {
    // The flags are cleared for all objects first, so that afterwards they hold only for objects
    // named by a script.
    for (int o = 1; o <= ObjectMax && o < static_cast<int>(Object.size()); ++o) Object[o].HasMaterialScript = false;
    for (int n = 1; n <= MaterialScriptMax && n < static_cast<int>(MaterialScript.size()); ++n) {
        MaterialScriptRecord& script = MaterialScript[n];
        script.MatA = QX_GetMatNum(FileNameOf(script.MatNameA).c_str());
        script.MatB = QX_GetMatNum(FileNameOf(script.MatNameB).c_str());
        if (ValidObject(script.Object)) Object[script.Object].HasMaterialScript = true;
    }
}

void SetupVisibilityData() {
    // Node names are looked up in the mesh in the ground slot, so a room must have been loaded
    // before this runs.
    RoomNodeCount = QX_GetNodeCount(SJ_GROUND);
    for (int g = 1; g <= VisGroupMax && g <= C_VISGROUPMAX; ++g) {
        VisGroupRecord& group = VisGroup[g];
        for (int i = 1; i <= group.NodeMax && i <= C_VISGROUPNODEMAX; ++i)
            group.Node[i] = QX_GetNodeNum(SJ_GROUND, group.NodeName[i].c_str());
    }
}

float CurrentAmbientLight() {
    // Read from `CurrentLight` and not `TargetLight`, so while the light is easing this is the
    // value reached so far.
    return CurrentLight.Ambient;
}

}  // namespace kelvo
