// The line layout of every record of the game data file, written once as a walk
// over the record's fields. The reader, the writer, the world source printer and
// parser and the checker are visitors of these walks, so the layout exists in
// one place only.
//
// A visitor V provides:
//   static constexpr bool kReads;        // fills records (allocates sub-lists)
//   bool ok() const;                     // false once the walk must stop
//   void Fail(const std::string&);       // a record cannot be walked
//   I(int&, name, Ref), C(int8_t&, name, Ref), B(bool&, name), F(float&, name),
//   S(std::string&, name, cap), X(std::string&, name, cap), Q(QuadCorners&, name)
//   Count(int& n, elementName, cap)      // the count line of a sub-list
//   BeginElement(elementName, i), EndElement()
//   Code(ScriptRecord&, bool sceneScript) // byte count and code byte lines
#pragma once
#include <string>
#include <vector>

#include "world/record_refs.h"
#include "world/world_records.h"

namespace kelvo {

// Sizes a sub-list for n elements when reading; otherwise makes sure it holds them.
template <class V, class T>
bool SizeSubList(V& v, std::vector<T>& list, int n, const char* name) {
    // A visitor that has already failed may hold a refused count, so it must not be used as a size
    // here.
    if (!v.ok()) return false;
    if constexpr (V::kReads) {
        // Elements are numbered from 1, so a count of 3 needs 4 slots and slot 0 stays unused.
        // assign also drops whatever the list held before.
        list.assign(static_cast<size_t>(n) + 1, T{});
    } else if (list.size() < static_cast<size_t>(n) + 1) {
        // Slot 0 is left out of the number reported: a list of 3 slots with a count of 3 gives
        // "count is 3 but only 2 are present".
        v.Fail(std::string(name) + " count is " + std::to_string(n) + " but only " +
               std::to_string(list.empty() ? 0 : list.size() - 1) + " are present");
        return false;
    }
    return true;
}

template <class V, class Array>
void VisitIntElements(V& v, Array& list, int n, const char* name, Ref ref) {
    // Runs over slots 1 to n, so the list needs n + 1 slots, and a count of 0 visits nothing. The
    // loop ends at the first element that fails.
    for (int i = 1; i <= n && v.ok(); ++i) {
        v.BeginElement(name, i);
        v.I(list[i], "", ref);
        v.EndElement();
    }
}

template <class V, class Array>
void VisitScriptPairs(V& v, Array& script, Array& object, int n, const char* name) {
    // The two arrays run in parallel, and their lines alternate: script 1, object 1, script 2,
    // object 2. Walking one array after the other would be a different file layout.
    for (int i = 1; i <= n && v.ok(); ++i) {
        v.BeginElement(name, i);
        v.I(script[i], "script", Ref::ObjectScript);
        v.I(object[i], "object", Ref::Object);
        v.EndElement();
    }
}

// The order of the calls is the order of the lines in the file, so moving, adding or dropping one
// shifts every line after it. This holds for all the walks below.
template <class V>
void VisitRecord(V& v, RoomRecord& r) {
    // X marks a text that FileWriter scrambles, while S texts such as the mesh name below are
    // written as they are. Changing one for the other changes the file's bytes.
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.S(r.RoomMesh, "RoomMesh", C_LINETEXTMAX);
    v.S(r.Background, "Background", C_LINETEXTMAX);
    v.S(r.ColorMap, "ColorMap", C_LINETEXTMAX);
    v.S(r.EnvCube, "EnvCube", C_LINETEXTMAX);
    v.F(r.SizeScale, "SizeScale");
    v.I(r.Light, "Light", Ref::Light);
    v.B(r.Line8, "Line8");
    v.B(r.Line9, "Line9");
}

template <class V>
void VisitRecord(V& v, ObjectRecord& r) {
    v.C(r.Kind, "Kind", Ref::None);
    v.I(r.NameIndex, "NameIndex", Ref::ObjectName);
    v.I(r.Room, "Room", Ref::Room);
    v.I(r.FileRef, "FileRef", Ref::FileName);
    v.F(r.X, "X");
    // Y grows downward: PlaceActorAt looks for the floor from Y - 2 to start just above the
    // object, so a Y of 10 is probed from 8.
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.I(r.Link, "Link", Ref::Object);
    v.I(r.Type, "Type", Ref::None);
    v.B(r.Active, "Active");
    // The string, not the member's name, is what a fault message shows, so a problem here is
    // reported as Line11.
    v.B(r.PlacedByHand, "Line11");
    v.Q(r.Quad, "Quad");
    v.B(r.Pickable, "Pickable");
    v.F(r.WalkY, "WalkY");
    v.I(r.Line22, "Line22", Ref::None);
    v.C(r.ActionFlag, "ActionFlag", Ref::None);
    // PlaceActorAt copies this into the Heading of an actor it puts on the object.
    v.F(r.Facing, "Facing");
    v.F(r.ArriveHeading, "ArriveHeading");
    v.C(r.Line26, "Line26", Ref::None);
    v.C(r.Line27, "Line27", Ref::None);
    v.I(r.RandomSpot, "RandomSpot", Ref::None);
    v.I(r.Script, "Script", Ref::ObjectScript);
    v.I(r.ScriptState, "ScriptState", Ref::None);
    v.B(r.FloorAlign, "FloorAlign");
    v.B(r.CastsShadow, "CastsShadow");
    v.F(r.EffectSize, "EffectSize");
    v.I(r.ColorMode, "ColorMode", Ref::None);
    v.I(r.ColorIndex, "ColorIndex", Ref::None);
    v.I(r.Line36, "Line36", Ref::None);
    // An actor placed on this object takes over this zone, and PlaceActors passes the followed
    // actor's zone on to the ShowVisZone hook.
    v.I(r.PlaceVisZone, "PlaceVisZone", Ref::VisZone);
    v.I(r.ModelFeature, "Line38", Ref::None);
    v.B(r.StartHidden, "StartHidden");
    v.B(r.Line40, "Line40");
    v.I(r.Line41, "Line41", Ref::None);
    v.I(r.PhaseLit, "PhaseLit", Ref::None);
    v.B(r.Line43, "Line43");
}

template <class V>
void VisitRecord(V& v, AreaBoxRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.B(r.Active, "Active");
    v.Q(r.Quad, "Quad");
    v.F(r.Height, "Height");
    v.F(r.TurnFactor, "TurnFactor");
    v.B(r.Line13, "Line13");
    v.B(r.Line14, "Line14");
}

template <class V>
void VisitRecord(V& v, BkgSpriteRecord& r) {
    v.B(r.Visible, "Visible");
    v.I(r.Room, "Room", Ref::Room);
    v.I(r.Owner, "Owner", Ref::Object);
    // The frame numbers carry no reference, and this walk does not compare them with each other.
    v.I(r.FirstFrame, "FirstFrame", Ref::None);
    v.I(r.LastFrame, "LastFrame", Ref::None);
    v.I(r.Delay, "Delay", Ref::None);
    v.I(r.StartFrame, "StartFrame", Ref::None);
    v.B(r.PingPong, "PingPong");
    v.B(r.XFlip, "XFlip");
    v.F(r.X, "X");
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.F(r.Line13, "Line13");
    v.F(r.ScaleX, "ScaleX");
    v.F(r.ScaleZ, "ScaleZ");
    v.F(r.Line16, "Line16");
    v.F(r.Ambience, "Ambience");
    v.B(r.Line18, "Line18");
    // The material is stored as an index into the FileName table, not as a text.
    v.I(r.Material, "Material", Ref::FileName);
    v.I(r.Effect, "Effect", Ref::None);
    v.I(r.EffectParam, "EffectParam", Ref::None);
    v.I(r.Line22, "Line22", Ref::None);
    v.I(r.Line23, "Line23", Ref::None);
    v.I(r.Line24, "Line24", Ref::None);
    v.I(r.Masked, "Masked", Ref::None);
    v.I(r.Blend, "Blend", Ref::None);
    v.I(r.Ambient, "Ambient", Ref::None);
    v.B(r.EffectFlag, "EffectFlag");
    v.I(r.EffectA, "EffectA", Ref::None);
    v.I(r.EffectB, "EffectB", Ref::None);
    v.I(r.EffectC, "EffectC", Ref::None);
    v.B(r.Disabled, "Disabled");
    v.B(r.Line33, "Line33");
}

// Only fields with a call here are part of the record's lines. State that the placement code sets,
// such as RoutineStep, PlaceFlag and ShownFrame, has no line.
template <class V>
void VisitRecord(V& v, ActorRecord& r) {
    // An actor's lines hold no room of their own. PlaceActorAt moves a character to another room
    // by setting Room on this object.
    v.I(r.Object, "Object", Ref::Object);
    v.I(r.SpeechColour, "Line2", Ref::None);
    v.F(r.StartSpeed, "Line3");
    v.B(r.Line4, "Line4");
    v.F(r.StartLookRange, "Line5");
    v.B(r.StartFreeFloor, "Line6");
    v.I(r.Line7, "Line7", Ref::None);
    v.I(r.Line8, "Line8", Ref::None);
    v.I(r.IdleFrame, "Line9", Ref::None);
    v.F(r.Line10, "Line10");
    v.I(r.Line11, "Line11", Ref::None);
    v.B(r.StartFixedHeight, "Line12");
    // These are starting values: when PlaceActorAt puts the actor on a spot, it replaces the
    // position, Heading and VisZone.
    v.F(r.X, "X");
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.F(r.Pitch, "Pitch");
    v.F(r.Heading, "Heading");
    v.F(r.Roll, "Roll");
    v.F(r.Scale, "Scale");
    v.B(r.Followable, "Followable");
    v.B(r.Line21, "Line21");
    v.I(r.Line22, "Line22", Ref::None);
    v.I(r.Exclusion, "Line23", Ref::None);
    v.B(r.Line24, "Line24");
    v.B(r.Line25, "Line25");
    v.F(r.WidthOverride, "WidthOverride");
    v.I(r.WalkFirst, "WalkFirst", Ref::None);
    v.I(r.WalkLast, "WalkLast", Ref::None);
    v.I(r.Walk2First, "Walk2First", Ref::None);
    v.I(r.Walk2Last, "Walk2Last", Ref::None);
    v.I(r.FootFrame1, "FootFrame1", Ref::None);
    v.I(r.FootFrame2, "FootFrame2", Ref::None);
    v.I(r.VisZone, "VisZone", Ref::VisZone);
    v.F(r.Line34, "Line34");
    v.B(r.Line35, "Line35");
    v.I(r.Line36, "Line36", Ref::None);
    v.I(r.AnimFile, "AnimFile", Ref::FileName);
    v.B(r.Line38, "Line38");
    v.B(r.Line39, "Line39");
    v.I(r.Line40, "Line40", Ref::None);
    v.B(r.Line41, "Line41");
}

// Visits the camera part that a trigger record inherits. The LineN names count from the start of
// the whole trigger, so Line35 already includes the three lines that the CamTriggerRecord walk
// visits first.
template <class V>
void VisitCameraSetup(V& v, CameraSetup& r) {
    v.Q(r.Quad, "Quad");
    v.F(r.Height, "Height");
    v.F(r.CamX, "CamX");
    v.F(r.CamY, "CamY");
    v.F(r.CamZ, "CamZ");
    v.F(r.CamPitch, "CamPitch");
    v.F(r.CamHeading, "CamHeading");
    // FarB comes before FarA in the file. Both are floats, so putting them in alphabetical order
    // would swap the values without any fault being raised.
    v.F(r.FarB, "FarB");
    v.F(r.FarA, "FarA");
    v.F(r.FogR, "FogR");
    v.F(r.FogG, "FogG");
    v.F(r.FogB, "FogB");
    v.F(r.HeadingMin, "HeadingMin");
    v.F(r.HeadingMax, "HeadingMax");
    v.I(r.CamType, "CamType", Ref::None);
    v.B(r.Revert, "Revert");
    v.I(r.BkgMode, "BkgMode", Ref::None);
    v.B(r.Cut, "Cut");
    v.I(r.Group, "Group", Ref::None);
    v.F(r.CamDistance, "CamDistance");
    v.F(r.FreeStartX, "FreeStartX");
    v.F(r.FreeStartY, "FreeStartY");
    v.F(r.FreeStartZ, "FreeStartZ");
    v.B(r.UseFreeStart, "UseFreeStart");
    v.I(r.Line35, "Line35", Ref::None);
    v.B(r.Line36, "Line36");
    v.B(r.Line37, "Line37");
}

template <class V>
void VisitRecord(V& v, CamTriggerRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.B(r.Active, "Active");
    v.I(r.Priority, "Priority", Ref::None);
    // The cast to the base class selects the shared camera fields, which follow directly after the
    // trigger's own three lines.
    VisitCameraSetup(v, static_cast<CameraSetup&>(r));
}

template <class V>
void VisitRecord(V& v, ModelRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.I(r.Owner, "Owner", Ref::Object);
    v.F(r.X, "X");
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.F(r.Scale, "Scale");
    v.F(r.RotX, "RotX");
    v.F(r.RotY, "RotY");
    v.F(r.RotZ, "RotZ");
    v.F(r.SpinX, "SpinX");
    v.F(r.SpinY, "SpinY");
    v.F(r.SpinZ, "SpinZ");
    // Visited as an int that points into the FileName table, not as a flag, whatever the name
    // suggests.
    v.I(r.HasColor, "HasColor", Ref::FileName);
    v.F(r.R, "R");
    v.F(r.G, "G");
    v.F(r.B, "B");
    v.B(r.CastsShadow, "Line17");
    v.F(r.ShadowSize, "Line18");
    v.I(r.Line19, "Line19", Ref::None);
    v.F(r.Line20, "Line20");
    v.I(r.AnimFile, "AnimFile", Ref::FileName);
    // The file and the animation are looked up in different tables: AnimFile in FileName,
    // StartAnim in AnimName.
    v.I(r.StartAnim, "StartAnim", Ref::AnimName);
    v.B(r.Disabled, "Disabled");
}

template <class V>
void VisitRecord(V& v, SpeechLineRecord& r) {
    v.X(r.Text, "Text", C_LINETEXTMAX);
    v.I(r.Gesture, "Gesture", Ref::None);
    // Speaker and TurnTo are object numbers, not actor numbers.
    v.I(r.Speaker, "Speaker", Ref::Object);
    v.B(r.Line4, "Line4");
    v.I(r.TurnTo, "TurnTo", Ref::Object);
    v.B(r.Line6, "Line6");
    v.I(r.Line7, "Line7", Ref::None);
    // Points to another speech line. The walk visits only the number and does not follow it, so a
    // chain that loops cannot hang it.
    v.I(r.Next, "Next", Ref::SpeechLine);
}

template <class V>
void VisitRecord(V& v, ConditionRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    // The count comes before Line3, but the tests come after it. With two tests the record has 3 +
    // 2 * 4 = 11 lines. The cap of -1 sets no upper limit in FileWriter.
    v.Count(r.TestMax, "Test", -1);
    v.B(r.Line3, "Line3");
    // Must come before the loop: a reading visitor has no elements to refer to until the list is
    // sized.
    if (!SizeSubList(v, r.Test, r.TestMax, "Test")) return;
    for (int i = 1; i <= r.TestMax && v.ok(); ++i) {
        ConditionTestRecord& t = r.Test[i];
        v.BeginElement("Test", i);
        v.I(t.Var, "var", Ref::GameVar);
        v.I(t.Op, "op", Ref::None);
        v.I(t.Line3, "line3", Ref::None);
        v.I(t.Value, "value", Ref::None);
        v.EndElement();
    }
}

// Not a VisitRecord overload, because one record type serves both scene and object scripts and
// only the caller knows which it is. The flag goes to Code and nowhere else.
template <class V>
void VisitScript(V& v, ScriptRecord& r, bool sceneScript) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.Code(r, sceneScript);
    v.B(r.NoInterrupt, "NoInterrupt");
    // The code takes one line per byte, so the closing line has no fixed number and is named
    // LineLast instead.
    v.B(r.Line4, "LineLast");
}

