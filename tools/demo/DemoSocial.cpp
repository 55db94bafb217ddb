/*
 * Plays the social side of the demo (friends, letters, party, guild and chat rooms) from a small
 * state kept in memory. Greeting sends the opening state; after that Answer takes one request at a
 * time, changes the state and appends the replies. The game side and the chat side meet in the
 * ticket table, which both reach through a pointer and which must outlive them. RoomAddress enters
 * a ticket there and the room login takes it out again, so an address must be handed out before
 * its room can be joined, and it admits one login.
 */
#include "tools/demo/DemoSocial.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/GameFolderWriter.h"
#include "tools/demo/DemoWorld.h"
#include "tools/demo/DemoPartyFrames.h"
#include "tools/demo/DemoRequestFields.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

constexpr const char* kLetterDate = "2026-12-18";
constexpr const char* kLetterTime = "08:00:00";
constexpr const char* kLetterSubject = "Bem-vindo ao vale!";
constexpr const char* kLetterText = "Encontre-me perto da fogueira. Brisa";
constexpr int kRoomMessageMax = 100;
constexpr const char* kOfferDate = "2026-12-19";
constexpr const char* kOfferTime = "09:30:00";
constexpr const char* kOfferSubject = "[OFERTA] Espada curta";
constexpr const char* kOfferText =
    "Oferta recebida pelo Discord.\r\nTiago oferece três poções de cura pela sua espada curta.\r\nResponda por esta carta.";
constexpr uint8_t kOfferRequestSub = 0x74;
constexpr uint8_t kOfferAnswerSub = 0x75;
constexpr size_t kOfferAnswerSize = 23;

// XOR undoes itself, so the same call masks and unmasks. The mask starts afresh at from: with from
// 2, byte 2 takes mask byte 0 and byte 5 takes it again.
void MaskXor3(Bytes& bytes, size_t from) {
  const std::array<uint8_t, 3>& mask = test::TestXorMask3();
  for (size_t i = from; i < bytes.size(); ++i) bytes[i] ^= mask[(i - from) % 3];
}

// Cuts a name at ten bytes and leaves the rest of the field as it was, so the caller passes zeroed
// data with ten bytes of room behind at.
void PutName(Bytes& data, size_t at, const std::string& name) {
  for (size_t k = 0; k < 10 && k < name.size(); ++k) data[at + k] = static_cast<uint8_t>(name[k]);
}

// Frames are written from their byte 3 on: data index = frame offset - 3.
Bytes LetterTextFrame(uint16_t id) {
  const std::string text = id == kDemoOfferLetterId ? kOfferText : kLetterText;
  Bytes data(62 - 3, 0);
  data[1] = static_cast<uint8_t>(id), data[2] = static_cast<uint8_t>(id >> 8);
  // The length counts bytes, not letters: an accented letter in UTF-8 counts as two.
  data[3] = static_cast<uint8_t>(text.size()), data[4] = static_cast<uint8_t>(text.size() >> 8);
  // Brisa's look: every part slot of the appearance block empty (item 8191),
  // so her photo wears her class's own clothes; the class byte (40 of the
  // block) stays 0, the hero's class, whose clothes the sample folder holds.
  for (size_t word = 0; word < 13; ++word) {
    // The thirteen words start at data index 5, and their upper two bytes are set: 7 and 8 for the
    // first, 55 and 56 for the last.
    data[8 - 3 + word * 4 + 2] = 0xF8;
    data[8 - 3 + word * 4 + 3] = 0xFF;
  }
  data[60 - 3] = 0x80 | 5;  // zoom step 2, turned 30 degrees
  data.insert(data.end(), text.begin(), text.end());
  return test::MakeC1Frame(0xC7, data);
}

constexpr const char* kGuildNotice = "Bem-vindos à Aurora! Reunião hoje na fogueira.";
constexpr uint8_t kGuildMasterStatus = 128, kGuildMemberStatus = 0;
constexpr int32_t kGuildScore = 120;

