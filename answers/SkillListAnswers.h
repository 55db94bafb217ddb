// The hero's skill list and the settings the server keeps for the player:
// the list is filled, changed and recounted, the selected skill moved to a
// usable entry; the option data restores the skill and item hot keys, the
// option switches and the chat log's line count and alpha.
#pragma once

#include <cstdint>

namespace qx::network {

int ReceiveSkillList(const uint8_t* packet, int size, bool enciphered);
int ReceiveOptionData(const uint8_t* packet, int size, bool enciphered);

// Recounts the hero's skill list (entries up to the last one used, entries of
// kind 1) and moves the selected skill to a usable entry.
void RecountHeroSkills();

}  // namespace qx::network