template <class V>
void VisitRecord(V& v, SceneTriggerRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.B(r.Active, "Active");
    v.Q(r.Quad, "Quad");
    v.B(r.Circle, "Circle");
    v.F(r.Height, "Height");
    v.Count(r.ItemMax, "Item", -1);
    v.B(r.Line14, "Line14");
    v.B(r.Line15, "Line15");
    // Returning here skips only the items, since no field follows them.
    if (!SizeSubList(v, r.Item, r.ItemMax, "Item")) return;
    for (int i = 1; i <= r.ItemMax && v.ok(); ++i) {
        SceneTriggerItemRecord& t = r.Item[i];
        v.BeginElement("Item", i);
        v.I(t.Condition, "condition", Ref::Condition);
        v.I(t.EnterScene, "enter", Ref::SceneScript);
        v.I(t.LeaveScene, "leave", Ref::SceneScript);
        v.I(t.StayScene, "stay", Ref::SceneScript);
        v.I(t.Countdown, "countdown", Ref::None);
        v.I(t.Interval, "interval", Ref::None);
        v.EndElement();
    }
}

template <class V>
void VisitRecord(V& v, ActionSceneRecord& r) {
    v.I(r.ActionObject, "ActionObject", Ref::Object);
    v.I(r.Action, "Action", Ref::None);
    v.I(r.Target, "Target", Ref::Object);
    // Actor points into the Actor table, while ActionObject and Target point into the Object
    // table; the same number means different things in each.
    v.I(r.Actor, "Actor", Ref::Actor);
    v.I(r.Condition, "Condition", Ref::Condition);
    v.I(r.Scene, "Scene", Ref::SceneScript);
}