// The hero's guild seen in view: one record of the guild number, the
// hero's status, type, relationship and key.
Bytes GuildViewportFrame() {
  Bytes data{1};
  Bytes record(12, 0);
  for (int i = 0; i < 4; ++i) record[static_cast<size_t>(i)] = static_cast<uint8_t>(kDemoGuildNumber >> (8 * i));
  record[4] = kGuildMasterStatus;
  record[7] = static_cast<uint8_t>(kHeroKey >> 8), record[8] = static_cast<uint8_t>(kHeroKey);
  data.insert(data.end(), record.begin(), record.end());
  return test::MakeC2Frame(0x65, data);
}

// The guild's name and mark: a sun on a dark field, drawn two cells to a byte.
Bytes GuildInfoFrame() {
  Bytes data(54, 0);
  for (int i = 0; i < 4; ++i) data[static_cast<size_t>(1 + i)] = static_cast<uint8_t>(kDemoGuildNumber >> (8 * i));
  // Copied without its end zero. The mark starts at 22, so the name must stay within eight bytes.
  std::memcpy(data.data() + 14, kDemoGuildName, std::strlen(kDemoGuildName));
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Doubled coordinates put the centre between the middle cells: columns 0 to 7 become -7 to 7
      // in steps of 2. Row 2, column 2 gives 9 + 9 = 18 and belongs to the sun; row 3, column 1
      // gives 25 + 1 = 26 and is field.
      const int dx = column * 2 - 7, dy = row * 2 - 7;
      const uint8_t colour = dx * dx + dy * dy <= 20 ? 6 : 1;
      // Even columns take the high half of the byte, odd ones the low half. Row 1, column 3 is
      // cell 11, the low half of byte 27; the 64 cells end at byte 53, the last of the data.
      const size_t at = 22 + static_cast<size_t>((row * 8 + column) / 2);
      data[at] = static_cast<uint8_t>(column % 2 == 0 ? data[at] | colour << 4 : data[at] | colour);
    }
  }
  return test::MakeC1Frame(0x66, data);
}

Bytes GuildNoticeFrame(const std::string& text = kGuildNotice) {
  Bytes data(13 - 3, 0);
  data[0] = 2;  // a guild notice
  data.insert(data.end(), text.begin(), text.end());
  data.push_back(0);
  return test::MakeC1Frame(0x0D, data);
}

}  // namespace

// Writes a fixed head of 20 bytes, then 13 bytes for each member in the order given, numbered from
// 0. The count is a single byte, so a list must not exceed 255 members.
Bytes MakeGuildMemberListFrame(const std::string& guildName, int32_t score,
                               const std::vector<std::pair<std::string, uint8_t>>& members) {
  Bytes data{1, static_cast<uint8_t>(members.size()), 0, 0};
  // Made unsigned before the shift, so a negative score gives its plain bit pattern, low byte
  // first.
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(score) >> (8 * i)));
  data.push_back(0);
  for (size_t k = 0; k < 8; ++k) data.push_back(k < guildName.size() ? static_cast<uint8_t>(guildName[k]) : 0);
  // The fields so far take 17 bytes; the padding brings the first record to frame offset 24,
  // behind the four header bytes.
  data.resize(24 - 4, 0);
  uint8_t number = 0;
  for (const auto& [name, status] : members) {
    Bytes record(13, 0);
    PutName(record, 0, name);
    record[10] = number++;
    record[11] = 0;  // in room 0, online
    record[12] = status;
    data.insert(data.end(), record.begin(), record.end());
  }
  return test::MakeC2Frame(0x52, data);
}

Bytes MakeLetterHeaderFrame(uint16_t id, const std::string& sender, const std::string& date, const std::string& time,
                            const std::string& subject, uint8_t kind) {
  Bytes data(107 - 3, 0);
  data[1] = static_cast<uint8_t>(id), data[2] = static_cast<uint8_t>(id >> 8);
  PutName(data, 3, sender);
  // The minimums cut overlong texts to their fields, so that none runs into the next; shorter ones
  // keep the zeros behind them.
  std::memcpy(data.data() + 13, date.data(), std::min<size_t>(date.size(), 10));
  std::memcpy(data.data() + 24, time.data(), std::min<size_t>(time.size(), 8));
  std::memcpy(data.data() + 43, subject.data(), std::min<size_t>(subject.size(), 32));
  data[103] = kind;
  return test::MakeC1Frame(0xC6, data);
}

