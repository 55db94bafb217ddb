/*
 * Turns character creation and deletion bodies into typed requests and applies them to a roster
 * that the caller owns. AnswerRosterChange tries the body as a creation, then as a deletion; the
 * readers compare the two leading bytes, so a body can match only one of them. A matched request
 * ends in one result frame, and a refusal leaves the roster as it was. The body builders write the
 * same offsets the readers take apart, so both sides must change together.
 */
#include "tools/demo/DemoServerCharacters.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

using test::MakeC1Frame;

namespace {

constexpr uint8_t kRosterCharacterHead = 0xF3;
constexpr uint8_t kRosterCreateSub = 0x01;
constexpr uint8_t kRosterDeleteSub = 0x02;
constexpr size_t kRosterNameBytes = 10;
constexpr size_t kRosterCodeBytes = 20;

// Cuts the field at its first zero byte. A field filled to its full width has none, so find gives
// npos and substr keeps the whole width. No bounds are tested here: callers check the body's size
// first.
std::string RosterField(const Bytes& body, size_t at, size_t width) {
  std::string text(body.begin() + static_cast<std::ptrdiff_t>(at),
                   body.begin() + static_cast<std::ptrdiff_t>(at + width));
  return text.substr(0, text.find('\0'));
}

// Compares ASCII ranges directly, so the locale has no say: "Abc1" passes, "Abc" is too short and
// "Ab_1" fails on the underscore.
bool RosterNameFits(const std::string& name) {
  if (name.size() < 4 || name.size() > kRosterNameBytes) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  });
}

}  // namespace

Bytes MakeCreateCharacterResult(uint8_t result, const std::string& name, uint8_t slot, uint16_t level,
                                uint8_t packedClass) {
  // Offsets here start at the sub-code, which is frame byte 3, so data[1] is frame byte 4. The
  // last byte, data[16], stays zero.
  Bytes data(17, 0);
  data[0] = kRosterCreateSub;
  data[1] = result;
  std::copy_n(name.begin(), std::min(name.size(), kRosterNameBytes), data.begin() + 2);
  data[12] = slot;
  // The level goes low byte first: 300 (0x012C) becomes 0x2C, 0x01.
  data[13] = static_cast<uint8_t>(level & 0xFF);
  data[14] = static_cast<uint8_t>(level >> 8);
  data[15] = packedClass;
  return MakeC1Frame(kRosterCharacterHead, data);
}

Bytes MakeDeleteCharacterResult(uint8_t result) { return MakeC1Frame(kRosterCharacterHead, {kRosterDeleteSub, result}); }

Bytes MakeClassUnlockAnswer(uint8_t classBits) { return MakeC1Frame(0xDE, {0x00, classBits}); }

Bytes CreateCharacterBody(const std::string& name, uint8_t classByte) {
  Bytes body{kRosterCharacterHead, kRosterCreateSub};
  Bytes field(kRosterNameBytes, 0);
  std::copy_n(name.begin(), std::min(name.size(), kRosterNameBytes), field.begin());
  body.insert(body.end(), field.begin(), field.end());
  body.push_back(classByte);
  return body;
}

// Gives 32 bytes: the name starts at 2 and the code at 12, each cut to its width or padded with
// zeros.
Bytes DeleteCharacterBody(const std::string& name, const std::string& code) {
  Bytes body{kRosterCharacterHead, kRosterDeleteSub};
  Bytes fields(kRosterNameBytes + kRosterCodeBytes, 0);
  std::copy_n(name.begin(), std::min(name.size(), kRosterNameBytes), fields.begin());
  std::copy_n(code.begin(), std::min(code.size(), kRosterCodeBytes), fields.begin() + kRosterNameBytes);
  body.insert(body.end(), fields.begin(), fields.end());
  return body;
}