template <class V>
void VisitRecord(V& v, LightRecord& r) {
    v.F(r.DirX, "DirX");
    v.F(r.DirY, "DirY");
    v.F(r.DirZ, "DirZ");
    v.F(r.Ambient, "Ambient");
    v.B(r.Line5, "Line5");
}

template <class V>
void VisitRecord(V& v, GameVarRecord& r) {
    // The var field of a condition test refers to records of this kind.
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.I(r.Value, "Value", Ref::None);
}

template <class V>
void VisitRecord(V& v, ExclusionRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.I(r.Line2, "Line2", Ref::None);
    v.B(r.Active, "Active");
    v.B(r.Line4, "Line4");
    v.Q(r.Quad, "Quad");
    v.F(r.Height, "Height");
    v.I(r.Owner, "Owner", Ref::Object);
    v.B(r.PassThrough, "Line15");
    v.B(r.Line16, "Line16");
    v.B(r.Line17, "Line17");
}

template <class V>
void VisitRecord(V& v, SoundRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.I(r.File, "File", Ref::FileName);
    v.B(r.Line3, "Line3");
}

template <class V>
void VisitRecord(V& v, ObjectSceneRecord& r) {
    v.I(r.Object, "Object", Ref::Object);
    v.I(r.Scene, "Scene", Ref::SceneScript);
}

