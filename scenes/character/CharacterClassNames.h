// The localised name of a class code (base class in the low four bits,
// evolution flags 0x10, 0x20, 0x40): the numbered text of its class step.
#pragma once

#include <string>

namespace qx::scenes {

// Text 2305 stands for every step without a name of its own.
inline constexpr int kUnnamedClassText = 2305;

// The class step 0..55: base class for no evolution, 15.. for the first
// (ordinary classes only), 26 + base for the second, 41 + base for the third.
int ClassStepOf(int classCode);
// The numbered text of the class step's name.
int ClassNameTextOf(int classCode);
// That text from the global text table.
std::string ClassNameOf(int classCode);

}  // namespace qx::scenes
