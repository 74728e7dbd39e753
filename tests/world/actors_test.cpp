#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/actors.h"
#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Objects 1..4 named by `names`; actors 1..n linked to the given objects.
void SetWorld(const std::vector<std::string>& names, const std::vector<int>& actorObjects) {
    ClearHabiData();
    ObjectNameMax = static_cast<int>(names.size());
    ObjectName.assign(1, "");
    ObjectName.insert(ObjectName.end(), names.begin(), names.end());
    ObjectMax = static_cast<int>(names.size());
    Object.assign(static_cast<size_t>(ObjectMax) + 1, {});
    for (int o = 1; o <= ObjectMax; ++o) {
        Object[o].NameIndex = o;
        Object[o].Kind = 2;
        Object[o].X = 10.0f * o;
        Object[o].Z = 1.0f;
        Object[o].Actor = 99;  // stale run-time value SetupActors must replace
    }
    ActorMax = static_cast<int>(actorObjects.size());
    Actor.assign(static_cast<size_t>(ActorMax) + 1, {});
    for (int a = 1; a <= ActorMax; ++a) {
        Actor[a].Object = actorObjects[static_cast<size_t>(a - 1)];
        Actor[a].X = 25.0f;
        Actor[a].Z = 4.0f;
    }
}

TEST(Actors, ByNameIsAPrefixMatchInActorOrder) {
    // Actor 1 is object 3 ("Kelvo Morv"), actor 2 is object 1 ("Kelvin"), actor 3 object 2 ("Grandpa").
    SetWorld({"Kelvin", "Grandpa", "Kelvo Morv"}, {3, 1, 2});
    struct Case {
        const char* text;
        int actor;
    };
    const Case cases[] = {
        {"Kelv", 1},  // both start with it: the lowest actor number wins
        {"Kelvi", 2}, {"Grandpa", 3}, {"Kelvo Morv", 1}, {"Kelvo Morvx", 0},  // longer than the name
        {"kelvo", 0},                                                         // letter case matters
        {"", 1},                                                              // an empty text matches actor 1
    };
    for (const Case& c : cases) EXPECT_EQ(ActorByName(c.text), c.actor) << '"' << c.text << '"';
}

TEST(Actors, IndexOfAndModelOfFindTheFirstMatch) {
    SetWorld({"a", "b", "c"}, {3, 1, 3});
    EXPECT_EQ(ActorIndexOf(3), 1);
    EXPECT_EQ(ActorIndexOf(1), 2);
    EXPECT_EQ(ActorIndexOf(2), 0);
    EXPECT_EQ(ActorIndexOf(0), 0);
    ModelMax = 3;
    Model.assign(4, {});
    Model[2].Owner = 2;
    Model[3].Owner = 2;
    EXPECT_EQ(ModelOfObject(2), 2);
    EXPECT_EQ(ModelOfObject(1), 0);
}

TEST(Actors, SetupLinksCharacterObjectsOnly) {
    SetWorld({"hero", "nobody", "lamp"}, {1});
    Object[3].Kind = 0;
    Actor.push_back({});  // a second actor that also names the lamp
    Actor[2].Object = 3;
    ActorMax = 2;
    SetupActors();
    EXPECT_EQ(Object[1].Actor, 1);
    EXPECT_EQ(Object[2].Actor, 0) << "a character object no actor refers to";
    EXPECT_EQ(Object[3].Actor, 0) << "only kind 2 objects are linked";
    EXPECT_FLOAT_EQ(Actor[1].ObjectOffsetX, 15.0f);  // |10 - 25|
    EXPECT_FLOAT_EQ(Actor[1].ObjectOffsetZ, -3.0f);  // 1 - 4
}

}  // namespace
}  // namespace kelvo