// Serves for refusals too: Answer then passes an empty address, room and ticket 0, and result 0
// for a stranger or 2 without a chat server. A room handed out has result 1.
Bytes MakeRoomAddressFrame(const std::string& address, uint16_t room, uint32_t ticket, uint8_t kind,
                           const std::string& friendName, uint8_t result) {
  Bytes data(36 - 3, 0);
  // Fifteen bytes hold the longest dotted IPv4 address, with no end zero of its own.
  std::memcpy(data.data(), address.data(), std::min<size_t>(address.size(), 15));
  data[15] = static_cast<uint8_t>(room), data[16] = static_cast<uint8_t>(room >> 8);
  for (int i = 0; i < 4; ++i) data[17 + i] = static_cast<uint8_t>(ticket >> (8 * i));
  data[21] = kind;
  PutName(data, 22, friendName);
  data[32] = result;
  return test::MakeC1Frame(0xCA, data);
}

// Sender and length stay readable; the mask begins with the text. The length is one byte, so
// longer texts must be cut or refused before they get here.
Bytes MakeRoomMessageFrame(uint8_t senderIndex, const std::string& text) {
  Bytes data{senderIndex, static_cast<uint8_t>(text.size())};
  data.insert(data.end(), text.begin(), text.end());
  MaskXor3(data, 2);
  return test::MakeC1Frame(0x04, data);
}

Bytes MakeRoomMemberListFrame(const std::vector<std::pair<uint8_t, std::string>>& members) {
  Bytes data{0, 0, 0, static_cast<uint8_t>(members.size()), 0};
  for (const auto& [index, name] : members) {
    Bytes record(11, 0);
    record[0] = index;
    PutName(record, 1, name);
    data.insert(data.end(), record.begin(), record.end());
  }
  return test::MakeC1Frame(0x02, data);
}

// Ten digits hold the largest 32-bit number, so the resize pads and never cuts: 12345 becomes its
// five digits and five zero bytes. The login compares all ten bytes, so the zeros count.
std::string DemoTicketText(uint32_t ticket) {
  std::string text = std::to_string(ticket);
  text.resize(10, '\0');
  return text;
}

// ---- The game server's side ----

DemoSocial::DemoSocial(DemoRoomTickets* tickets, std::function<void(const std::string&)> log)
    : tickets_(tickets), log_(std::move(log)) {}

// The hero leads the party (number 0) at his life, level and world as the
// server holds them, the friend follows (number 1) at seven tenths of her
// life in the valley; an ended party lists nobody.
std::vector<DemoPartyMember> DemoSocial::PartyMembers(const std::string& heroName) const {
  if (partyEnded_) return {};
  // Each of these callbacks may be unset and then a demo constant stands in; without a life
  // callback the hero is at full life.
  const uint32_t heroMaxLife = heroMaxLife_ ? heroMaxLife_() : kDemoPartyHeroMaxLife;
  const uint32_t heroLife = heroLife_ ? heroLife_() : heroMaxLife;
  const uint16_t heroLevel = heroLevel_ ? heroLevel_() : kDemoPartyLevel;
  const uint8_t heroWorld = heroWorld_ ? heroWorld_() : kJoinWorld;
  const auto [heroX, heroY] = heroCell_ ? heroCell_() : std::pair<uint8_t, uint8_t>{kJoinCellX, kJoinCellY};
  return {{heroName, heroWorld, heroX, heroY, heroLife, heroMaxLife, heroLevel},
          {kDemoFriendName, kJoinWorld, kJoinCellX, kJoinCellY, kDemoFriendLife, kDemoFriendMaxLife, kDemoPartyLevel}};
}

