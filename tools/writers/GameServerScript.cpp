/*
 * Builds the frames a game server sends around login and world entry, reads the client's login and
 * probe requests, and plays whole sessions on a loopback peer. Each script accepts the connection,
 * sends the join result first and ends by waiting for the client to close. In between, waits count
 * the client's frames from the start of the session, so the numbers grow from step to step. The
 * request filter and the text mask are separate layers: reading removes the filter first and then
 * the mask, and building a login request applies them the other way round.
 */
#include "tools/writers/GameServerScript.h"

#include <algorithm>

#include "net/requests/RequestSubCodes.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"

namespace qx::test {

namespace {

// Writes the low byte first: 0x12345678 becomes 78 56 34 12. The frame must already reach at + 4
// bytes.
void PutLE32(Bytes& frame, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) frame[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Text longer than the field is cut; shorter text leaves the zeros already in the frame as
// padding.
void PutScriptText(Bytes& frame, size_t at, const std::string& text, size_t width) {
  std::copy_n(text.begin(), std::min(text.size(), width), frame.begin() + static_cast<std::ptrdiff_t>(at));
}

// Removes the data-file coder (byte i XOR mask byte i mod 3) from a field.
std::string Uncode(const Bytes& body, size_t at, size_t width) {
  const std::array<uint8_t, 3>& mask = TestXorMask3();
  std::string text;
  for (size_t i = 0; i < width; ++i) text += static_cast<char>(body[at + i] ^ mask[i % 3]);
  // The text ends at the first zero; without one, find gives npos and the full width is kept.
  return text.substr(0, text.find('\0'));
}

}  // namespace

Bytes MakeJoinResult(uint8_t result, uint16_t heroKey, const std::array<uint8_t, 5>& version) {
  Bytes data{0x00, result, static_cast<uint8_t>(heroKey >> 8), static_cast<uint8_t>(heroKey & 0xFF)};
  for (const uint8_t byte : version) data.push_back(byte);
  return MakeC1Frame(0xF1, data);
}

Bytes MakeLoginResult(uint8_t result) { return MakeC1Frame(0xF1, {0x01, result}); }

Bytes MakeLoginResult(uint8_t result, uint8_t inUse, uint8_t limit) {
  return MakeC1Frame(0xF1, {0x01, result, inUse, limit});
}

// A negative declaredCount means the real number of characters. Another value changes only the
// count byte, so a list can announce more or fewer records than it carries.
Bytes MakeCharacterList(const std::vector<ListedCharacter>& characters, uint8_t unlock, uint8_t vaultFlag,
                        int declaredCount) {
  const int count = declaredCount < 0 ? static_cast<int>(characters.size()) : declaredCount;
  // C2 header (4), sub-code, unlock, a byte not read, count, vault flag.
  Bytes frame(9 + 80 * characters.size(), 0);
  frame[0] = 0xC2;
  // The size goes high byte first, unlike the fields in the records: five characters make 9 + 400
  // = 409 bytes, sent as 0x01, 0x99.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size() & 0xFF);
  frame[3] = 0xF3;
  frame[4] = 0x00;
  frame[5] = unlock;
  frame[7] = static_cast<uint8_t>(count);
  frame[8] = vaultFlag;
  for (size_t i = 0; i < characters.size(); ++i) {
    const ListedCharacter& character = characters[i];
    const size_t at = 9 + 80 * i;
    frame[at] = character.slot;
    // The name fills record offsets 1 to 10 and offset 11 stays 0, so even a ten-letter name is
    // followed by a zero.
    PutScriptText(frame, at + 1, character.name, 10);
    // Level 400 is 0x190 and goes out as 0x90, 0x01.
    frame[at + 12] = static_cast<uint8_t>(character.level & 0xFF);
    frame[at + 13] = static_cast<uint8_t>(character.level >> 8);
    frame[at + 14] = character.statusFlags;
    frame[at + 15] = character.packedClass;
    if (character.appearance) {
      // The appearance has offsets 16 to 67 to itself, room for 13 words; more would run into the
      // guild status at 68.
      for (size_t k = 0; k < character.appearance->size(); ++k) PutLE32(frame, at + 16 + 4 * k, (*character.appearance)[k]);
    } else {
      // Without an appearance the 52 bytes get a rising pattern from 0xA0 to 0xD3, so a misplaced
      // read shows up in the values.
      for (size_t k = 0; k < 52; ++k) frame[at + 16 + k] = static_cast<uint8_t>(0xA0 + k);
    }
    frame[at + 68] = character.guildStatus;
    PutLE32(frame, at + 72, character.resetCount);
    PutLE32(frame, at + 76, character.masterResetCount);
  }
  return frame;
}

Bytes MakeJoinMapAnswer(const JoinMapFields& fields) {
  // Offsets not written below, such as 16 to 31 and 98 to 119, stay 0.
  Bytes frame(128, 0);
  frame[0] = 0xC1;
  frame[1] = 128;
  frame[2] = 0xF3;
  frame[3] = 0x03;
  frame[4] = fields.gridX;
  frame[5] = fields.gridY;
  frame[6] = fields.world;
  frame[7] = fields.direction;
  // Experience is the one number here sent high byte first: i = 0 shifts by 56 and takes the top
  // byte. The fields after it go through PutLE32, low byte first.
  for (int i = 0; i < 8; ++i) frame[8 + static_cast<size_t>(i)] = static_cast<uint8_t>(fields.experience >> (56 - 8 * i));
  PutLE32(frame, 32, fields.points);
  for (size_t i = 0; i < fields.stats.size(); ++i) PutLE32(frame, 36 + 4 * i, fields.stats[i]);
  PutLE32(frame, 56, fields.life);
  PutLE32(frame, 60, fields.maxLife);
  PutLE32(frame, 64, fields.mana);
  PutLE32(frame, 68, fields.maxMana);
  PutLE32(frame, 72, fields.shield);
  PutLE32(frame, 76, fields.maxShield);
  PutLE32(frame, 80, fields.ag);
  PutLE32(frame, 84, fields.maxAg);
  PutLE32(frame, 88, fields.moneyLow);
  PutLE32(frame, 92, fields.moneyHigh);
  frame[96] = fields.pkLevel;
  frame[97] = fields.statusFlags;
  PutLE32(frame, 120, fields.heroCounter);
  return frame;
}

// Position 3 is where data starts in a frame with a one-byte size; frames with a two-byte size
// need 4.
Bytes UnfilterRequestBody(const Bytes& body) { return UnfilterRequestBody(body, 3); }

Bytes UnfilterRequestBody(const Bytes& body, int firstDataPosition) {
  const std::array<uint8_t, 32>& table = TestRequestFilter();
  Bytes plain = body;
  // Body byte k sits at frame position k + firstDataPosition - 1; each
  // filtered byte is chained to the byte before it as that one went out.
  for (size_t k = 1; k < body.size(); ++k) {
    // The chain uses body[k - 1], the byte as received, and not the plain one. With data from
    // position 3, k = 1 takes table entry 3; with 4 it takes entry 4. Body byte 0, the head code,
    // is not filtered.
    plain[k] = static_cast<uint8_t>(body[k] ^ table[(k + static_cast<size_t>(firstDataPosition) - 1) % 32] ^ body[k - 1]);
  }
  return plain;
}

namespace {

// The inverse of UnfilterRequestBody. Bytes must be handled in rising order, because each needs
// the filtered form of the one before.
Bytes FilterRequestBody(const Bytes& plainBody, int firstDataPosition) {
  const std::array<uint8_t, 32>& table = TestRequestFilter();
  Bytes filtered = plainBody;
  for (size_t k = 1; k < plainBody.size(); ++k)
    filtered[k] = static_cast<uint8_t>(plainBody[k] ^ table[(k + static_cast<size_t>(firstDataPosition) - 1) % 32] ^
                                       filtered[k - 1]);
  return filtered;
}

}  // namespace

// plainBody must hold at least the head code, which stays as it is and goes to the frame builder
// apart from the data.
Bytes MakeFilteredRequestFrame(const Bytes& plainBody) {
  const Bytes filtered = FilterRequestBody(plainBody, 3);
  return MakeC1Frame(filtered[0], Bytes(filtered.begin() + 1, filtered.end()));
}

Bytes MakeFilteredLongRequestFrame(const Bytes& plainBody) {
  const Bytes filtered = FilterRequestBody(plainBody, 4);
  return MakeC2Frame(filtered[0], Bytes(filtered.begin() + 1, filtered.end()));
}

LoginRequestFields ReadLoginRequest(const PeerFrame& frame) {
  LoginRequestFields fields;
  // The body is [head, data...]: frame offset n is body index n - 2.
  if (!frame.deciphered || frame.body.size() != 94 || frame.body[0] != 0xF1) return fields;
  const Bytes body = UnfilterRequestBody(frame.body);
  // valid speaks for the size and head code only; the sub-code is passed on unchecked.
  fields.valid = true;
  fields.subCode = body[1];
  // Taken after the filter is removed but with the text mask still on, next to the readable
  // account below.
  fields.codedAccount.assign(body.begin() + 2, body.begin() + 12);
  fields.account = Uncode(body, 2, 10);
  fields.password = Uncode(body, 12, 20);
  fields.machineId = Uncode(body, 32, 36);
  // The tick is stored low byte first, so the loop starts at the top byte, 71, and goes down to
  // 68.
  for (int i = 3; i >= 0; --i) fields.tick = fields.tick << 8 | body[68 + static_cast<size_t>(i)];
  std::copy_n(body.begin() + 72, 5, fields.version.begin());
  std::copy_n(body.begin() + 77, 16, fields.serial.begin());
  fields.languageId = body[93];
  return fields;
}

PeerFrame MakeDecipheredLoginRequest(const std::string& account, const std::string& password) {
  // Only the head, sub-code and three texts are filled in; the tick, version, serial and language
  // from offset 68 on stay 0.
  Bytes plain(94, 0);
  plain[0] = 0xF1;
  plain[1] = 0x01;
  const std::array<uint8_t, 3>& mask = TestXorMask3();
  const auto code = [&](size_t at, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) {
      // The padding zeros are masked too, so that Uncode turns them back into zeros and finds the
      // end of the text. The mask starts anew with each field.
      const uint8_t byte = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
      plain[at + i] = static_cast<uint8_t>(byte ^ mask[i % 3]);
    }
  };
  code(2, account, 10);
  code(12, password, 20);
  code(32, "demo-machine", 36);
  // The request filter chains each byte to the one sent before it.
  const std::array<uint8_t, 32>& table = TestRequestFilter();
  PeerFrame frame;
  frame.enciphered = true;
  frame.deciphered = true;
  frame.body = plain;
  for (size_t k = 1; k < plain.size(); ++k) {
    frame.body[k] = static_cast<uint8_t>(plain[k] ^ table[(k + 2) % 32] ^ frame.body[k - 1]);
  }
  return frame;
}

void ScriptGameServerLogin(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                           const std::vector<ListedCharacter>& characters, const JoinMapFields& world,
                           const std::vector<Bytes>& afterJoin) {
  // The totals 1, 3 and 4 mean the character list waits for two more frames after the login, and
  // the join map for one more after that.
  peer.Accept()
      .SendBytes(MakeJoinResult(1, heroKey, version))
      .ReceiveFrames(1)
      .SendBytes(MakeLoginResult(0x01))
      .ReceiveFrames(3)
      .SendBytes(MakeCharacterList(characters), {7})
      .ReceiveFrames(4)
      .SendBytes(MakeJoinMapAnswer(world));
  // The inventory and the other entry frames follow the join map without waiting for the client;
  // afterJoin comes last.
  SendInventoryAfterJoin(peer);
  for (const Bytes& frame : MakeHeroEntryFrames()) peer.SendBytes(frame);
  for (const Bytes& frame : MakeWorldEntryFeatureFrames()) peer.SendBytes(frame);
  for (const Bytes& frame : afterJoin) peer.SendBytes(frame);
  peer.WaitForClientClose();
}

void ScriptWorldPopulation(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                           const std::vector<Bytes>& frames, const std::vector<bool>& enciphered) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  // enciphered may be shorter than frames; the frames beyond its end go out plain.
  for (size_t i = 0; i < frames.size(); ++i) {
    // A C2 frame stays a two-byte-size frame when enciphered (C4).
    if (i < enciphered.size() && enciphered[i]) peer.SendEnciphered(frames[i], {}, frames[i][0] == 0xC2);
    else peer.SendBytes(frames[i]);
  }
  peer.WaitForClientClose();
}

