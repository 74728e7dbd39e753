// The command line of kelvo-sim. No option contains "/s", "data" or "debug":
// the program matches those words anywhere in its command line.
#pragma once
#include <string>
#include <vector>

namespace kelvo::sim {

struct WalkOrder {
    std::string actor;   // actor number, or the start of a character's name
    std::string object;  // object number, or the start of an object's name
};

struct SimOptions {
    std::string game = ".";
    std::string start = "2026-06-01 08:00";
    int minutes = 60;
    unsigned seed = 1;
    std::vector<WalkOrder> walks;
    bool wander = false;  // the walking soak (sim_wander.h)
    bool speech = false;  // print every line a character says
    bool help = false;
};

// Reads the arguments (without the program name); false with a message in
// error when one is unknown or malformed.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

extern const char kSimUsage[];

}  // namespace kelvo::sim
