// The character requests of the selection scene: the list, creation,
// deletion and entering the world with the chosen character.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

// Waiting code 50; plain.
void SendRequestCharacterList();
// Waiting code 52; the class byte is class * 16 + second value, modulo 256.
void SendRequestCreateCharacter(const std::string& name, int characterClass, int secondValue);
// Waiting code 56; the confirmation text goes as 20 bytes.
void SendRequestDeleteCharacter(const std::string& name, const std::string& confirmation);
// Waiting code 60.
void SendRequestJoinMap(const std::string& name);

}  // namespace qx::network
