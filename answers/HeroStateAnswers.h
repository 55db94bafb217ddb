// The short answers of head 0xF3 about the hero and the HUD: stat and vital
// updates, an appearance change of any character, a changed item of the
// hero, values that the HUD, the name window, the event windows and the item
// tooltip show, the server time, the mix success rates, item signatures, the
// room switch, and whole answers handed to a window or data provider. Also
// the routing rows of every hero-state answer (vitals, health bars, these,
// the skill list and the option data).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kHeroStateHead = 0xF3;

struct NamedValue {
  std::string name;
  uint32_t value = 0;
};

// The values these answers keep, read by the HUD, the name window, the
// screen notices, the event windows and the item tooltip.
struct HeroStateValues {
  uint32_t heroValueA = 0;  // 0x20
  uint8_t countdownKind = 0;  // 0x22
  uint16_t countdownSeconds = 0;
  std::string soccerNames[2];  // 0x23
  uint8_t soccerScores[2] = {};
  bool soccerShown = false;
  int scoreBoardState = 0;  // 0x24
  std::string scoreBoardNames[2];
  uint16_t scoreBoardScores[2] = {};
  uint32_t potionCooldownTime = 0;  // 0xA6
  uint32_t potionCooldownValues[2] = {};
  int potionCooldownItem = 0;
  int32_t counter = 0;  // 0xC6
  uint32_t counterTime = 0;
  // 0xD9: the server's experience rate in percent (negative, as before the
  // first answer, shows as 100), a second value and a flag.
  int32_t experienceRate = -1;
  uint32_t hudValue = 0;
  bool hudFlag = false;
  std::string messageTexts[2];  // 0xDE, at most 63 characters
  int64_t serverTimeOffset = 0;  // 0xDF, seconds
  // 0xE3: the target information panel.
  int targetKey = 0;
  uint32_t targetValues[3] = {};
  uint32_t targetTime = 0;
  uint16_t targetShort = 0;
  std::vector<NamedValue> targetEntries;
  std::string targetName;
  int32_t tooltipTable[2][6] = {};  // 0xE4
  // 0xE5: the status board.
  uint8_t statusBytes[3] = {};
  std::vector<NamedValue> statusEntries;
  uint32_t statusTime = 0;
  uint8_t flagByte = 0;  // 0xEB
  uint32_t flagTime = 0;
};
extern HeroStateValues g_HeroState;
// Forgets the target panel and its damage board (0xE3): they were the world
// of the hero who left it, and the next hero sees only what his server sends.
void ClearTargetPanel();

// The item signatures of 0xF3/0xB5 fill the table of answers/ItemEffectAnswers.

// Mix success rates by entry number 1..255: the number and four values.
inline constexpr int kMixRateEntries = 256;
extern uint32_t g_MixRates[kMixRateEntries][5];

// Every hero-state routing row: heads 0x16, 0x26, 0x27, 0x9C and the
// sub-codes of 0xF3 that the vitals, health-bar, state, skill-list and
// option answers handle.
std::span<const AnswerRoute> HeroStateAnswerRoutes();

}  // namespace qx::network
