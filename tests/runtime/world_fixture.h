// A tiny cast of characters in the world tables, for tests of the spine.
#pragma once
#include <initializer_list>

#include "world/actors.h"
#include "world/world_records.h"

namespace kelvo::test {

struct CastMember {
    int objnr;
    bool active;
    bool followable;
};

// Actor k (1-based) is the k-th member; objects are numbered as given.
inline void MakeCast(std::initializer_list<CastMember> cast) {
    int maxObject = 0;
    for (const CastMember& m : cast) maxObject = m.objnr > maxObject ? m.objnr : maxObject;
    Object.assign(static_cast<size_t>(maxObject) + 1, ObjectRecord{});
    ObjectMax = maxObject;
    Actor.assign(cast.size() + 1, ActorRecord{});
    ActorMax = static_cast<int>(cast.size());
    int a = 0;
    for (const CastMember& m : cast) {
        ++a;
        Actor[a].Object = m.objnr;
        Actor[a].Followable = m.followable;
        Object[m.objnr].Active = m.active;
    }
    SetupActors();
}

}  // namespace kelvo::test
