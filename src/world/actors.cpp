/*
 * Links actors to their objects and finds records by scanning from index 1, with 0 as the answer
 * for no match. The loops stop at both the stated maximum and the container's size, so a maximum
 * larger than the container stays in range. SetupActors needs the records loaded first and uses
 * ActorIndexOf for the link.
 */
#include "world/actors.h"

#include <cmath>

#include "world/world_records.h"

namespace kelvo {

int ActorIndexOf(int objnr) {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a)
        if (Actor[a].Object == objnr) return a;
    return 0;
}

int ActorByName(std::string_view text) {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        const int objnr = Actor[a].Object;
        // An actor with an object or name index out of range is passed over, and the search goes
        // on.
        if (objnr < 1 || objnr >= static_cast<int>(Object.size())) continue;
        const int nameIndex = Object[objnr].NameIndex;
        if (nameIndex < 0 || nameIndex >= static_cast<int>(ObjectName.size())) continue;
        // A prefix match over the text's length.
        if (std::string_view(ObjectName[nameIndex]).substr(0, text.size()) == text) return a;
    }
    return 0;
}

int ModelOfObject(int objnr) {
    for (int m = 1; m <= ModelMax && m < static_cast<int>(Model.size()); ++m)
        if (Model[m].Owner == objnr) return m;
    return 0;
}

void SetupActors() {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        ActorRecord& actor = Actor[a];
        // A walk that starts before the actor ever stood in an area falls back
        // to where the actor starts, never to the origin.
        actor.LastValidXYZ = {actor.X, actor.Y, actor.Z};
        actor.PrevX = actor.X;
        actor.PrevZ = actor.Z;
        actor.Speed = actor.StartSpeed;
        actor.LookRange = actor.StartLookRange;
        actor.FreeFloor = actor.StartFreeFloor;
        actor.FixedHeight = actor.StartFixedHeight;
        actor.Forward = true;
    }
    for (int o = 1; o <= ObjectMax && o < static_cast<int>(Object.size()); ++o) {
        ObjectRecord& object = Object[o];
        object.Actor = 0;
        // Objects of another kind keep the 0 just written.
        if (object.Kind != 2) continue;
        object.Actor = ActorIndexOf(o);
        // Without this test, an object that no actor names would write its offsets into Actor[0].
        if (object.Actor == 0) continue;
        ActorRecord& actor = Actor[object.Actor];
        actor.ObjectOffsetX = std::fabs(object.X - actor.X);
        actor.ObjectOffsetZ = object.Z - actor.Z;
    }
}

}  // namespace kelvo