template <class V>
void VisitRecord(V& v, OmniLightRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.I(r.Owner, "Owner", Ref::Object);
    v.F(r.X, "X");
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.F(r.R, "R");
    v.F(r.G, "G");
    v.F(r.B, "B");
    v.F(r.Range, "Range");
    v.F(r.Flicker, "Flicker");
    v.B(r.Triggered, "Triggered");
    v.F(r.TriggerHeight, "TriggerHeight");
    v.Q(r.TriggerQuad, "TriggerQuad");
    // An int here, unlike the bool Circle of the scene triggers, so FileWriter can write values
    // other than 0 and 1.
    v.I(r.TriggerCircle, "TriggerCircle", Ref::None);
    v.B(r.Line22, "Line22");
    v.B(r.Line23, "Line23");
}

template <class V>
void VisitRecord(V& v, MusicRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.I(r.File, "File", Ref::FileName);
    v.B(r.Line3, "Line3");
}

template <class V>
void VisitRecord(V& v, WalkEffectRecord& r) {
    // Slot 0 is a filler so that a name has the same index as its flag: Effect[1] goes with
    // "Effect1".
    static const char* const kEffectNames[9] = {"",        "Effect1", "Effect2", "Effect3", "Effect4",
                                                "Effect5", "Effect6", "Effect7", "Effect8"};
    v.I(r.Room, "Room", Ref::Room);
    for (int i = 1; i <= 8; ++i) v.B(r.Effect[i], kEffectNames[i]);
    v.F(r.SizeA, "SizeA");
    v.F(r.SizeB, "SizeB");
    v.B(r.Splash, "Splash");
    v.F(r.EffectHeight, "EffectHeight");
    v.F(r.Level, "Level");
    v.Q(r.Quad, "Quad");
    v.B(r.Line23, "Line23");
    v.B(r.Line24, "Line24");
}

