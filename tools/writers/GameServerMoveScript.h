// The game server's side of walking and fighting for the loopback peer and
// the demo server: the answer to the hero's move request (the hero walks to
// the cell its steps lead to), and a script in which a joined hero sends
// its move and combat requests and receives move, action and skill answers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The move answer for a move request as the peer deciphered it (filtered
// body); empty when the frame is no move request.
Bytes AnswerHeroMoveRequest(const PeerFrame& request, uint16_t heroKey);

// The hero's move request as the client sends it (plain C1, the request
// filter of the test deployment applied): start cell, final direction code
// and step codes.
Bytes MakeFilteredMoveRequest(uint8_t x, uint8_t y, uint8_t finalDirection, const std::vector<uint8_t>& steps);
// The hero's attack on a key (action 120, direction 0..7), as the client sends it.
Bytes MakeFilteredAttackRequest(uint16_t key, uint8_t direction);

// One answer of the script: sent plain, or enciphered as C3.
struct ScriptedAnswer {
  Bytes frame;
  bool enciphered = false;
};

// Accept; the join result (the hero's key) and the frames before; then, per
// round, wait until the client has sent that many frames in all and send
// the round's answers; then wait for the client to close.
struct CombatRound {
  size_t framesFromClient = 0;
  std::vector<ScriptedAnswer> answers;
};
void ScriptGameServerCombat(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                            const std::vector<CombatRound>& rounds);

}  // namespace qx::test
