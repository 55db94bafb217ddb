// The gens (faction) answers of head 0xF8: the join, leave and reward
// results (only while the NPC dialogue is open, each picking its next page),
// the gens of the characters in view with their marker in a gens battle
// zone, and the hero's own standing for the ranking window.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::world {
struct CHARACTER;
}

namespace qx::network {

inline constexpr uint8_t kGensAnswerHead = 0xF8;
inline constexpr int kGensViewportRecordSize = 16;

// What the ranking window (74) shows of the hero.
struct GensRankingValues {
  int32_t contribution = 0;   // never below 0
  std::string ranking = "-";  // the ranking number, "-" when 0 or below
  int32_t nextValue = -1;     // -1 (hidden) when negative
};
GensRankingValues& GetGensRankingValues();

class IFactionAnswerServices {
 public:
  virtual ~IFactionAnswerServices() = default;
  // Whether the NPC dialogue window (73) is open.
  virtual bool NpcDialogueOpen() { return false; }
  virtual void ShowNpcDialoguePage(int /*page*/) {}
  // Whether the current world is a gens battle zone.
  virtual bool InGensBattleZone() { return false; }
  virtual void CreateGensMarker(world::CHARACTER& /*character*/, int /*effect*/) {}
};
IFactionAnswerServices& FactionAnswerServices();
void SetFactionAnswerServices(IFactionAnswerServices* services);
bool FactionAnswerServicesRegistered();

std::span<const AnswerRoute> FactionAnswerRoutes();

}  // namespace qx::network
