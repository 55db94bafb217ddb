/*
 * Answers walking requests and scripts a fight from the server's side. A request is unfiltered,
 * parsed and turned into a move answer at its end cell, while the two Make functions build
 * filtered requests for the opposite direction. The combat script joins the hero, then plays its
 * rounds in order.
 */
#include "tools/writers/GameServerMoveScript.h"

#include "tools/writers/GameServerScript.h"
#include "tools/writers/MoveCombatFrameWriter.h"

namespace qx::test {

Bytes AnswerHeroMoveRequest(const PeerFrame& request, uint16_t heroKey) {
  // A plain frame's body is its bytes from the head code on.
  Bytes body = request.body;
  if (body.empty() && !request.enciphered && request.wire.size() >= 3) body.assign(request.wire.begin() + 2, request.wire.end());
  if (body.empty() || body[0] != 0xD4) return {};
  const MoveRequestFields move = ReadMoveRequest(UnfilterRequestBody(body));
  if (!move.valid) return {};
  // Request code c faces (c - 1) x 45 degrees, answer direction d (d - 1) x 45: code 0 is direction 8.
  const uint8_t direction = move.finalDirection == 0 ? 8 : move.finalDirection;
  return MakeMoveAnswer(heroKey, move.endX, move.endY, direction);
}

Bytes MakeFilteredMoveRequest(uint8_t x, uint8_t y, uint8_t finalDirection, const std::vector<uint8_t>& steps) {
  const size_t n = steps.size() + 1;
  Bytes plain{0xD4, x, y, static_cast<uint8_t>(finalDirection << 4 | (n - 1))};
  // Steps are packed two to a byte, odd i in the high half: steps 1, 2, 3 give n = 4, six bytes in
  // all and the tail 0x12, 0x30. The count shares its byte with the direction, so at most 15 steps
  // fit.
  plain.resize(4 + n / 2, 0);
  for (size_t i = 1; i < n; ++i) {
    uint8_t& packed = plain[3 + (i + 1) / 2];
    packed = static_cast<uint8_t>(packed | (i % 2 == 1 ? steps[i - 1] << 4 : steps[i - 1]));
  }
  return MakeFilteredRequestFrame(plain);
}

Bytes MakeFilteredAttackRequest(uint16_t key, uint8_t direction) {
  return MakeFilteredRequestFrame({0x11, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 120, direction});
}

void ScriptGameServerCombat(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                            const std::vector<CombatRound>& rounds) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  for (const CombatRound& round : rounds) {
    // A count of 0 sends the round at once, without waiting for the client.
    if (round.framesFromClient > 0) peer.ReceiveFrames(round.framesFromClient);
    for (const ScriptedAnswer& answer : round.answers) {
      if (answer.enciphered) peer.SendEnciphered(answer.frame);
      else peer.SendBytes(answer.frame);
    }
  }
  peer.WaitForClientClose();
}

}  // namespace qx::test