template <class V>
void VisitRecord(V& v, MatSoundRecord& r) {
    // The material name is stored here as text, whereas MaterialScriptRecord holds indexes into
    // the FileName table.
    v.X(r.MatName, "MatName", C_LINETEXTMAX);
    v.I(r.Sound, "Sound", Ref::Sound);
    v.B(r.Line3, "Line3");
}

template <class V>
void VisitRecord(V& v, MaterialScriptRecord& r) {
    v.I(r.Object, "Object", Ref::Object);
    v.I(r.MatNameA, "MatNameA", Ref::FileName);
    v.I(r.MatNameB, "MatNameB", Ref::FileName);
    v.B(r.Line4, "Line4");
}

template <class V>
void VisitRecord(V& v, SpeechGroupRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.Count(r.ItemMax, "Item", -1);
    v.I(r.Mode, "Mode", Ref::None);
    v.B(r.Line4, "Line4");
    // Without this check a writing visitor could index past the end of a list shorter than its
    // count.
    if (!SizeSubList(v, r.Item, r.ItemMax, "Item")) return;
    VisitIntElements(v, r.Item, r.ItemMax, "Item", Ref::SpeechLine);
}

template <class V>
void VisitRecord(V& v, TextColorRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.F(r.R, "R");
    v.F(r.G, "G");
    v.F(r.B, "B");
}

