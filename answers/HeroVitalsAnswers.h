// The answers that keep the hero's numbers in step with the server: life,
// mana, shield and AG and their maxima, experience for a kill, level up,
// statistics and calculated values, revival, the PK level of any character,
// and the master level with its skill tree.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kLifeShieldHead = 0x26;
inline constexpr uint8_t kManaAgHead = 0x27;
inline constexpr uint8_t kExperienceHead = 0x16;
inline constexpr uint8_t kExperienceHeadB = 0x9C;
inline constexpr int kRevivalMinSize = 40;

// The hero's master level and master experience (the experience fields of
// the answers land here while the hero is in master mode).
struct MasterLevelValues {
  uint16_t level = 0;  // the hero's master_level
  uint16_t points = 0;
  uint64_t experience = 0;
  uint64_t baseExperience = 0;
  uint64_t nextExperience = 0;
};
extern MasterLevelValues g_MasterLevel;

// The hero has its second evolution and has reached the master threshold.
bool IsHeroMasterMode();

int ReceiveLifeShield(const uint8_t* packet, int size, bool enciphered);
int ReceiveManaAg(const uint8_t* packet, int size, bool enciphered);
int ReceiveExperience(const uint8_t* packet, int size, bool enciphered);
int ReceiveRevival(const uint8_t* packet, int size, bool enciphered);
int ReceiveLevelUp(const uint8_t* packet, int size, bool enciphered);
int ReceivePkLevel(const uint8_t* packet, int size, bool enciphered);
int ReceiveCharacterStats(const uint8_t* packet, int size, bool enciphered);
int ReceiveCalCharacter(const uint8_t* packet, int size, bool enciphered);
int Receive_Master_Level_Exp(const uint8_t* packet, int size, bool enciphered);
int Receive_Master_LevelUp(const uint8_t* packet, int size, bool enciphered);
int Receive_Master_LevelGetSkill(const uint8_t* packet, int size, bool enciphered);
int Receive_Master_LevelSkillTree(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