std::vector<Bytes> DemoSocial::PartyFrames(const std::string& heroName) {
  const std::vector<DemoPartyMember> members = PartyMembers(heroName);
  // Remembers whether the last list had members; HeroLifeChanged relies on it.
  partyShown_ = !members.empty();
  // An empty list goes out alone, as there is no life to report.
  if (members.empty()) return {MakeDemoPartyListFrame(members)};
  return {MakeDemoPartyListFrame(members), MakeDemoPartyLifeFrame(members)};
}

std::vector<Bytes> DemoSocial::HeroLifeChanged(const std::string& heroName) {
  // Sends nothing before a list with members has been sent, or once the party has ended, so a
  // change of life cannot bring up a party by itself.
  if (!partyShown_ || partyEnded_) return {};
  return PartyFrames(heroName);
}

// Greeting enters the guild masters, so a character not greeted yet is listed without the guild
// status.
void DemoSocial::ShowGuildsIn(std::vector<test::ListedCharacter>& roster) const {
  for (test::ListedCharacter& character : roster)
    if (guildMasters_.count(character.name) != 0) character.guildStatus = kGuildMasterStatus;
}

std::vector<Bytes> DemoSocial::GuildNoticeLine(const std::string& heroName, const std::string& text) {
  // The search is pinned to position 0, so "@>" counts at the start of the line only. "@>Hoje"
  // sets the notice "Hoje"; a line from anyone but a guild master gives no frame.
  if (text.rfind("@>", 0) != 0 || guildMasters_.count(heroName) == 0) return {};
  const std::string notice = text.substr(2);
  log_(std::string("guild notice of ") + kDemoGuildName + " set by " + heroName + ": " + notice);
  return {GuildNoticeFrame(notice)};
}

bool DemoSocial::IsFriend(const std::string& name) const {
  return std::find(friends_.begin(), friends_.end(), name) != friends_.end();
}

Bytes DemoSocial::FriendList() const {
  Bytes data{0, 0, kDemoLetterLimit, static_cast<uint8_t>(friends_.size())};
  for (const std::string& name : friends_) {
    Bytes record(11, 0);
    PutName(record, 0, name);
    record[10] = kDemoFriendOnline;
    data.insert(data.end(), record.begin(), record.end());
  }
  return test::MakeC1Frame(0xC0, data);
}

// Takes a new room number on every call, even for the same friend, and enters the ticket before
// the address goes out, so that the login finds it.
Bytes DemoSocial::RoomAddress(const std::string& friendName, const std::string& heroName, uint8_t kind) {
  const uint16_t room = nextRoom_++;
  // Room 1 gets 0x5EED0000 + 7919 = 0x5EED1EEF. Even room 65535 stays within 32 bits, so no two
  // room numbers share a ticket.
  const uint32_t ticket = 0x5EED0000u + room * 7919u;
  (*tickets_)[room] = {ticket, heroName};
  log_("room " + std::to_string(room) + " with " + friendName + " handed out: chat server " + chatAddress_ + ":" +
       std::to_string(kDemoChatPort));
  return MakeRoomAddressFrame(chatAddress_, room, ticket, kind, friendName, 1);
}

std::vector<Bytes> DemoSocial::Greeting(const std::string& heroName) {
  log_(std::string(kDemoFriendName) + " greets " + heroName +
       (chatAddress_.empty() ? ": friend list, letter and party" : ": friend list, letter, party and room invitation"));
  std::vector<Bytes> frames = {FriendList(),
                               MakeLetterHeaderFrame(kDemoLetterId, kDemoFriendName, kLetterDate, kLetterTime,
                                                     kLetterSubject, 2),
                               MakeLetterHeaderFrame(kDemoOfferLetterId, kDemoOfferSender, kOfferDate, kOfferTime,
                                                     kOfferSubject, 0),
                               GuildViewportFrame(), GuildInfoFrame(), GuildNoticeFrame()};
  // The party after the letters, as before; the guild makes the hero its master.
  std::vector<Bytes> party = PartyFrames(heroName);
  // Position 3 is just behind the friend list and the two letter headers; it must move along if
  // frames are added before it.
  frames.insert(frames.begin() + 3, party.begin(), party.end());
  // insert reports true for a new name only, so a repeated greeting does not log the rank again.
  if (guildMasters_.insert(heroName).second) log_(heroName + " is the master of " + kDemoGuildName);
  if (!chatAddress_.empty()) frames.push_back(RoomAddress(kDemoFriendName, heroName, 2));
  return frames;
}