template <class V>
void VisitRecord(V& v, LookToRecord& r) {
    v.I(r.Room, "Room", Ref::Room);
    v.B(r.Active, "Active");
    v.Q(r.Quad, "Quad");
    v.F(r.Height, "Height");
    v.F(r.TargetX, "TargetX");
    v.F(r.TargetY, "TargetY");
    v.F(r.TargetZ, "TargetZ");
    v.B(r.Circle, "Circle");
    v.B(r.Line16, "Line16");
    v.B(r.Line17, "Line17");
}

template <class V>
void VisitRecord(V& v, Group37Record& r) {
    // These arrays start at index 0, unlike the counted lists. Ints4[0] is Line4, Ints12[6] is
    // Line18 and Pairs[7] is Line26, so each name table must keep the length of its loop.
    static const char* const kInts4[6] = {"Line4", "Line5", "Line6", "Line7", "Line8", "Line9"};
    static const char* const kInts12[7] = {"Line12", "Line13", "Line14", "Line15", "Line16", "Line17", "Line18"};
    static const char* const kPairs[8] = {"Line19", "Line20", "Line21", "Line22",
                                          "Line23", "Line24", "Line25", "Line26"};
    v.I(r.Line1, "Line1", Ref::None);
    v.B(r.Line2, "Line2");
    v.B(r.Line3, "Line3");
    for (int i = 0; i < 6; ++i) v.I(r.Ints4[i], kInts4[i], Ref::None);
    v.B(r.Line10, "Line10");
    v.B(r.Line11, "Line11");
    for (int i = 0; i < 7; ++i) v.I(r.Ints12[i], kInts12[i], Ref::None);
    for (int i = 0; i < 8; ++i) v.I(r.Pairs[i], kPairs[i], Ref::None);
    v.I(r.Line27, "Line27", Ref::None);
    v.B(r.Line28, "Line28");
}

template <class V>
void VisitRecord(V& v, Group38Record& r) {
    v.X(r.TextA, "TextA", C_LINETEXTMAX);
    v.X(r.TextB, "TextB", C_LINETEXTMAX);
    v.B(r.Line3, "Line3");
}

template <class V>
void VisitRecord(V& v, Group40Record& r) {
    static const char* const kInts[6] = {"Line2", "Line3", "Line4", "Line5", "Line6", "Line7"};
    v.X(r.Text, "Text", C_LINETEXTMAX);
    for (int i = 0; i < 6; ++i) v.I(r.Ints[i], kInts[i], Ref::None);
}

template <class V>
void VisitRecord(V& v, HuntCrystalRecord& r) {
    // Room has no reference here, unlike the Room fields of the other records, so a visitor is not
    // told that it is a room number.
    v.I(r.Room, "Room", Ref::None);
    v.B(r.Active, "Active");
    v.F(r.X, "X");
    v.F(r.Y, "Y");
    v.F(r.Z, "Z");
    v.B(r.Line6, "Line6");
}

template <class V>
void VisitRecord(V& v, VisZoneRecord& r) {
    v.B(r.Active, "Active");
    v.Q(r.Quad, "Quad");
    v.F(r.Height, "Height");
    // There is no SizeSubList for this list, so the cap is what keeps the index inside the array.
    // Counting from 1, the array needs one slot more than the cap.
    v.Count(r.GroupMax, "VisGroup", C_VISZONEGROUPMAX);
    // A count that was refused is still in GroupMax, so 0 is passed in its place.
    VisitIntElements(v, r.VisGroup, v.ok() ? r.GroupMax : 0, "VisGroup", Ref::VisGroup);
    v.B(r.LineLast, "LineLast");
}

