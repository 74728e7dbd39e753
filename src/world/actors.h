// The link between objects and actors, and lookups by object and by name.
#pragma once
#include <string_view>

namespace kelvo {

// Once at start: clears the object/actor links, links every character object to
// its actor and keeps the offsets between the two.
void SetupActors();

// The actor whose `Object` is objnr, or 0.
int ActorIndexOf(int objnr);

// The first actor (in ascending order) whose object's name starts with `text`,
// or 0. An empty text matches actor 1.
int ActorByName(std::string_view text);

// The first model whose `Owner` is objnr, or 0.
int ModelOfObject(int objnr);

}  // namespace kelvo