Bytes DemoSocial::FriendRequest(const std::string& heroName) {
  log_(std::string(kDemoAskingFriendName) + " asks " + heroName + " to be friends");
  Bytes data(10, 0);
  PutName(data, 0, kDemoAskingFriendName);
  return test::MakeC1Frame(0xC2, data);
}

// True means that the request belongs here, even if it was too short or calls for no reply; false
// leaves it to the caller. Replies are appended, and what answers already holds stays.
bool DemoSocial::Answer(const Bytes& body, const std::string& heroName, std::vector<Bytes>& answers) {
  if (body.empty()) return false;
  const uint8_t head = body[0];
  switch (head) {
    case 0xC0:
      answers.push_back(FriendList());
      return true;
    case 0x66: {  // the name and mark of a guild the client saw in view
      if (body.size() < 6) return true;
      // Each byte is widened before its shift; as a plain int, a high top byte would run into the
      // sign bit.
      const uint32_t guild = static_cast<uint32_t>(body[2]) | static_cast<uint32_t>(body[3]) << 8 |
                             static_cast<uint32_t>(body[4]) << 16 | static_cast<uint32_t>(body[5]) << 24;
      if (guild != kDemoGuildNumber) {
        log_("guild information of guild " + std::to_string(guild) + " asked: no such guild");
        return true;
      }
      log_(std::string("guild information of ") + kDemoGuildName + " sent");
      answers.push_back(GuildInfoFrame());
      return true;
    }
    case 0xC1: {
      const std::string name = NameAt(body, 1);
      Bytes data(12, 0);
      PutName(data, 1, name);
      data[11] = kDemoFriendOnline;
      // 5 is for an empty name or the hero's own, 4 for somebody already listed, 1 for a new
      // friend. Only 1 changes the list, so no name gets in twice.
      data[0] = name.empty() || name == heroName ? 5 : IsFriend(name) ? 4 : 1;
      if (data[0] == 1) friends_.push_back(name);
      log_("friend " + name + (data[0] == 1 ? " added" : " not added"));
      answers.push_back(test::MakeC1Frame(0xC1, data));
      return true;
    }
    case 0xC3: {
      const std::string name = NameAt(body, 1);
      const bool known = IsFriend(name);
      if (known) friends_.erase(std::find(friends_.begin(), friends_.end(), name));
      Bytes data(11, 0);
      data[0] = known ? 1 : 0;
      PutName(data, 1, name);
      log_("friend " + name + (known ? " deleted" : " is no friend"));
      answers.push_back(test::MakeC1Frame(0xC3, data));
      return true;
    }
    case 0xC2: {
      if (body.size() < 2) return true;
      // The name starts one byte later than in the other friend requests, because the yes or no
      // byte comes first.
      const std::string name = NameAt(body, 2);
      const bool accepted = body[1] == 1 && name == kDemoAskingFriendName;
      log_("friend request of " + name + (accepted ? " accepted" : " refused"));
      // Accepting somebody who is already a friend adds no second entry and sends nothing.
      if (accepted && !IsFriend(name)) {
        friends_.push_back(name);
        Bytes data(12, 0);
        data[0] = 1;
        PutName(data, 1, name);
        data[11] = kDemoFriendOnline;
        answers.push_back(test::MakeC1Frame(0xC1, data));
      }
      return true;
    }
    case 0xC4:
      return true;
    case 0xC5: {
      // window id (4), recipient (10), subject (60), pose, action, text length (2), text
      if (body.size() < 1 + 4 + 10) return true;
      const std::string name = NameAt(body, 5);
      const bool known = IsFriend(name) || name == kDemoAskingFriendName;
      std::optional<Bytes> money;
      // The fee is asked for after the recipient is known, so a letter to nobody costs nothing.
      // Without a payment callback letters are free; an empty result from it means that the fee
      // was not paid.
      if (known && payLetter_) money = payLetter_(kDemoLetterFee);
      const bool paid = !payLetter_ || money.has_value();
      const uint8_t result = !known ? 2 : paid ? 1 : kDemoLetterNoZen;
      // The text follows the subject (60), pose, action and its length (2, low byte first).
      std::string text;
      constexpr size_t kTextLengthAt = 1 + 4 + 10 + 60 + 2;
      if (body.size() >= kTextLengthAt + 2) {
        const size_t length = body[kTextLengthAt] | static_cast<size_t>(body[kTextLengthAt + 1]) << 8;
        // The length is the client's claim, so it is cut to the bytes that came: a claim of 300
        // with 40 bytes behind it yields 40. The text starts at 79, after the two length bytes at
        // 77.
        const size_t shown = std::min(length, body.size() - (kTextLengthAt + 2));
        text.assign(body.begin() + static_cast<std::ptrdiff_t>(kTextLengthAt + 2),
                    body.begin() + static_cast<std::ptrdiff_t>(kTextLengthAt + 2 + shown));
      }
      log_("letter to " + name +
           (!known ? ": no such player"
            : paid ? " sent, text of " + std::to_string(text.size()) + " bytes \"" + text + "\""
                   : ": not enough zen for the fee"));
      // The four bytes of the window id go back unchanged behind the result; the money frame, if
      // there is one, follows this answer.
      answers.push_back(test::MakeC1Frame(0xC5, {result, body[1], body[2], body[3], body[4]}));
      if (money) answers.push_back(std::move(*money));
      return true;
    }
    case 0xC9:
      // A deleted letter is not listed again. The kind is 0 here, while the greeting sends this
      // letter with 2.
      if (letterKept_)
        answers.push_back(MakeLetterHeaderFrame(kDemoLetterId, kDemoFriendName, kLetterDate, kLetterTime, kLetterSubject, 0));
      if (offerKept_)
        answers.push_back(MakeLetterHeaderFrame(kDemoOfferLetterId, kDemoOfferSender, kOfferDate, kOfferTime, kOfferSubject, 0));
      return true;
    case 0xD7:
      // This head is claimed for one sub code; with any other the request is passed back as not
      // handled.
      if (body.size() < 2 || body[1] != kOfferRequestSub) return false;
      answers.push_back(OfferAnswer(body));
      return true;
    case 0xC7:
    case 0xC8: {
      if (body.size() < 4) return true;
      const uint16_t id = static_cast<uint16_t>(body[2] | body[3] << 8);
      const bool known = (letterKept_ && id == kDemoLetterId) || (offerKept_ && id == kDemoOfferLetterId);
      if (head == 0xC7) {
        if (known) answers.push_back(LetterTextFrame(id));
        log_("letter " + std::to_string(id) + (known ? " read" : ": no such letter"));
      } else {
        if (known && id == kDemoLetterId) letterKept_ = false;
        // Deleting the letter ends its offer too, since OfferAnswer requires that it is still
        // kept.
        if (known && id == kDemoOfferLetterId) offerKept_ = false;
        answers.push_back(test::MakeC1Frame(0xC8, {static_cast<uint8_t>(known ? 1 : 0), body[2], body[3]}));
        log_("letter " + std::to_string(id) + (known ? " deleted" : ": no such letter"));
      }
      return true;
    }
    case 0xCA: {
      const std::string name = NameAt(body, 1);
      if (!IsFriend(name)) {
        log_("no room with " + name + ": no friend of that name");
        answers.push_back(MakeRoomAddressFrame("", 0, 0, 0, name, 0));
        return true;
      }
      if (chatAddress_.empty()) {
        log_("no room with " + name + ": no chat server");
        answers.push_back(MakeRoomAddressFrame("", 0, 0, 0, name, 2));
        return true;
      }
      // A room the hero asks for has kind 0; the invitation in the greeting has 2.
      answers.push_back(RoomAddress(name, heroName, 0));
      return true;
    }
    case 0x42:
      log_(partyEnded_ ? "party list asked: no party" : "party list asked: " + heroName + " and " + kDemoFriendName);
      for (Bytes& frame : PartyFrames(heroName)) answers.push_back(std::move(frame));
      return true;
    case 0x43: {
      // Leaving (the hero's own number 0) or expelling the friend (1) both
      // leave a party of one: it ends for the hero.
      const int number = body.size() > 1 ? body[1] : -1;
      if (partyEnded_ || number < 0 || number > 1) {
        log_("party removal of number " + std::to_string(number) + ": no such member");
        return true;
      }
      // Set for good as far as later requests go: asking for the list then yields an empty one,
      // and another removal finds no member.
      partyEnded_ = true;
      log_(number == 0 ? heroName + " leaves the party" : std::string(kDemoFriendName) + " is expelled from the party");
      answers.push_back(test::MakeC1Frame(0x43, {}));
      return true;
    }
    case 0x52: {
      // The friend first: the list opens with her row picked.
      std::vector<std::pair<std::string, uint8_t>> members;
      if (friendInGuild_) members.emplace_back(kDemoFriendName, kGuildMemberStatus);
      members.emplace_back(heroName, kGuildMasterStatus);
      log_(std::string("guild member list asked: ") + std::to_string(members.size()) + " members of " + kDemoGuildName);
      answers.push_back(MakeGuildMemberListFrame(kDemoGuildName, kGuildScore, members));
      return true;
    }
    case 0x53: {
      // The member's name and the guild password; the password is never logged.
      const std::string name = NameAt(body, 1);
      // The password follows the head and the ten bytes of the name, so it starts at 11; a zero
      // there counts as none typed.
      const bool typed = body.size() > 11 && body[11] != 0;
      if (!typed) {
        log_("guild removal of " + name + " without a password: refused");
        answers.push_back(test::MakeC1Frame(0x53, {0}));
        return true;
      }
      // The friend can be expelled once. After that the flag is down, so a repeat is refused and
      // the member list leaves her out.
      if (name == kDemoFriendName && friendInGuild_) {
        friendInGuild_ = false;
        log_(name + " is expelled from " + kDemoGuildName);
        answers.push_back(test::MakeC1Frame(0x53, {5}));
      } else {
        log_("guild removal of " + name + ": refused");
        answers.push_back(test::MakeC1Frame(0x53, {0}));
      }
      return true;
    }
    case 0x54:
      log_(std::string("guild creation mode ") + (body.size() > 1 && body[1] == 1 ? "on" : "off"));
      return true;
    default:
      return false;
  }
}

