// The game server's side of the login flow for the loopback peer: the join
// result, login result, character list and join-map answers built on their
// own, the login request read back as the server reads it (deciphered by
// the peer, request filter and data-file coder removed with the test
// deployment's values), and the script that plays a whole login.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// 0xF1/0x00: result, hero key (high byte first), the server's five version bytes.
Bytes MakeJoinResult(uint8_t result, uint16_t heroKey, const std::array<uint8_t, 5>& version);
// 0xF1/0x01; with limits, bytes 5 and 6 (connections in use, limit) follow.
Bytes MakeLoginResult(uint8_t result);
Bytes MakeLoginResult(uint8_t result, uint8_t inUse, uint8_t limit);

struct ListedCharacter {
  uint8_t slot = 0;
  std::string name;  // at most 10 bytes
  uint16_t level = 1;
  uint8_t statusFlags = 0;
  uint8_t packedClass = 0;
  uint8_t guildStatus = 255;
  uint32_t resetCount = 0;
  uint32_t masterResetCount = 0;
  // The 13 appearance words the character scene dresses the character in
  // (item type in bits 19..31, as ViewportFrameWriter's AppearanceWord);
  // without them the record holds a fixed byte pattern.
  std::optional<std::array<uint32_t, 13>> appearance;
};
// 0xF3/0x00 (C2): unlock value at 5, count at 7, vault flag at 8, 80-byte records from 9.
Bytes MakeCharacterList(const std::vector<ListedCharacter>& characters, uint8_t unlock = 0, uint8_t vaultFlag = 0,
                        int declaredCount = -1);

struct JoinMapFields {
  uint8_t gridX = 0;
  uint8_t gridY = 0;
  uint8_t world = 0;
  uint8_t direction = 1;
  uint64_t experience = 0;
  uint32_t life = 0;
  uint32_t maxLife = 0;
  uint32_t moneyLow = 0;
  uint32_t moneyHigh = 0;
  uint32_t heroCounter = 0;
  // The level-up points and the five statistics (strength, agility,
  // vitality, energy, command); mana, shield and AG with their maxima.
  uint32_t points = 0;
  std::array<uint32_t, 5> stats{};
  uint32_t mana = 0, maxMana = 0, shield = 0, maxShield = 0, ag = 0, maxAg = 0;
  // Byte 96: the hero's PK level (3 a commoner, as the client sets a
  // character up; 4 to 6 an outlaw).
  uint8_t pkLevel = 0;
  // Byte 97: the hero's status flags, also its control code (0x20 and 0x08 a game master).
  uint8_t statusFlags = 0;
};
// 0xF3/0x03 (C1, 128 bytes); fields not given are zero.
Bytes MakeJoinMapAnswer(const JoinMapFields& fields);

// A filtered request body ([head, data...] as the peer deciphered it, data
// from frame position 3) with the request filter of the test deployment removed.
Bytes UnfilterRequestBody(const Bytes& body);
// The same for a body whose data starts at frame position firstDataPosition
// (3 in a C1 frame, 4 in a C2 frame).
Bytes UnfilterRequestBody(const Bytes& body, int firstDataPosition);
// A plain body as the client sends it: a C1 frame with the request filter applied.
Bytes MakeFilteredRequestFrame(const Bytes& plainBody);
// The same as a C2 frame (bodies of more than 252 bytes).
Bytes MakeFilteredLongRequestFrame(const Bytes& plainBody);

// The login request as the game server reads it.
struct LoginRequestFields {
  bool valid = false;  // 96-byte frame of head 0xF1
  uint8_t subCode = 0;
  std::string account;
  std::string password;
  std::string machineId;
  Bytes codedAccount;  // the 10 bytes as sent, before the coder is removed
  uint32_t tick = 0;
  std::array<uint8_t, 5> version{};
  std::array<uint8_t, 16> serial{};
  uint8_t languageId = 0;
};
LoginRequestFields ReadLoginRequest(const PeerFrame& frame);
// The login request of an account as the peer holds it once deciphered
// (filtered body, coded fields): for tests of the server's side.
PeerFrame MakeDecipheredLoginRequest(const std::string& account, const std::string& password);

// Accept; join result out (accepted, with the version given); login request
// in, login result 1 out; keep-alive in; character-list request in, the
// list out; join-map request in, the join-map answer and the enciphered
// inventory list out, the hero's entry frames and the world-entry feature
// frames (notice box, warp chain, JSON settings, quest list); then wait
// until the client closes the link.
void ScriptGameServerLogin(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                           const std::vector<ListedCharacter>& characters, const JoinMapFields& world,
                           const std::vector<Bytes>& afterJoin = {});

// The world in view of a hero that has joined: a join result (the hero's
// key), then each frame plain or (enciphered[i]) enciphered, then waits for
// the client to close.
void ScriptWorldPopulation(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                           const std::vector<Bytes>& frames, const std::vector<bool>& enciphered);
// The loopback script of a character scene that changes its roster: accept,
// the join result out, then for each answer one more client frame in and
// the answer out; then waits until the client closes the link.
void ScriptCharacterChanges(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                            const std::vector<Bytes>& answers);

// One monster two cells beside the hero's cell of the join map, as the
// demo server shows it after the join map.
Bytes MakeMonsterNearHero(const JoinMapFields& world, uint16_t key = 1000, uint16_t type = 2);

// The echo of the HUD's latency probe: 0xF3/0xDD with the probe's counter.
Bytes MakeLatencyProbeEcho(uint8_t counter);
// The probe's counter when the filtered request body is a latency probe
// (0xF3, its sub-code, the counter); -1 otherwise.
int ReadLatencyProbe(const Bytes& unfilteredBody);
// Accept, the join result out, then after the client's frame i the echo of
// counter echoes[i] (the counter the server read, or a stale one); then
// waits for the close.
void ScriptLatencyProbeEchoes(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                              const std::vector<uint8_t>& echoes);

// Accept, the join result out, then after the client's frame i the frames
// of answers[i] (the script windows' data answers, say); then waits for the
// close.
void ScriptAnswersAfterFrames(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                              const std::vector<std::vector<Bytes>>& answers);

}  // namespace qx::test
