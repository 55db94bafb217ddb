/*
 * Plays the server side of movement and combat against a client: one function turns a single move
 * request into its answer, the other runs a whole connection from join result to close.
 */
#include "tests/support/GameServerMoveScript.h"

#include "tests/support/GameServerScript.h"
#include "tests/support/MoveCombatFrameWriter.h"

namespace qx::test {

Bytes AnswerHeroMoveRequest(const PeerFrame& request, uint16_t heroKey) {
  // Checked before unfiltering, so the first byte is compared as it arrived.
  if (request.body.empty() || request.body[0] != 0xD4) return {};
  const MoveRequestFields move = ReadMoveRequest(UnfilterRequestBody(request.body));
  if (!move.valid) return {};
  // Request code c faces (c - 1) x 45 degrees, answer direction d (d - 1) x 45: code 0 is direction 8.
  const uint8_t direction = move.finalDirection == 0 ? 8 : move.finalDirection;
  return MakeMoveAnswer(heroKey, move.endX, move.endY, direction);
}

void ScriptGameServerCombat(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                            const std::vector<CombatRound>& rounds) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  for (const CombatRound& round : rounds) {
    // A round of 0 frames sends its answers without waiting for the client.
    if (round.framesFromClient > 0) peer.ReceiveFrames(round.framesFromClient);
    for (const ScriptedAnswer& answer : round.answers) {
      if (answer.enciphered) peer.SendEnciphered(answer.frame);
      else peer.SendBytes(answer.frame);
    }
  }
  peer.WaitForClientClose();
}

}  // namespace qx::test