// Reads the letter id at 2, the action at 4 and the serial at 5 to 8, and answers with a frame of
// fixed size whatever the outcome. Error 1 is a body too short, 2 a letter without a pending
// offer; with either, the state stays 0.
Bytes DemoSocial::OfferAnswer(const Bytes& body) {
  // The answer's fields from offset 4 on: letter id, serial, state, error, then padding.
  Bytes data(kOfferAnswerSize - 3, 0);
  data[0] = kOfferAnswerSub;
  if (body.size() < 9) {
    log_("an offer request that does not fit: answered with an error");
    data[8] = 1;
    return test::MakeC1Frame(0xD7, data);
  }
  const uint16_t id = static_cast<uint16_t>(body[2] | body[3] << 8);
  const uint8_t action = body[4];
  // Id and serial are copied back before the offer is looked up, so a refusal for a missing offer
  // carries them as well.
  std::copy(body.begin() + 2, body.begin() + 4, data.begin() + 1);
  std::copy(body.begin() + 5, body.begin() + 9, data.begin() + 3);
  if (id != kDemoOfferLetterId || !offerKept_) {
    log_("offer of letter " + std::to_string(id) + ": no pending offer");
    data[8] = 2;
    return test::MakeC1Frame(0xD7, data);
  }
  // Only state 1 is open: accepting leads to 2, refusing to 3. Once settled it stays, so a refusal
  // after an acceptance still reports 2, and sending the same action twice does no harm.
  if (offerState_ == 1 && action == 1) offerState_ = 2;
  if (offerState_ == 1 && action == 2) offerState_ = 3;
  static const char* const kActions[] = {"asked", "accepted", "refused"};
  log_("offer of letter " + std::to_string(id) + " " + (action < 3 ? kActions[action] : "asked") + ": state " +
       std::to_string(offerState_));
  data[7] = offerState_;
  return test::MakeC1Frame(0xD7, data);
}

