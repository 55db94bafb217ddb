// What the friend and letter answers ask of the classic social windows (the
// friend list, the letter store, the friend menu and their windows). Until
// they land the null service does the least: nothing is kept or shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::network {

struct FriendEntry {
  std::string name;
  uint8_t state = 0;
};

struct LetterHeader {
  uint16_t id = 0;
  std::string sender;
  std::string date;
  std::string time;
  std::string subject;
  uint8_t readState = 0;
};

// One letter's text as answer 0xC7 gave it: a copy of the frame (the stored
// packet the read windows replay), with the text cut to 999 bytes and to the
// frame.
struct LetterText {
  uint16_t id = 0;
  std::vector<uint8_t> packet;
  std::string text;
  uint8_t pose = 0;
  uint8_t action = 0;
};

class IFriendLetterServices {
 public:
  virtual ~IFriendLetterServices() = default;
  // The friend window and its friend list exist.
  virtual bool FriendWindowExists() { return false; }
  // The whole list after 0xC0 (stores reset, sorted, tab rebuilt, system on).
  virtual void ReplaceFriendList(const std::vector<FriendEntry>& /*friends*/) {}
  virtual void AddFriend(const FriendEntry& /*entry*/) {}
  virtual void RemoveFriend(const std::string& /*name*/) {}
  // State 252 for every friend switches the friend system off.
  virtual void SetFriendState(const std::string& /*name*/, uint8_t /*state*/) {}
  virtual void SetAllFriendStates(uint8_t /*state*/) {}
  // The Yes/No window of another player's friend request, holding the name.
  virtual void AskFriendRequest(const std::string& /*name*/, const std::string& /*text*/) {}
  // A message window with one OK button.
  virtual void ShowMessageWindow(const std::string& /*text*/) {}
  // The letter-write window of the id closes (sent) or may send again (failed).
  virtual void FinishLetterWrite(uint32_t /*windowId*/, bool /*sent*/) {}
  // A header stored; a new letter is announced by the caller.
  virtual void StoreLetter(const LetterHeader& /*header*/, bool /*newLetter*/) {}
  virtual int LetterCount() { return 0; }
  // The HUD's new-letter toast of the sender and subject.
  virtual void PostLetterNotification(const std::string& /*sender*/, const std::string& /*subject*/) {}
  virtual void CacheLetterText(const LetterText& /*text*/) {}
  virtual void RemoveLetter(uint16_t /*id*/) {}
  // A system line in the room window of the id; false when it is gone.
  virtual bool AddRoomSystemLine(uint32_t /*windowId*/, const std::string& /*text*/) { return false; }
  // The first member of the room window of the id; empty when none or gone.
  virtual std::string FirstRoomMember(uint32_t /*windowId*/) { return {}; }
};

IFriendLetterServices& FriendLetterServices();
void SetFriendLetterServices(IFriendLetterServices* services);
bool FriendLetterServicesRegistered();

}  // namespace qx::network
