// The demo server's side of character creation and deletion: the two
// result answers built on their own, the two requests read back from their
// plain bodies, and the changes an account's roster takes from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

using test::Bytes;
using test::ListedCharacter;

// The code the demo accounts delete their characters with.
inline constexpr const char* kDemoDeletionCode = "1234567";
inline constexpr size_t kDemoRosterSlots = 5;
// The deletion result of a wrong code: the client's own answer to it says the
// code was wrong (result 0 is the refusal it also gives a guild member).
inline constexpr uint8_t kDemoWrongDeletionCodeResult = 3;

// The roster's names in slot order, ", " between them, as the demo logs the
// account's list ("character list sent: …", "roster now: …").
std::string RosterNames(const std::vector<ListedCharacter>& roster);
// 0xF3/0x01 (C1, 20 bytes): result, name (10), slot, level, packed class byte.
Bytes MakeCreateCharacterResult(uint8_t result, const std::string& name = {}, uint8_t slot = 0, uint16_t level = 1,
                                uint8_t packedClass = 0);
// 0xF3/0x02: the result at byte 4.
Bytes MakeDeleteCharacterResult(uint8_t result);
// Head 0xDE, sub-code 0: the classes the server lets the account create
// (0x04 class 3, 0x02 class 4, 0x01 class 5, 0x08 class 6).
Bytes MakeClassUnlockAnswer(uint8_t classBits);

// The plain bodies ([head, data...]) of the two requests
// (test::MakeFilteredRequestFrame sends them as the client does).
Bytes CreateCharacterBody(const std::string& name, uint8_t classByte);
Bytes DeleteCharacterBody(const std::string& name, const std::string& code);

struct CreateCharacterRequest {
  bool valid = false;  // a creation request of its full size
  std::string name;
  uint8_t classByte = 0;  // class × 16 + the byte after it
};
// From a plain request body ([head, data...], request filter removed).
CreateCharacterRequest ReadCreateCharacterRequest(const Bytes& body);

struct DeleteCharacterRequest {
  bool valid = false;
  std::string name;
  std::string code;
};
DeleteCharacterRequest ReadDeleteCharacterRequest(const Bytes& body);

// A creation or deletion request of the body changes the roster and gives
// its answers (none for other bodies): a name of 4 to 10 letters and digits
// that no character of the roster has gets the first free slot at level 1;
// a deletion needs a character of that name and kDemoDeletionCode. The log
// never sees the code.
std::vector<Bytes> AnswerRosterChange(std::vector<ListedCharacter>& roster, const Bytes& body,
                                      const std::function<void(const std::string&)>& log);

}  // namespace qx::demo