CreateCharacterRequest ReadCreateCharacterRequest(const Bytes& body) {
  CreateCharacterRequest request;
  // The size test comes first so that the indexing after it stays in range. A longer body is
  // accepted and its extra bytes are ignored.
  if (body.size() < 3 + kRosterNameBytes || body[0] != kRosterCharacterHead || body[1] != kRosterCreateSub)
    return request;
  request.valid = true;
  request.name = RosterField(body, 2, kRosterNameBytes);
  request.classByte = body[2 + kRosterNameBytes];
  return request;
}

DeleteCharacterRequest ReadDeleteCharacterRequest(const Bytes& body) {
  DeleteCharacterRequest request;
  if (body.size() < 2 + kRosterNameBytes + kRosterCodeBytes || body[0] != kRosterCharacterHead ||
      body[1] != kRosterDeleteSub)
    return request;
  request.valid = true;
  request.name = RosterField(body, 2, kRosterNameBytes);
  request.code = RosterField(body, 2 + kRosterNameBytes, kRosterCodeBytes);
  return request;
}

std::string RosterNames(const std::vector<ListedCharacter>& roster) {
  // Sorts pointers, so the caller's roster keeps its own order; characters with equal slots stay
  // in roster order.
  std::vector<const ListedCharacter*> bySlot;
  for (const ListedCharacter& c : roster) bySlot.push_back(&c);
  std::stable_sort(bySlot.begin(), bySlot.end(),
                   [](const ListedCharacter* a, const ListedCharacter* b) { return a->slot < b->slot; });
  std::string names;
  for (const ListedCharacter* c : bySlot) names += (names.empty() ? "" : ", ") + c->name;
  return names;
}

std::vector<Bytes> AnswerRosterChange(std::vector<ListedCharacter>& roster, const Bytes& body,
                                      const std::function<void(const std::string&)>& log) {
  // Matches the exact case. The iterator does not survive a push_back, so look up again after the
  // roster grows.
  const auto named = [&](const std::string& name) {
    return std::find_if(roster.begin(), roster.end(), [&](const ListedCharacter& c) { return c.name == name; });
  };
  if (const CreateCharacterRequest create = ReadCreateCharacterRequest(body); create.valid) {
    if (!RosterNameFits(create.name) || named(create.name) != roster.end()) {
      log("creation refused: the name is taken or not allowed");
      return {MakeCreateCharacterResult(0)};
    }
    // Takes the lowest slot nobody holds: with 0, 1 and 3 taken the new character gets 2, and with
    // 0 to 4 taken the count stops at 5, which means full.
    uint8_t slot = 0;
    while (slot < kDemoRosterSlots &&
           std::any_of(roster.begin(), roster.end(), [&](const ListedCharacter& c) { return c.slot == slot; }))
      ++slot;
    if (slot >= kDemoRosterSlots) {
      log("creation refused: no free slot");
      return {MakeCreateCharacterResult(2)};
    }
    ListedCharacter character;
    character.slot = slot;
    character.name = create.name;
    character.level = 1;
    character.packedClass = create.classByte;
    roster.push_back(character);
    log("character " + create.name + " created in slot " + std::to_string(slot) + ", class " +
        std::to_string(create.classByte >> 4 & 0x0F));
    log("roster now: " + RosterNames(roster));
    return {MakeCreateCharacterResult(1, create.name, slot, 1, create.classByte)};
  }
  if (const DeleteCharacterRequest remove = ReadDeleteCharacterRequest(body); remove.valid) {
    // The name is looked up before the code is compared, so an unknown name answers 2 whatever
    // code came with it.
    const auto it = named(remove.name);
    if (it == roster.end()) {
      log("deletion refused: no such character");
      return {MakeDeleteCharacterResult(2)};
    }
    if (remove.code != kDemoDeletionCode) {
      log("deletion refused for " + remove.name + ": wrong code");
      return {MakeDeleteCharacterResult(kDemoWrongDeletionCodeResult)};
    }
    // The other characters keep their slots, so the gap left here is open to the next creation.
    roster.erase(it);
    log("character " + remove.name + " deleted");
    log("roster now: " + RosterNames(roster));
    return {MakeDeleteCharacterResult(1)};
  }
  return {};
}

}  // namespace qx::demo