void ScriptCharacterChanges(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                            const std::vector<Bytes>& answers) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  // Answer i waits for i + 1 frames in all, so each answer needs one more request than the last.
  for (size_t i = 0; i < answers.size(); ++i) peer.ReceiveFrames(i + 1).SendBytes(answers[i]);
  peer.WaitForClientClose();
}

Bytes MakeMonsterNearHero(const JoinMapFields& world, uint16_t key, uint16_t type) {
  ViewportMonster monster;
  monster.key = key;
  monster.isNew = true;
  monster.type = type;
  // Two cells along x from the hero; gridX must be at most 253 or the byte wraps. The target
  // equals the position, so the monster stands still.
  monster.x = static_cast<uint8_t>(world.gridX + 2);
  monster.y = world.gridY;
  monster.tx = monster.x;
  monster.ty = monster.y;
  monster.direction = 7;  // facing the hero
  return MakeMonsterViewport({monster});
}

Bytes MakeLatencyProbeEcho(uint8_t counter) { return MakeC1Frame(0xF3, {0xDD, counter}); }

int ReadLatencyProbe(const Bytes& body) {
  // Needs the body with the filter removed. The result -1 lies outside the byte range, so a
  // counter of 0 still counts as a probe.
  if (body.size() < 3 || body[0] != 0xF3 || body[1] != network::kSubLatencyProbe) return -1;
  return body[2];
}

void ScriptLatencyProbeEchoes(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                              const std::vector<uint8_t>& echoes) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  for (size_t i = 0; i < echoes.size(); ++i) peer.ReceiveFrames(i + 1).SendBytes(MakeLatencyProbeEcho(echoes[i]));
  peer.WaitForClientClose();
}

void ScriptAnswersAfterFrames(LoopbackPeer& peer, uint16_t heroKey, const std::array<uint8_t, 5>& version,
                              const std::vector<std::vector<Bytes>>& answers) {
  peer.Accept().SendBytes(MakeJoinResult(1, heroKey, version));
  for (size_t i = 0; i < answers.size(); ++i) {
    Bytes joined;
    // One round's frames leave in a single send, so the client has to split them by their sizes.
    for (const Bytes& frame : answers[i]) joined.insert(joined.end(), frame.begin(), frame.end());
    // An empty round still waits, which keeps later rounds matched to their frame counts.
    peer.ReceiveFrames(i + 1);
    if (!joined.empty()) peer.SendBytes(joined);
  }
  peer.WaitForClientClose();
}

}  // namespace qx::test
