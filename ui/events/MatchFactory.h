// The current event match and the retired one: a world change replaces the
// current match by the world's (none outside the event worlds), and the
// replaced one lives on as the retired match until a later current match is
// retired, so a result arriving after the move still finds it.
#pragma once

#include "ui/events/SBaseMatch.h"

namespace qx::world {
class CMapManager;
}

namespace qx::ui::events {

// Null while none.
CSBaseMatch* CurrentMatch();
CSBaseMatch* RetiredMatch();
// The current match, else the retired one (the result frames and boxes).
CSBaseMatch* CurrentOrRetiredMatch();
// The kind the factory creates for the world, tested in the factory's order
// against the map manager; kNone for a world without an event.
MatchKind MatchKindForWorld(const world::CMapManager& maps, int world);
// Retires the current match and creates the world's.
void CreateMatchForWorld(const world::CMapManager& maps, int world);
// With a current match: the retired one is destroyed and the current one
// takes its place. Without one nothing happens.
void RetireCurrentMatch();
// The current match becomes an ice battle (the one there, else a new one
// after the current is retired) and takes the server's flag and seconds.
void StartBattleIce3Match(int active, int seconds);
// A current ice battle becomes the retired match; any other stays.
void EndBattleIce3Match();
// Both gone (log-out of the client, tests).
void ClearMatches();

}  // namespace qx::ui::events