template <class V>
void VisitRecord(V& v, VisGroupRecord& r) {
    v.X(r.Name, "Name", C_VISGROUPNAME);
    v.Count(r.ObjMax, "Object", C_VISGROUPOBJMAX);
    VisitIntElements(v, r.Object, v.ok() ? r.ObjMax : 0, "Object", Ref::Object);
    // The second count follows the elements of the first list, so its line depends on ObjMax. With
    // two objects and one node the record has 1 + 1 + 2 + 1 + 2 + 1 = 8 lines.
    v.Count(r.NodeMax, "Node", C_VISGROUPNODEMAX);
    // ok() is tested before NodeMax, so a refused count is never used as the loop's bound.
    for (int i = 1; v.ok() && i <= r.NodeMax; ++i) {
        v.BeginElement("Node", i);
        v.X(r.NodeName[i], "name", C_NODENAME);
        v.I(r.Node[i], "node", Ref::None);
        v.EndElement();
    }
    v.B(r.LineLast, "LineLast");
}

template <class V>
void VisitRecord(V& v, ActivityRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.B(r.Enabled, "Enabled");
    v.I(r.Object, "Object", Ref::Object);
    v.Count(r.PartMax, "Participant", C_PARTMAX);
    // Participants are object numbers, as is the activity's own Object above.
    VisitIntElements(v, r.Participant, v.ok() ? r.PartMax : 0, "Participant", Ref::Object);
    v.I(r.PeriodMask, "PeriodMask", Ref::None);
    v.I(r.CountMax, "CountMax", Ref::None);
    v.I(r.Count, "Count", Ref::None);
    v.Count(r.ScriptMax, "Script", C_SCRIPTPAIRMAX);
    // Each pair adds two lines, so a ScriptMax of 3 puts six lines between the count and
    // DurationBase.
    VisitScriptPairs(v, r.Script, r.ScriptObject, v.ok() ? r.ScriptMax : 0, "Script");
    v.I(r.DurationBase, "DurationBase", Ref::None);
    v.I(r.DurationRange, "DurationRange", Ref::None);
    v.I(r.RoutineStep, "RoutineStep", Ref::None);
    v.I(r.DayMin, "DayMin", Ref::None);
    v.I(r.DayMax, "DayMax", Ref::None);
    v.I(r.FromDay, "FromDay", Ref::None);
    v.I(r.ToDay, "ToDay", Ref::None);
    v.I(r.FromMonth, "FromMonth", Ref::None);
    v.I(r.ToMonth, "ToMonth", Ref::None);
    v.B(r.Encounter, "Encounter");
    v.X(r.DoingText, "DoingText", C_LINETEXTMAX);
    v.B(r.Disabled, "Disabled");
}

template <class V>
void VisitRecord(V& v, RunTimeEventRecord& r) {
    v.X(r.Name, "Name", C_LINETEXTMAX);
    v.B(r.Enabled, "Enabled");
    v.I(r.Scene, "Scene", Ref::SceneScript);
    v.B(r.Once, "Once");
    // Done is a field of the file like the others, so writing the world stores its current value.
    v.B(r.Done, "Done");
    v.I(r.Condition, "Condition", Ref::Condition);
    v.I(r.DayMin, "DayMin", Ref::None);
    v.I(r.AwayMin, "AwayMin", Ref::None);
    v.I(r.AwayMax, "AwayMax", Ref::None);
    v.I(r.FromDay, "FromDay", Ref::None);
    v.I(r.ToDay, "ToDay", Ref::None);
    v.I(r.FromMonth, "FromMonth", Ref::None);
    v.I(r.ToMonth, "ToMonth", Ref::None);
    v.I(r.PeriodMask, "PeriodMask", Ref::None);
    v.I(r.Chance, "Chance", Ref::None);
    v.I(r.QuitScene, "QuitScene", Ref::SceneScript);
    // The member is PairMax, but the count and its elements are named "Script", as in the activity
    // record, so faults read the same in both.
    v.Count(r.PairMax, "Script", C_SCRIPTPAIRMAX);
    VisitScriptPairs(v, r.Script, r.ScriptObject, v.ok() ? r.PairMax : 0, "Script");
    v.B(r.AtRoomLoadOnly, "AtRoomLoadOnly");
    v.B(r.LineLast, "LineLast");
}

}  // namespace kelvo
