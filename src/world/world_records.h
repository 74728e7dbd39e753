// The world records: every table of the game data file "game.aip" and the
// header values, as global tables indexed by their 1-based record number.
//
// Conventions kept throughout:
// - Tables are numbered from 1; slot 0 stays zero (the empty string in string
//   tables) and exists even before anything is loaded. Each table keeps its count beside it (`ObjectMax`, `ActorMax`,
//   ...).
// - Integer lists (`IntList`) hold their length in element 0 and the elements
//   in 1..length.
// - A field the file carries without a name of its own is called after its line
//   in the record (`Line11` is the value on line 11 of the record), which is how
//   the rest of the system refers to it.
// - Fields after the "run-time" comment of a record are not in the file; they
//   start at zero and are owned by the subsystem that uses them.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "world/anim_set.h"

namespace kelvo {

// Capacities fixed by the data layout.
inline constexpr int C_ROOMTABLES = 2;        // rooms held by the per-room tables
inline constexpr int C_ROOMLISTMAX = 99;      // entries of one per-room list
inline constexpr int C_GROUP41MAX = 99;       // records of group 41
inline constexpr int C_GROUP41TEXT = 27;      // characters of a group 41 text (30-byte buffer)
inline constexpr int C_VISGROUPMAX = 99;      // records of the VisGroup table
inline constexpr int C_VISGROUPNAME = 35;     // characters of a VisGroup name
inline constexpr int C_VISGROUPOBJMAX = 68;   // objects of one VisGroup
inline constexpr int C_VISGROUPNODEMAX = 59;  // mesh nodes of one VisGroup
inline constexpr int C_NODENAME = 31;         // characters of a mesh node name
inline constexpr int C_VISZONEGROUPMAX = 9;   // groups listed by one VisZone
inline constexpr int C_PARTMAX = 5;           // participants of an activity
inline constexpr int C_SCRIPTPAIRMAX = 5;     // script assignments of an activity or event
inline constexpr int C_TEXTCOLORS = 20;       // TextColor records (no count line)
inline constexpr int C_LINEBUF = 256;         // bytes of the line buffer
inline constexpr int C_LINETEXTMAX = 253;     // characters of text a value line can hold
inline constexpr int C_HEADERTEXT = 255;      // characters kept by a 256-byte header field

// Length in element 0, elements in 1..length.
using IntList = std::vector<int>;

// A four-corner floor outline: x1, z1, x2, z2, x3, z3, x4, z4.
using QuadCorners = std::array<float, 8>;

// ---------------------------------------------------------------- rooms and boxes
struct RoomRecord {
    std::string Name;
    std::string RoomMesh;
    std::string Background;
    std::string ColorMap;
    std::string EnvCube;
    float SizeScale = 0.0f;
    int Light = 0;
    bool Line8 = false;  // purpose unknown; kept for the file
    bool Line9 = false;  // purpose unknown; kept for the file
};

struct LightRecord {
    float DirX = 0.0f;
    float DirY = 0.0f;
    float DirZ = 0.0f;
    float Ambient = 0.0f;
    bool Line5 = false;  // purpose unknown; kept for the file
};

struct AreaBoxRecord {
    int Room = 0;
    bool Active = false;
    QuadCorners Quad = {};
    float Height = 0.0f;
    float TurnFactor = 0.0f;
    bool Line13 = false;  // purpose unknown; kept for the file
    bool Line14 = false;  // purpose unknown; kept for the file
};

// The camera part of a CamTrigger (file lines 4 to 37): what an actor's view
// set-up holds.
struct CameraSetup {
    QuadCorners Quad = {};
    float Height = 0.0f;
    float CamX = 0.0f;
    float CamY = 0.0f;
    float CamZ = 0.0f;
    float CamPitch = 0.0f;
    float CamHeading = 0.0f;
    float FarB = 0.0f;
    float FarA = 0.0f;
    float FogR = 0.0f;
    float FogG = 0.0f;
    float FogB = 0.0f;
    float HeadingMin = 0.0f;
    float HeadingMax = 0.0f;
    int CamType = 0;
    bool Revert = false;
    int BkgMode = 0;
    bool Cut = false;
    int Group = 0;
    float CamDistance = 0.0f;
    float FreeStartX = 0.0f;
    float FreeStartY = 0.0f;
    float FreeStartZ = 0.0f;
    bool UseFreeStart = false;
    int Line35 = 0;       // purpose unknown; kept for the file
    bool Line36 = false;  // purpose unknown; kept for the file
    bool Line37 = false;  // purpose unknown; kept for the file
};

struct CamTriggerRecord : CameraSetup {
    int Room = 0;
    bool Active = false;
    int Priority = 0;
};

struct SceneTriggerItemRecord {
    int Condition = 0;
    int EnterScene = 0;
    int LeaveScene = 0;
    int StayScene = 0;
    int Countdown = 0;
    int Interval = 0;
};

struct SceneTriggerRecord {
    int Room = 0;
    bool Active = false;
    QuadCorners Quad = {};
    bool Circle = false;
    float Height = 0.0f;
    int ItemMax = 0;
    bool Line14 = false;                       // purpose unknown; kept for the file
    bool Line15 = false;                       // purpose unknown; kept for the file
    std::vector<SceneTriggerItemRecord> Item;  // 1..ItemMax
};

struct ExclusionRecord {
    int Room = 0;
    int Line2 = 0;  // purpose unknown; kept for the file
    bool Active = false;
    bool Line4 = false;  // purpose unknown; kept for the file
    QuadCorners Quad = {};
    float Height = 0.0f;
    int Owner = 0;
    bool PassThrough = false;  // actors pass through the box: it blocks nobody
    bool Line16 = false;       // purpose unknown; kept for the file
    bool Line17 = false;       // purpose unknown; kept for the file
};

struct OmniLightRecord {
    int Room = 0;
    int Owner = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float Range = 0.0f;
    float Flicker = 0.0f;
    bool Triggered = false;
    float TriggerHeight = 0.0f;
    QuadCorners TriggerQuad = {};
    int TriggerCircle = 0;
    bool Line22 = false;  // purpose unknown; kept for the file
    bool Line23 = false;  // purpose unknown; kept for the file
    // run-time
    bool Inside = false;
};

struct WalkEffectRecord {
    int Room = 0;
    std::array<bool, 9> Effect = {};  // Effect[1..8]
    float SizeA = 0.0f;
    float SizeB = 0.0f;
    bool Splash = false;
    float EffectHeight = 0.0f;
    float Level = 0.0f;
    QuadCorners Quad = {};
    bool Line23 = false;  // purpose unknown; kept for the file
    bool Line24 = false;  // purpose unknown; kept for the file
};

struct LookToRecord {
    int Room = 0;
    bool Active = false;
    QuadCorners Quad = {};
    float Height = 0.0f;
    float TargetX = 0.0f;
    float TargetY = 0.0f;
    float TargetZ = 0.0f;
    bool Circle = false;
    bool Line16 = false;  // purpose unknown; kept for the file
    bool Line17 = false;  // purpose unknown; kept for the file
};

struct BkgSpriteRecord {
    bool Visible = false;
    int Room = 0;
    int Owner = 0;
    int FirstFrame = 0;
    int LastFrame = 0;
    int Delay = 0;
    int StartFrame = 0;
    bool PingPong = false;
    bool XFlip = false;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Line13 = 0.0f;  // purpose unknown; kept for the file
    float ScaleX = 0.0f;
    float ScaleZ = 0.0f;
    float Line16 = 0.0f;  // purpose unknown; kept for the file
    float Ambience = 0.0f;
    bool Line18 = false;  // purpose unknown; kept for the file
    int Material = 0;
    int Effect = 0;
    int EffectParam = 0;
    int Line22 = 0;  // purpose unknown; kept for the file
    int Line23 = 0;  // purpose unknown; kept for the file
    int Line24 = 0;  // purpose unknown; kept for the file
    int Masked = 0;
    int Blend = 0;
    int Ambient = 0;
    bool EffectFlag = false;
    int EffectA = 0;
    int EffectB = 0;
    int EffectC = 0;
    bool Disabled = false;
    bool Line33 = false;  // purpose unknown; kept for the file
};

// ---------------------------------------------------------------- objects, actors, models
struct ObjectRecord {
    int8_t Kind = 0;
    int NameIndex = 0;
    int Room = 0;
    int FileRef = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    int Link = 0;
    int Type = 0;
    bool Active = false;
    bool PlacedByHand = false;  // a character's object keeps its spot instead of standing before its actor
    QuadCorners Quad = {};
    bool Pickable = false;
    float WalkY = 0.0f;
    int Line22 = 0;  // purpose unknown; kept for the file
    int8_t ActionFlag = 0;
    float Facing = 0.0f;
    float ArriveHeading = 0.0f;
    int8_t Line26 = 0;  // purpose unknown; kept for the file
    int8_t Line27 = 0;  // purpose unknown; kept for the file
    int RandomSpot = 0;
    int Script = 0;
    int ScriptState = 0;
    bool FloorAlign = false;
    bool CastsShadow = false;
    float EffectSize = 0.0f;
    int ColorMode = 0;
    int ColorIndex = 0;
    int Line36 = 0;  // purpose unknown; kept for the file
    int PlaceVisZone = 0;
    int ModelFeature = 0;  // non-zero: engine feature 4 is on while the object's model is drawn
    bool StartHidden = false;
    bool Line40 = false;  // purpose unknown; kept for the file
    int Line41 = 0;       // purpose unknown; kept for the file
    int PhaseLit = 0;
    bool Line43 = false;  // purpose unknown; kept for the file
    // run-time
    int Box = 0;
    bool HasMaterialScript = false;
    bool Frozen = false;
    bool Frozen2 = false;
    int Actor = 0;
    int Exclusion = 0;
    bool Shown = false;
    int Activity = 0;
    // Colour stages (world/day_clock.h): when the object entered its current
    // stage `ColorIndex`, in calendar seconds; 0 = not stamped yet. Saved with the object.
    std::time_t ColorStamp = 0;
};

struct ActorRecord {
    int Object = 0;
    int SpeechColour = 0;           // TextColor record of the actor's speech (colour 1 when out of range)
    float StartSpeed = 0.0f;        // `Speed` at start
    bool Line4 = false;             // purpose unknown; kept for the file
    float StartLookRange = 0.0f;    // `LookRange` at start
    bool StartFreeFloor = false;    // `FreeFloor` at start
    int Line7 = 0;                  // purpose unknown; kept for the file
    int Line8 = 0;                  // purpose unknown; kept for the file
    int IdleFrame = 0;              // animation frame value of the idle animation; kept for the file
    float Line10 = 0.0f;            // purpose unknown; kept for the file
    int Line11 = 0;                 // purpose unknown; kept for the file
    bool StartFixedHeight = false;  // `FixedHeight` at start
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Pitch = 0.0f;
    float Heading = 0.0f;
    float Roll = 0.0f;
    float Scale = 0.0f;
    bool Followable = false;
    bool Line21 = false;  // purpose unknown; kept for the file
    int Line22 = 0;       // purpose unknown; kept for the file
    int Exclusion = 0;    // Exclusion the actor's object owns; set at start, as `OwnBox`
    bool Line24 = false;  // purpose unknown; kept for the file
    bool Line25 = false;  // purpose unknown; kept for the file
    float WidthOverride = 0.0f;
    int WalkFirst = 0;
    int WalkLast = 0;
    int Walk2First = 0;
    int Walk2Last = 0;
    // The walk frames on which a foot meets the ground; each also counts 15
    // frames later (behaviour/footsteps.h).
    int FootFrame1 = 0;
    int FootFrame2 = 0;
    int VisZone = 0;
    float Line34 = 0.0f;  // purpose unknown; kept for the file
    bool Line35 = false;  // purpose unknown; kept for the file
    int Line36 = 0;       // purpose unknown; kept for the file
    int AnimFile = 0;
    bool Line38 = false;  // purpose unknown; kept for the file
    bool Line39 = false;  // purpose unknown; kept for the file
    int Line40 = 0;       // purpose unknown; kept for the file
    bool Line41 = false;  // purpose unknown; kept for the file
    // run-time: the link to the object kept by SetupActors; the other run-time
    // state of a character belongs to the subsystems that own it.
    float ObjectOffsetX = 0.0f;  // |Object.X - Actor.X|
    float ObjectOffsetZ = 0.0f;  // Object.Z - Actor.Z
    // Animation (world/anim_defs.h, world/anim_playback.h): the set read from
    // `AnimFile`, the animation to return to when a script's animation ends
    // (0 = none) and whether a script's animation is playing.
    AnimSet Anims;
    int PrevAnim = 0;
    bool ScriptAnim = false;
    // Walk state (behaviour/walk_requests.h plans walks, movement carries them
    // out): the last position inside an area, the waypoint reached (0 = not
    // walking), whether the current segment is loaded, the stored walk that
    // RestartWalk repeats, the arrival-turn request, the turn asked for at the
    // end of a walk, the heading to turn to and the heading the turn began at,
    // and the request to go back to "idle" when the walk is stopped.
    std::array<float, 3> LastValidXYZ = {};
    int WalkStep = 0;
    bool OnSegment = false;
    int WalkToObjectNr = 0;
    int WalkToRoom = 0;
    std::array<float, 3> WalkToXYZ = {};
    bool ArrivalTurn = false;
    bool TurnAfterWalk = false;
    float FaceTarget = 0.0f;
    float FaceStart = 0.0f;
    bool ReturnToIdle = false;
    // Movement and look-at state (behaviour/actor_movement.h, look_targets.h,
    // vis_zones.h). `Speed` (step length per frame-factor unit), `LookRange`,
    // `FreeFloor` and `FixedHeight` are copied from `StartSpeed`,
    // `StartLookRange`, `StartFreeFloor` and `StartFixedHeight` by SetupActors.
    float Speed = 0.0f;
    float LookRange = 0.0f;
    float PrevX = 0.0f;
    float PrevZ = 0.0f;
    std::array<float, 3> SegmentFrom = {};
    std::array<float, 3> SegmentTo = {};
    bool TargetTaken = false;
    bool StuckFlag = false;
    int StuckTimer = 0;
    int StuckResets = 0;
    float TurnFactor = 0.0f;
    bool Forward = true;
    bool FreeFloor = false;
    bool FixedHeight = false;
    bool Roaming = false;
    int MeetCooldown = 0;
    bool FaceTurning = false;
    int OwnBox = 0;           // Exclusion number of the box that moves with the actor
    int FloorMaterial = 0;    // engine material under the feet
    int WalkEffectCount = 0;  // frames since the last walk effect
    bool Looking = false;
    std::array<float, 3> LookPoint = {};
    int LookObject = 0;
    bool Outdoors = false;
    // The user action the character carries out lives in ActionOf (behaviour/scene_actions.h).
    // Body height, set from the mesh box when the room is loaded (the cameras,
    // triggers and movement read it), and the actor slot of the encounter
    // partner (0 = none; movement sets it, the cameras frame the pair).
    float Height = 0.0f;
    int MeetPartner = 0;
    // Room loading (world/room_loading.h): the width movement keeps free around
    // the actor, the height of its floor probe, the head node of its mesh, the
    // frame handed to the engine and the ticks before the next step, whether
    // its mesh is in its engine slot, the object it arrived through in a new
    // room (0 = none), the scheduler's routine step set by the placement and
    // the placement row's flag for the view logic.
    float Radius = 0.0f;
    float ProbeHeight = 0.0f;
    int HeadNode = 0;
    int ShownFrame = 0;
    int FrameCountdown = 0;
    bool MeshLoaded = false;
    int ArriveObject = 0;
    int RoutineStep = 0;
    bool PlaceFlag = false;
};

struct ModelRecord {
    int Room = 0;
    int Owner = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Scale = 0.0f;
    float RotX = 0.0f;
    float RotY = 0.0f;
    float RotZ = 0.0f;
    float SpinX = 0.0f;
    float SpinY = 0.0f;
    float SpinZ = 0.0f;
    int HasColor = 0;
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    bool CastsShadow = false;  // a shadow is drawn under the model
    float ShadowSize = 0.0f;   // draw scale of that shadow (times 0.25)
    int Line19 = 0;            // purpose unknown; kept for the file
    float Line20 = 0.0f;       // purpose unknown; kept for the file
    int AnimFile = 0;
    int StartAnim = 0;
    bool Disabled = false;
    // run-time: animation (world/anim_models.h) and the colour actually drawn.
    AnimSet Anims;           // read from `AnimFile` when the room is loaded
    int ShownFrame = 0;      // frame handed to the engine
    int FrameCountdown = 0;  // logic ticks left before the next step
    int PrevAnim = 0;        // animation to return to when a script's animation ends; 0 = none
    int SceneAnimSlot = 0;   // SceneScriptAnim slot waiting for the animation to end; 0 = none
    int ObjectAnimSlot = 0;  // ObjectScriptAnim slot waiting for the animation to end; 0 = none
    float CurrentR = 0.0f;   // colour the `HasColor` material is drawn in
    float CurrentG = 0.0f;
    float CurrentB = 0.0f;
};

struct MaterialScriptRecord {
    int Object = 0;
    int MatNameA = 0;
    int MatNameB = 0;
    bool Line4 = false;  // purpose unknown; kept for the file
    // run-time
    int MatA = 0;
    int MatB = 0;
};

// ---------------------------------------------------------------- scripts, speech, schedules
// Object scripts and scene scripts share this layout. `Code` holds exactly
// `ByteCount` bytes; std::string keeps a terminating zero after them, which the
// operand decoding relies on.
struct ScriptRecord {
    std::string Name;
    int ByteCount = 0;
    std::string Code;
    bool NoInterrupt = false;
    bool Line4 = false;  // the line after NoInterrupt; purpose unknown, kept for the file
};

struct SpeechLineRecord {
    std::string Text;
    int Gesture = 0;
    int Speaker = 0;
    bool Line4 = false;  // purpose unknown; kept for the file
    int TurnTo = 0;
    bool Line6 = false;  // purpose unknown; kept for the file
    int Line7 = 0;       // purpose unknown; kept for the file
    int Next = 0;
};

struct SpeechGroupRecord {
    std::string Name;
    int ItemMax = 0;
    int Mode = 0;
    bool Line4 = false;     // purpose unknown; kept for the file
    std::vector<int> Item;  // 1..ItemMax, speech line numbers
    // run-time
    int Current = 0;
};

struct ConditionTestRecord {
    int Var = 0;
    int Op = 0;
    int Line3 = 0;  // purpose unknown; kept for the file
    int Value = 0;
};

struct ConditionRecord {
    std::string Name;
    int TestMax = 0;
    bool Line3 = false;                     // purpose unknown; kept for the file
    std::vector<ConditionTestRecord> Test;  // 1..TestMax
};

struct GameVarRecord {
    std::string Name;
    int Value = 0;
};

struct ActionSceneRecord {
    int ActionObject = 0;
    int Action = 0;
    int Target = 0;
    int Actor = 0;
    int Condition = 0;
    int Scene = 0;
};

struct ObjectSceneRecord {
    int Object = 0;
    int Scene = 0;
};

struct ActivityRecord {
    std::string Name;
    bool Enabled = false;
    int Object = 0;
    int PartMax = 0;
    std::array<int, C_PARTMAX + 1> Participant = {};  // 1..PartMax
    int PeriodMask = 0;
    int CountMax = 0;
    int Count = 0;
    int ScriptMax = 0;
    std::array<int, C_SCRIPTPAIRMAX + 1> Script = {};        // 1..ScriptMax
    std::array<int, C_SCRIPTPAIRMAX + 1> ScriptObject = {};  // 1..ScriptMax
    int DurationBase = 0;
    int DurationRange = 0;
    int RoutineStep = 0;
    int DayMin = 0;
    int DayMax = 0;
    int FromDay = 0;
    int ToDay = 0;
    int FromMonth = 0;
    int ToMonth = 0;
    bool Encounter = false;
    std::string DoingText;
    bool Disabled = false;
};

struct RunTimeEventRecord {
    std::string Name;
    bool Enabled = false;
    int Scene = 0;
    bool Once = false;
    bool Done = false;
    int Condition = 0;
    int DayMin = 0;
    int AwayMin = 0;
    int AwayMax = 0;
    int FromDay = 0;
    int ToDay = 0;
    int FromMonth = 0;
    int ToMonth = 0;
    int PeriodMask = 0;
    int Chance = 0;
    int QuitScene = 0;
    int PairMax = 0;
    std::array<int, C_SCRIPTPAIRMAX + 1> Script = {};        // 1..PairMax
    std::array<int, C_SCRIPTPAIRMAX + 1> ScriptObject = {};  // 1..PairMax
    bool AtRoomLoadOnly = false;
    bool LineLast = false;  // the flag after AtRoomLoadOnly; purpose unknown, kept for the file
};

// ---------------------------------------------------------------- sounds, visibility, small tables
struct SoundRecord {
    std::string Name;
    int File = 0;
    bool Line3 = false;  // purpose unknown; kept for the file
};

struct MatSoundRecord {
    std::string MatName;
    int Sound = 0;
    bool Line3 = false;  // purpose unknown; kept for the file
};

struct MusicRecord {
    std::string Name;
    int File = 0;
    bool Line3 = false;  // purpose unknown; kept for the file
};

struct TextColorRecord {
    std::string Name;
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
};

struct HuntCrystalRecord {
    int Room = 0;  // the room the crystal is in; 0 = whichever room one is in
    bool Active = false;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    bool Line6 = false;  // purpose unknown; kept for the file
    // run-time
    bool Blue = false;
};

struct VisZoneRecord {
    bool Active = false;
    QuadCorners Quad = {};
    float Height = 0.0f;
    int GroupMax = 0;
    std::array<int, C_VISZONEGROUPMAX + 1> VisGroup = {};  // 1..GroupMax
    bool LineLast = false;                                 // purpose unknown; kept for the file
};

struct VisGroupRecord {
    std::string Name;  // at most C_VISGROUPNAME characters
    int ObjMax = 0;
    std::array<int, C_VISGROUPOBJMAX + 1> Object = {};  // 1..ObjMax
    int NodeMax = 0;
    std::array<std::string, C_VISGROUPNODEMAX + 1> NodeName = {};  // 1..NodeMax, at most C_NODENAME characters
    std::array<int, C_VISGROUPNODEMAX + 1> Node = {};              // 1..NodeMax
    bool LineLast = false;                                         // purpose unknown; kept for the file
};

// Groups 37 to 41 are carried by the file and not used at run time. What these
// tables and their fields hold is not known; they are kept for the file, and
// keep the names the world sources use for them.
struct Group37Record {
    int Line1 = 0;
    bool Line2 = false;
    bool Line3 = false;
    std::array<int, 6> Ints4 = {};  // lines 4..9
    bool Line10 = false;
    bool Line11 = false;
    std::array<int, 7> Ints12 = {};  // lines 12..18
    std::array<int, 8> Pairs = {};   // lines 19..26: four pairs of integers
    int Line27 = 0;
    bool Line28 = false;
};

struct Group38Record {
    std::string TextA;
    std::string TextB;
    bool Line3 = false;
};

struct Group40Record {
    std::string Text;
    std::array<int, 6> Ints = {};  // lines 2..7
};

// Group 28: per room 1..RoomMax a list of MatSound numbers (element 0 = length).
// Group 36: per room 1..RoomMax a list of FileName numbers (element 0 = length).

// ---------------------------------------------------------------- the world
// Every table of the game data file, as one value. `TheWorld` is the loaded
// world: loading fills it, and starting over is assigning a fresh World{}
// (ClearHabiData, and the tests that build a world of their own). Every
// counted table keeps its zero slot, as after loading a count of 0.
struct World {
    // header values
    int StartRoom = 0;
    int StartCamera = 0;
    int StartMusic = 0;
    int StartVisZone = 0;
    int StartObject = 0;
    int DefaultActionScene = 0;
    int FallbackScene = 0;
    int QuitQuestionLine = 0;
    // Header lines 9 and 10 are read and discarded by the loader; they are kept here
    // only so that the writer can put them back.
    std::string DiscardedHeaderText1;
    std::string DiscardedHeaderText2;
    std::string HeaderText11;  // purpose unknown; kept for the file
    std::string BookFontFace;
    std::string HeaderText13;  // purpose unknown; kept for the file
    std::string HeaderText14;  // purpose unknown; kept for the file
    float ActorScale = 0.0f;
    float ProjectionDepth = 0.0f;
    float HeaderFloat17 = 0.0f;            // purpose unknown; kept for the file
    bool HeaderFlag18 = false;             // purpose unknown; kept for the file
    std::array<int, 4> HeaderInts19 = {};  // header lines 19..22; purpose unknown, kept for the file
    // string tables
    std::vector<std::string> ObjectName = std::vector<std::string>(1);  // group 1, scrambled in the file
    int ObjectNameMax = 0;
    std::vector<std::string> FileName = std::vector<std::string>(1);  // group 2
    int FileNameMax = 0;
    std::vector<std::string> AnimName = std::vector<std::string>(1);  // group 48
    int AnimNameMax = 0;
    // the tables
    std::vector<RoomRecord> Room = std::vector<RoomRecord>(1);  // group 7; at most C_ROOMTABLES rooms
    int RoomMax = 0;
    std::vector<ObjectRecord> Object = std::vector<ObjectRecord>(1);  // group 8
    int ObjectMax = 0;
    std::vector<AreaBoxRecord> AreaBox = std::vector<AreaBoxRecord>(1);  // group 9
    int AreaBoxRecordMax = 0;
    std::vector<BkgSpriteRecord> BkgSprite = std::vector<BkgSpriteRecord>(1);  // group 10
    int BkgSpriteRecordMax = 0;
    std::vector<ActorRecord> Actor = std::vector<ActorRecord>(1);  // group 11
    int ActorMax = 0;
    std::vector<CamTriggerRecord> CamTrigger = std::vector<CamTriggerRecord>(1);  // group 12
    int CamTriggerMax = 0;
    std::vector<ModelRecord> Model = std::vector<ModelRecord>(1);  // group 13
    int ModelMax = 0;
    std::vector<SpeechLineRecord> SpeechLine = std::vector<SpeechLineRecord>(1);  // group 14
    int SpeechLineMax = 0;
    std::vector<ConditionRecord> Condition = std::vector<ConditionRecord>(1);  // group 15
    int ConditionMax = 0;
    std::vector<ScriptRecord> SceneScript = std::vector<ScriptRecord>(1);  // group 16
    int SceneScriptMax = 0;
    std::vector<SceneTriggerRecord> SceneTrigger = std::vector<SceneTriggerRecord>(1);  // group 17
    int SceneTriggerMax = 0;
    std::vector<ActionSceneRecord> ActionScene = std::vector<ActionSceneRecord>(1);  // group 18
    int ActionSceneMax = 0;
    std::vector<LightRecord> Light = std::vector<LightRecord>(1);  // group 19
    int LightMax = 0;
    std::vector<GameVarRecord> GameVar = std::vector<GameVarRecord>(1);  // group 20
    int GameVarMax = 0;
    std::vector<ExclusionRecord> Exclusion = std::vector<ExclusionRecord>(1);  // group 21
    int ExclusionMax = 0;
    std::vector<SoundRecord> Sound = std::vector<SoundRecord>(1);  // group 22
    int SoundMax = 0;
    std::vector<ObjectSceneRecord> ObjectScene = std::vector<ObjectSceneRecord>(1);  // group 23
    int ObjectSceneMax = 0;
    std::vector<OmniLightRecord> OmniLight = std::vector<OmniLightRecord>(1);  // group 24
    int OmniLightMax = 0;
    std::vector<MusicRecord> Music = std::vector<MusicRecord>(1);  // group 25
    int MusicMax = 0;
    std::vector<WalkEffectRecord> WalkEffect = std::vector<WalkEffectRecord>(1);  // group 26
    int WalkEffectMax = 0;
    std::vector<MatSoundRecord> MatSound = std::vector<MatSoundRecord>(1);  // group 27
    int MatSoundMax = 0;
    std::array<std::array<int, C_ROOMLISTMAX + 1>, C_ROOMTABLES + 1> RoomMatSounds = {};
    std::vector<MaterialScriptRecord> MaterialScript = std::vector<MaterialScriptRecord>(1);  // group 29
    int MaterialScriptMax = 0;
    std::vector<ScriptRecord> ObjectScript = std::vector<ScriptRecord>(1);  // group 30
    int ObjectScriptMax = 0;
    std::vector<IntList> RndGotoList;  // group 31, lists 0..RndGotoListMax-1
    int RndGotoListMax = 0;
    std::vector<SpeechGroupRecord> SpeechGroup = std::vector<SpeechGroupRecord>(1);  // group 32
    int SpeechGroupMax = 0;
    std::array<TextColorRecord, C_TEXTCOLORS + 1> TextColor = {};     // group 33, 1..20
    std::vector<LookToRecord> LookTo = std::vector<LookToRecord>(1);  // group 34
    int LookToRecordMax = 0;
    std::vector<IntList> ObjectList;  // group 35, lists 0..ObjectListMax-1
    int ObjectListMax = 0;
    std::array<std::array<int, C_ROOMLISTMAX + 1>, C_ROOMTABLES + 1> RoomSoundFiles = {};
    // Groups 37 to 41: purpose unknown; kept for the file (see Group37Record).
    std::vector<Group37Record> Group37 = std::vector<Group37Record>(1);
    int Group37Max = 0;
    std::vector<Group38Record> Group38 = std::vector<Group38Record>(1);
    int Group38Max = 0;
    std::vector<Group38Record> Group39 = std::vector<Group38Record>(1);  // same layout as group 38
    int Group39Max = 0;
    std::vector<Group40Record> Group40 = std::vector<Group40Record>(1);
    int Group40Max = 0;
    std::array<std::string, C_GROUP41MAX + 1> Group41 = {};  // at most C_GROUP41TEXT characters each
    int Group41Max = 0;
    float HuntPickupRadius = 0.0f;  // group 42
    float HuntCrystalScale = 0.0f;
    std::vector<HuntCrystalRecord> HuntCrystal = std::vector<HuntCrystalRecord>(1);  // group 43
    int HuntCrystalMax = 0;
    std::vector<VisZoneRecord> VisZone = std::vector<VisZoneRecord>(1);  // group 44
    int VisZoneMax = 0;
    std::array<VisGroupRecord, C_VISGROUPMAX + 1> VisGroup = {};  // group 45
    int VisGroupMax = 0;
    std::vector<ActivityRecord> Activity = std::vector<ActivityRecord>(1);  // group 46
    int ActivityMax = 0;
    std::vector<RunTimeEventRecord> RunTimeEvent = std::vector<RunTimeEventRecord>(1);  // group 47
    int RunTimeEventMax = 0;
};

inline World TheWorld;

// The tables under the names the file format, the world sources and the tools
// use: each names the field of TheWorld.
inline int& StartRoom = TheWorld.StartRoom;
inline int& StartCamera = TheWorld.StartCamera;
inline int& StartMusic = TheWorld.StartMusic;
inline int& StartVisZone = TheWorld.StartVisZone;
inline int& StartObject = TheWorld.StartObject;
inline int& DefaultActionScene = TheWorld.DefaultActionScene;
inline int& FallbackScene = TheWorld.FallbackScene;
inline int& QuitQuestionLine = TheWorld.QuitQuestionLine;
inline std::string& DiscardedHeaderText1 = TheWorld.DiscardedHeaderText1;
inline std::string& DiscardedHeaderText2 = TheWorld.DiscardedHeaderText2;
inline std::string& HeaderText11 = TheWorld.HeaderText11;
inline std::string& BookFontFace = TheWorld.BookFontFace;
inline std::string& HeaderText13 = TheWorld.HeaderText13;
inline std::string& HeaderText14 = TheWorld.HeaderText14;
inline float& ActorScale = TheWorld.ActorScale;
inline float& ProjectionDepth = TheWorld.ProjectionDepth;
inline float& HeaderFloat17 = TheWorld.HeaderFloat17;
inline bool& HeaderFlag18 = TheWorld.HeaderFlag18;
inline std::array<int, 4>& HeaderInts19 = TheWorld.HeaderInts19;
inline std::vector<std::string>& ObjectName = TheWorld.ObjectName;
inline int& ObjectNameMax = TheWorld.ObjectNameMax;
inline std::vector<std::string>& FileName = TheWorld.FileName;
inline int& FileNameMax = TheWorld.FileNameMax;
inline std::vector<std::string>& AnimName = TheWorld.AnimName;
inline int& AnimNameMax = TheWorld.AnimNameMax;
inline std::vector<RoomRecord>& Room = TheWorld.Room;
inline int& RoomMax = TheWorld.RoomMax;
inline std::vector<ObjectRecord>& Object = TheWorld.Object;
inline int& ObjectMax = TheWorld.ObjectMax;
inline std::vector<AreaBoxRecord>& AreaBox = TheWorld.AreaBox;
inline int& AreaBoxRecordMax = TheWorld.AreaBoxRecordMax;
inline std::vector<BkgSpriteRecord>& BkgSprite = TheWorld.BkgSprite;
inline int& BkgSpriteRecordMax = TheWorld.BkgSpriteRecordMax;
inline std::vector<ActorRecord>& Actor = TheWorld.Actor;
inline int& ActorMax = TheWorld.ActorMax;
inline std::vector<CamTriggerRecord>& CamTrigger = TheWorld.CamTrigger;
inline int& CamTriggerMax = TheWorld.CamTriggerMax;
inline std::vector<ModelRecord>& Model = TheWorld.Model;
inline int& ModelMax = TheWorld.ModelMax;
inline std::vector<SpeechLineRecord>& SpeechLine = TheWorld.SpeechLine;
inline int& SpeechLineMax = TheWorld.SpeechLineMax;
inline std::vector<ConditionRecord>& Condition = TheWorld.Condition;
inline int& ConditionMax = TheWorld.ConditionMax;
inline std::vector<ScriptRecord>& SceneScript = TheWorld.SceneScript;
inline int& SceneScriptMax = TheWorld.SceneScriptMax;
inline std::vector<SceneTriggerRecord>& SceneTrigger = TheWorld.SceneTrigger;
inline int& SceneTriggerMax = TheWorld.SceneTriggerMax;
inline std::vector<ActionSceneRecord>& ActionScene = TheWorld.ActionScene;
inline int& ActionSceneMax = TheWorld.ActionSceneMax;
inline std::vector<LightRecord>& Light = TheWorld.Light;
inline int& LightMax = TheWorld.LightMax;
inline std::vector<GameVarRecord>& GameVar = TheWorld.GameVar;
inline int& GameVarMax = TheWorld.GameVarMax;
inline std::vector<ExclusionRecord>& Exclusion = TheWorld.Exclusion;
inline int& ExclusionMax = TheWorld.ExclusionMax;
inline std::vector<SoundRecord>& Sound = TheWorld.Sound;
inline int& SoundMax = TheWorld.SoundMax;
inline std::vector<ObjectSceneRecord>& ObjectScene = TheWorld.ObjectScene;
inline int& ObjectSceneMax = TheWorld.ObjectSceneMax;
inline std::vector<OmniLightRecord>& OmniLight = TheWorld.OmniLight;
inline int& OmniLightMax = TheWorld.OmniLightMax;
inline std::vector<MusicRecord>& Music = TheWorld.Music;
inline int& MusicMax = TheWorld.MusicMax;
inline std::vector<WalkEffectRecord>& WalkEffect = TheWorld.WalkEffect;
inline int& WalkEffectMax = TheWorld.WalkEffectMax;
inline std::vector<MatSoundRecord>& MatSound = TheWorld.MatSound;
inline int& MatSoundMax = TheWorld.MatSoundMax;
inline std::array<std::array<int, C_ROOMLISTMAX + 1>, C_ROOMTABLES + 1>& RoomMatSounds = TheWorld.RoomMatSounds;
inline std::vector<MaterialScriptRecord>& MaterialScript = TheWorld.MaterialScript;
inline int& MaterialScriptMax = TheWorld.MaterialScriptMax;
inline std::vector<ScriptRecord>& ObjectScript = TheWorld.ObjectScript;
inline int& ObjectScriptMax = TheWorld.ObjectScriptMax;
inline std::vector<IntList>& RndGotoList = TheWorld.RndGotoList;
inline int& RndGotoListMax = TheWorld.RndGotoListMax;
inline std::vector<SpeechGroupRecord>& SpeechGroup = TheWorld.SpeechGroup;
inline int& SpeechGroupMax = TheWorld.SpeechGroupMax;
inline std::array<TextColorRecord, C_TEXTCOLORS + 1>& TextColor = TheWorld.TextColor;
inline std::vector<LookToRecord>& LookTo = TheWorld.LookTo;
inline int& LookToRecordMax = TheWorld.LookToRecordMax;
inline std::vector<IntList>& ObjectList = TheWorld.ObjectList;
inline int& ObjectListMax = TheWorld.ObjectListMax;
inline std::array<std::array<int, C_ROOMLISTMAX + 1>, C_ROOMTABLES + 1>& RoomSoundFiles = TheWorld.RoomSoundFiles;
inline std::vector<Group37Record>& Group37 = TheWorld.Group37;
inline int& Group37Max = TheWorld.Group37Max;
inline std::vector<Group38Record>& Group38 = TheWorld.Group38;
inline int& Group38Max = TheWorld.Group38Max;
inline std::vector<Group38Record>& Group39 = TheWorld.Group39;
inline int& Group39Max = TheWorld.Group39Max;
inline std::vector<Group40Record>& Group40 = TheWorld.Group40;
inline int& Group40Max = TheWorld.Group40Max;
inline std::array<std::string, C_GROUP41MAX + 1>& Group41 = TheWorld.Group41;
inline int& Group41Max = TheWorld.Group41Max;
inline float& HuntPickupRadius = TheWorld.HuntPickupRadius;
inline float& HuntCrystalScale = TheWorld.HuntCrystalScale;
inline std::vector<HuntCrystalRecord>& HuntCrystal = TheWorld.HuntCrystal;
inline int& HuntCrystalMax = TheWorld.HuntCrystalMax;
inline std::vector<VisZoneRecord>& VisZone = TheWorld.VisZone;
inline int& VisZoneMax = TheWorld.VisZoneMax;
inline std::array<VisGroupRecord, C_VISGROUPMAX + 1>& VisGroup = TheWorld.VisGroup;
inline int& VisGroupMax = TheWorld.VisGroupMax;
inline std::vector<ActivityRecord>& Activity = TheWorld.Activity;
inline int& ActivityMax = TheWorld.ActivityMax;
inline std::vector<RunTimeEventRecord>& RunTimeEvent = TheWorld.RunTimeEvent;
inline int& RunTimeEventMax = TheWorld.RunTimeEventMax;

}  // namespace kelvo
