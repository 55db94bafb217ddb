/*
 * Keeps the event matches in two owning slots, one current and one retired, which the functions
 * here fill, move and clear. Creating a world's match and starting an ice battle both retire the
 * current match first, so it is moved rather than destroyed. The accessors hand out plain pointers
 * that stay owned by the slots, so callers must not keep them across a retirement or ClearMatches.
 */
#include "ui/events/MatchFactory.h"

#include <memory>
#include <new>

#include "ui/events/BattleIce3Match.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/DevilSquareMatch.h"
#include "world/maps/MapManager.h"

namespace qx::ui::events {

namespace {

constexpr int kDevilSquareAlsoWorld = 32;
constexpr int kFirstDoppelGangerWorld = 65;
constexpr int kLastDoppelGangerWorld = 68;

std::unique_ptr<CSBaseMatch>& CurrentSlot() {
  static std::unique_ptr<CSBaseMatch> match;
  return match;
}
std::unique_ptr<CSBaseMatch>& RetiredSlot() {
  static std::unique_ptr<CSBaseMatch> match;
  return match;
}

std::unique_ptr<CSBaseMatch> MakeMatch(MatchKind kind) {
  switch (kind) {
    case MatchKind::kBloodCastle: return std::unique_ptr<CSBaseMatch>(new (std::nothrow) CNewBloodCastleSystem());
    case MatchKind::kChaosCastle: return std::unique_ptr<CSBaseMatch>(new (std::nothrow) CNewChaosCastleSystem());
    case MatchKind::kDevilSquare: return std::unique_ptr<CSBaseMatch>(new (std::nothrow) CSDevilSquareMatch());
    case MatchKind::kDoppelGanger: return std::unique_ptr<CSBaseMatch>(new (std::nothrow) CDoppelGangerMatch());
    case MatchKind::kNone: return nullptr;
    // Kinds without a class of their own here, such as kCursedTemple, share the plain match. A
    // failed allocation leaves the slot null, just like a world without an event.
    default: return std::unique_ptr<CSBaseMatch>(new (std::nothrow) CPlainEventMatch(kind));
  }
}

}  // namespace

CSBaseMatch* CurrentMatch() { return CurrentSlot().get(); }
CSBaseMatch* RetiredMatch() { return RetiredSlot().get(); }
CSBaseMatch* CurrentOrRetiredMatch() { return CurrentMatch() != nullptr ? CurrentMatch() : RetiredMatch(); }

MatchKind MatchKindForWorld(const world::CMapManager& maps, int world) {
  if (maps.IsBloodCastleWorld(world)) return MatchKind::kBloodCastle;
  if (maps.IsChaosCastleWorld(world)) return MatchKind::kChaosCastle;
  if (maps.IsDevilSquareWorld(world) || world == kDevilSquareAlsoWorld) return MatchKind::kDevilSquare;
  if (maps.IsCursedTempleWorld(world)) return MatchKind::kCursedTemple;
  if (world >= kFirstDoppelGangerWorld && world <= kLastDoppelGangerWorld) return MatchKind::kDoppelGanger;
  return MatchKind::kNone;
}

void CreateMatchForWorld(const world::CMapManager& maps, int world) {
  RetireCurrentMatch();
  CurrentSlot() = MakeMatch(MatchKindForWorld(maps, world));
}

void RetireCurrentMatch() {
  // Without this check an empty current slot would overwrite the retired match, and a move between
  // two worlds without events would lose it.
  if (!CurrentSlot()) return;
  RetiredSlot() = std::move(CurrentSlot());
}

void StartBattleIce3Match(int active, int seconds) {
  if (CurrentMatch() == nullptr || CurrentMatch()->Kind() != MatchKind::kBattleIce3) {
    RetireCurrentMatch();
    CurrentSlot() = std::unique_ptr<CSBaseMatch>(new (std::nothrow) CBattleIce3Match());
  }
  // The cast gives null when the allocation above failed, and the state is then dropped.
  if (auto* ice = dynamic_cast<CBattleIce3Match*>(CurrentMatch())) ice->SetIceState(active, seconds);
}

void EndBattleIce3Match() {
  if (CurrentMatch() != nullptr && CurrentMatch()->Kind() == MatchKind::kBattleIce3) RetireCurrentMatch();
}

void ClearMatches() {
  CurrentSlot().reset();
  RetiredSlot().reset();
}

}  // namespace qx::ui::events