// ---- The chat server's side ----

DemoChatRoom::DemoChatRoom(DemoRoomTickets* tickets, std::function<void(const std::string&)> log)
    : tickets_(tickets), log_(std::move(log)) {}

// Handles one request of a chat connection. A login must succeed before messages are echoed; what
// does not fit gets an empty list, but a login of full length is answered either way.
std::vector<Bytes> DemoChatRoom::Answer(const Bytes& body) {
  if (body.empty()) return {};
  switch (body[0]) {
    case 0x00: {
      // Head, one byte, the room (2) and the masked ticket (10) make 14.
      if (body.size() < 14) {
        log_("a room login that does not fit: ignored");
        return {};
      }
      const uint16_t room = static_cast<uint16_t>(body[2] | body[3] << 8);
      Bytes ticketText(body.begin() + 4, body.begin() + 14);
      MaskXor3(ticketText, 0);
      const auto found = tickets_->find(room);
      // A second login, an unknown room and a wrong ticket get the same answer, and the ticket
      // stays in the table.
      if (joined_ || found == tickets_->end() ||
          std::string(ticketText.begin(), ticketText.end()) != DemoTicketText(found->second.ticket)) {
        log_("room login refused for room " + std::to_string(room));
        return {test::MakeC1Frame(0x00, {0x00})};
      }
      joined_ = true;
      room_ = room;
      // Copied first, because the erase below destroys the entry it comes from.
      const std::string hero = found->second.heroName;
      tickets_->erase(found);
      log_("room " + std::to_string(room) + " joined by " + hero);
      // The hero is member 0 and the friend 1; the greeting and the echoes further down name their
      // sender by these numbers.
      return {test::MakeC1Frame(0x00, {0x01}), MakeRoomMemberListFrame({{0, hero}, {1, kDemoFriendName}}),
              MakeRoomMessageFrame(1, "Oi, " + hero + "! Que bom te ver por aqui.")};
    }
    case 0x04: {
      if (!joined_ || body.size() < 3) return {};
      // The claimed length is cut to the bytes that arrived, so the copy below stays inside the
      // body.
      const size_t length = std::min<size_t>(body[2], body.size() - 3);
      if (length > static_cast<size_t>(kRoomMessageMax)) {
        log_("a room message of " + std::to_string(length) + " bytes: too long, dropped");
        return {};
      }
      Bytes text(body.begin() + 3, body.begin() + 3 + static_cast<std::ptrdiff_t>(length));
      MaskXor3(text, 0);
      std::string said(text.begin(), text.end());
      // Control characters are replaced in the logged copy alone, so a message cannot break the
      // log line; the echo returns the text as it was typed.
      std::replace_if(said.begin(), said.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
      log_("room " + std::to_string(room_) + ": " + said);
      return {MakeRoomMessageFrame(0, std::string(text.begin(), text.end()))};
    }
    case 0x05:
      log_("room " + std::to_string(room_) + " keep-alive");
      return {};
    case 0x01:
      log_("room " + std::to_string(room_) + " left");
      // Leaving allows a new login on this object, which needs a fresh ticket because the old one
      // is used up.
      joined_ = false;
      return {};
    default:
      return {};
  }
}

}  // namespace qx::demo
