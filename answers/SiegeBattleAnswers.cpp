/*
 * Handles the crown, its switches, the castle's owner, the commander's map and the catapults
 * during a siege. Handlers check the length, update characters or shared state, and then ask the
 * siege service for the box, window or stone to show. Two stores outlive a packet: the switch
 * users, created by the first packet that names one and released on demand, and the map state,
 * which lives as long as the program. Map points arrive in two answers that work as a pair, one
 * starting the list and the other adding to it. The handlers answer 1 even when a packet is
 * ignored.
 */
#include "answers/SiegeBattleAnswers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "assets/BitmapIdsLoading.h"
#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/CastleAnswers.h"
#include "answers/SiegeAnswers.h"
#include "answers/WorldPopulationServices.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::network {

namespace {

constexpr int kSwitchHolderText = 1486;
constexpr int kSwitchNameText = 1488;
constexpr int kSealCountdownText = 1980;
constexpr int kSealStartText = 1489;
constexpr int kSealFailText = 1491;
constexpr int kOwnerNoticeText = 1496;
constexpr int kOwnerSidesNoticeText = 1497;
constexpr int kNoticeStyle = 1;
constexpr uint32_t kSealRegisterMs = 30000;
// Highest number of seconds put into the seal text, one below the full 30, so the line never shows
// the whole period as elapsed.
constexpr uint32_t kSealLongestSeconds = 29;
constexpr int kGuildNameBytes = 8;
constexpr int kCharacterNameBytes = 10;
constexpr int kSideCostumes[] = {0, 14, 15, 16, 17};
constexpr int kObjectStateKind = 40;

// Holds null until ReceiveCrownSwitchUser creates the pair of entries, and again after a release.
// Null therefore means that no switch user has been reported since then.
std::unique_ptr<CrownSwitchUsers>& Users() {
  static std::unique_ptr<CrownSwitchUsers> users;
  return users;
}

world::CHARACTER* SiegeCharacterByKey(int key) {
  const int index = world::FindCharacterIndex(key);
  if (index < 0 || index >= world::kMaxCharacters) return nullptr;
  return world::GetCharacter(index);
}

// Any key other than the first switch's falls to entry 1, so the result is always a valid index
// for the two switches.
int SwitchEntry(int switchKey) { return switchKey == kCrownSwitchFirstKey ? 0 : 1; }

std::string SiegeText(int number) { return text::GetGlobalText(number); }

void SiegeChatText(const std::string& line) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", line, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
}

// Scans the whole pool because the crown packet carries no key. Slots that are not live are passed
// over, since they can still hold the crown's monster type.
world::CHARACTER* FindCrown() {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c != nullptr && c->Object.Live && c->MonsterIndex == kCrownMonsterType) return c;
  }
  return nullptr;
}

// ---- Crown and switches -------------------------------------------------------

int ReceiveCrownSwitchState(const uint8_t* packet, int size, bool) {
  // Bytes 4 and 5 hold the switch's key, 6 and 7 the user's key and 8 the state. The two keys are
  // read high byte first.
  const AnswerReader fields(packet, size, "ReceiveCrownSwitchState");
  if (!fields.Covers(9)) return 1;
  const int switchKey = fields.U16BE(4);
  ISiegeAnswerServices& services = SiegeAnswerServices();
  switch (fields.U8(8)) {
    case 0:
      // Only clears an entry that already exists; a release does not create the store. The box is
      // raised either way.
      if (CrownSwitchUsers* users = GetCrownSwitchUsers()) users->entries[SwitchEntry(switchKey)] = CrownSwitchUser{};
      services.RaiseSiegeBox(SiegeBox::kCrownSwitchPop, {}, 0);
      break;
    case 1:
      services.RaiseSiegeBox(SiegeBox::kCrownSwitchPush, {}, 0);
      break;
    case 2: {
      const world::CHARACTER* user = SiegeCharacterByKey(fields.U16BE(6));
      const world::CHARACTER* crownSwitch = SiegeCharacterByKey(switchKey);
      // Both names go into the box, so it is not raised unless the user and the switch are both
      // found.
      if (user == nullptr || crownSwitch == nullptr) return 1;
      services.RaiseSiegeBox(SiegeBox::kCrownSwitchOtherPush,
                             {text::FormatTextArgs(SiegeText(kSwitchHolderText), {std::string(user->Name)}),
                              text::FormatTextArgs(SiegeText(kSwitchNameText), {std::string(crownSwitch->Name)})},
                             0);
      break;
    }
    default:
      break;
  }
  return 1;
}

int ReceiveCrownRegisterState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCrownRegisterState");
  if (!fields.Covers(12)) return 1;
  ISiegeAnswerServices& services = SiegeAnswerServices();
  // Runs before the new box is raised, which would otherwise be closed too. It also runs for a
  // state that has no case below, so such a packet just clears the screen of boxes.
  services.CloseAllMessageBoxes();
  const uint32_t elapsed = fields.U32LE(8);
  const auto seconds = static_cast<int>(std::min(elapsed / 1000, kSealLongestSeconds));
  // The test keeps the unsigned subtraction from wrapping to a huge countdown. An elapsed time of
  // 12500 ms gives 12 seconds and a countdown of 17500; 30000 gives 29 seconds and 0.
  const uint32_t countdown = elapsed >= kSealRegisterMs ? 0 : kSealRegisterMs - elapsed;
  // Text 1980 takes another text first and the seconds second, so the start and fail boxes share
  // one format.
  const auto line = [seconds](int what) {
    return text::FormatTextArgs(SiegeText(kSealCountdownText), {SiegeText(what), seconds});
  };
  switch (fields.U8(4)) {
    case 0: services.RaiseSiegeBox(SiegeBox::kSealRegisterStart, {line(kSealStartText)}, countdown); break;
    case 1: services.RaiseSiegeBox(SiegeBox::kSealRegisterSuccess, {}, 0); break;
    case 2: services.RaiseSiegeBox(SiegeBox::kSealRegisterFail, {line(kSealFailText)}, 0); break;
    case 3: services.RaiseSiegeBox(SiegeBox::kSealRegisterOther, {}, 0); break;
    case 4: services.RaiseSiegeBox(SiegeBox::kSealRegisterOtherCamp, {}, 0); break;
    default: break;
  }
  return 1;
}

int ReceiveCrownState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCrownState");
  if (!fields.Covers(5)) return 1;
  ISiegeAnswerServices& services = SiegeAnswerServices();
  services.ClosePopup();
  // May be null when no live crown is in the pool. The boxes are still raised then, and only the
  // buff change is left out.
  world::CHARACTER* crown = FindCrown();
  switch (fields.U8(4)) {
    case 0:
      services.RaiseSiegeBox(SiegeBox::kCrownDefenseRemove, {}, 0);
      if (crown != nullptr) crown->Object.Buffs.RegisterBuff(kCrownDefenceBuffId);
      break;
    case 1:
      services.RaiseSiegeBox(SiegeBox::kCrownDefenseCreate, {}, 0);
      // Takes off all buffs of the crown, not the defence buff alone.
      if (crown != nullptr) crown->Object.Buffs.ClearBuffs();
      break;
    case 2:
      services.RaiseSiegeBox(SiegeBox::kSealRegisterSuccess, {}, 0);
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveCrownSwitchUser(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCrownSwitchUser");
  if (!fields.Covers(26)) return 1;
  // Created on first use, since the store may have been released when the hero left the crown
  // area.
  if (!Users()) Users() = std::make_unique<CrownSwitchUsers>();
  CrownSwitchUser& entry = Users()->entries[SwitchEntry(fields.U16BE(4))];
  // Resetting first means that nothing of the previous user is left over in the entry. The packet
  // is then spread over it: guild in bytes 8 to 15, name in 16 to 25, which makes the 26 bytes
  // required above.
  entry = CrownSwitchUser{};
  entry.state = fields.U8(6);
  entry.join = fields.U8(7);
  fields.Bytes(8, entry.guild, kGuildNameBytes);
  fields.Bytes(16, entry.name, kCharacterNameBytes);
  return 1;
}

// ---- Owner, sides and skills ----------------------------------------------------

int ReceiveCastleOwnerNotice(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleOwnerNotice");
  if (!fields.Covers(13)) return 1;
  const std::string guild = fields.Text(5, kGuildNameBytes);
  const int kind = fields.U8(4);
  // Members are marked for kind 1 only, while kinds 0 and 1 both show a notice with the guild's
  // name. Other kinds do nothing.
  if (kind == 1) world::MarkSiegeGuildMembers(guild.c_str(), guild.size());
  if (kind == 0 || kind == 1) {
    const int number = kind == 0 ? kOwnerNoticeText : kOwnerSidesNoticeText;
    SiegeAnswerServices().CreateNotice(text::FormatTextArgs(SiegeText(number), {guild}), kNoticeStyle);
  }
  return 1;
}

int ReceiveSiegeSide(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeSide");
  if (!fields.Covers(5)) return 1;
  const int side = fields.U8(4);
  // The side is used as an index into the costume table, so 5 and above must be refused. Side 0
  // gives costume 0, side 1 gives 14 and side 4 gives 17.
  if (side >= static_cast<int>(std::size(kSideCostumes)) || world::Hero == nullptr) return 1;
  WorldPopulationServices().SetSiegeBuffCostume(*world::Hero, kSideCostumes[side]);
  return 1;
}

int ReceiveSiegeSkillCount(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeSkillCount");
  if (!fields.Covers(5) || world::Hero == nullptr) return 1;
  const uint8_t count = fields.U8(4);
  world::Hero->SiegeSkillCount = count;
  // The count is stored before this, so the hero already has none left when the earlier selection
  // comes back.
  if (count == 0) SiegeAnswerServices().RestoreSavedSkillSelection();
  return 1;
}

int ReceiveObjectCounterByte(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveObjectCounterByte");
  if (!fields.Covers(7)) return 1;
  if (world::CHARACTER* c = SiegeCharacterByKey(fields.U16BE(4))) c->SiegeCounter = fields.U8(6);
  return 1;
}

int ReceiveObjectStateByte(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveObjectStateByte");
  // The fields sit one byte earlier than in ReceiveObjectCounterByte: key at 3, kind at 5, value
  // at 6. Kinds other than 40 are ignored.
  if (!fields.Covers(7) || fields.U8(5) != kObjectStateKind) return 1;
  if (world::CHARACTER* c = SiegeCharacterByKey(fields.U16BE(3))) c->SiegeStateByte = fields.U8(6);
  return 1;
}

int ReceiveCastleOwnerMark(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleOwnerMark");
  if (!fields.Covers(36)) return 1;
  std::array<uint8_t, kCastleOwnerMarkIndexes>& mark = GetSiegeMapState().ownerMark;
  for (int i = 0; i < kCastleOwnerMarkIndexes / 2; ++i) {
    // Each byte packs two palette indexes, high half first: 0x3A gives 3 and then 10.
    const uint8_t pair = fields.U8(4 + i);
    mark[static_cast<size_t>(2 * i)] = pair >> 4;
    mark[static_cast<size_t>(2 * i + 1)] = pair & 0x0F;
  }
  // The pointer leads into the shared map state, so it stays valid, but the next mark packet
  // overwrites the indexes behind it.
  SiegeAnswerServices().SetCastleOwnerMark(mark.data());
  return 1;
}

// ---- The commander's map --------------------------------------------------------

int ReceiveSiegeRemainTime(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeRemainTime");
  if (!fields.Covers(6)) return 1;
  SiegeMapState& map = GetSiegeMapState();
  map.remainHours = fields.U8(4);
  map.remainMinutes = fields.U8(5);
  // Notes when the time arrived, so that the minutes can be counted down from this moment and not
  // from an older packet.
  map.minuteCountdownFromMs = SiegeAnswerServices().NowMs();
  SiegeAnswerServices().SetSiegeBattleTime(map.remainHours, map.remainMinutes);
  return 1;
}

int ReceiveCommanderOrder(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCommanderOrder");
  // Without a siege view the order is dropped altogether, so it does not turn up when a view opens
  // later.
  if (!fields.Covers(8) || SiegeAnswerServices().CurrentSiegeView() == SiegeView::kNone) return 1;
  const int slot = fields.U8(4);
  // The slot comes from the packet and indexes the orders array, so it has to be tested before the
  // write.
  if (slot >= kCommanderOrderSlots) return 1;
  GetSiegeMapState().orders[static_cast<size_t>(slot)] = {fields.U8(5), fields.U8(6), fields.U8(7),
                                                         kCommanderOrderCounter};
  SiegeAnswerServices().SetSiegeGroupOrder(slot, fields.U8(5), fields.U8(6), fields.U8(7));
  return 1;
}

// Map points are taken only from a 0xC2 frame and only in the commander's view; for anyone else
// the list stays as it was.
bool CommanderViewFrame(const uint8_t* packet) {
  return packet[0] == 0xC2 && SiegeAnswerServices().CurrentSiegeView() == SiegeView::kCommander;
}

int ReceiveSiegeMapPoints(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeMapPoints");
  if (!CommanderViewFrame(packet) || !fields.Covers(8)) return 1;
  std::vector<SiegeMapPoint>& points = GetSiegeMapState().points;
  // This answer starts a new list, and ReceiveSiegeMapTeamPoints then appends to it. In the
  // opposite order the team points would be lost here.
  points.clear();
  const auto declared = static_cast<int32_t>(fields.U32LE(4));
  // The count is read as signed and a negative one becomes zero: 0xFFFFFFFF is -1 and yields no
  // points. Records of two bytes begin at offset 8.
  const CountedList list = fields.List(std::max<int32_t>(declared, 0), 8, 2);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    points.push_back({0, fields.U8(at), fields.U8(at + 1)});
  }
  SiegeAnswerServices().SiegeMapPointsChanged();
  return 1;
}

int ReceiveSiegeMapTeamPoints(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeMapTeamPoints");
  if (!CommanderViewFrame(packet) || !fields.Covers(5)) return 1;
  std::vector<SiegeMapPoint>& points = GetSiegeMapState().points;
  const CountedList list = fields.List(fields.U8(4), 5, 3);
  for (int i = 0; i < list.count; ++i) {
    // Tested before each append because earlier packets have already filled part of the list.
    // Points added before the limit was reached are kept.
    if (points.size() >= kMaxSiegeMapPoints) {
      ClientLogWrite("[NET] ReceiveSiegeMapTeamPoints: the map holds %u points; the rest are dropped\r\n",
                     static_cast<unsigned>(points.size()));
      break;
    }
    const int at = list.RecordOffset(i);
    // The team number is raised by one, so that 0 stays reserved for the points of
    // ReceiveSiegeMapPoints: a byte of 2 is stored as 3.
    points.push_back({fields.U8(at) + 1, fields.U8(at + 1), fields.U8(at + 2)});
  }
  SiegeAnswerServices().SiegeMapPointsChanged();
  return 1;
}

// ---- Catapults --------------------------------------------------------------

int StoneOfSide(int side) { return side == 1 ? 468 : 469; }

int ReceiveCatapultState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCatapultState");
  if (!fields.Covers(8)) return 1;
  const int result = fields.U8(4);
  if (result == 1) {
    // Key and side are stored before the window opens, so the shared state already names this
    // catapult by then.
    SiegeMapState& map = GetSiegeMapState();
    map.catapultKey = fields.U16BE(6);
    map.catapultSide = fields.U8(5);
    SiegeAnswerServices().ShowCatapultWindow(map.catapultKey, map.catapultSide);
  } else if (result == 0) {
    SiegeChatText("ReceiveCatapultState");
  }
  return 1;
}

// The shot from the catapult itself (CNewUICatapultWindow::FireFromNpc) is made here.
int ReceiveCatapultFire(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCatapultFire");
  if (!fields.Covers(10)) return 1;
  // A zero result writes the chat line and ends here; no catapult moves and no sound plays.
  if (fields.U8(4) == 0) {
    SiegeChatText("ReceiveCatapultFire");
    return 1;
  }
  world::CHARACTER* catapult = SiegeCharacterByKey(fields.U16BE(5));
  if (catapult == nullptr) return 1;
  catapult->Object.CurrentAction = 1;
  catapult->Object.AnimationFrame = 0.0f;
  // The stone leaves the catapult from above it; a type with no stone still sounds.
  const int side = fields.U8(7);
  if (side == 1 || side == 2) {
    const float from[3] = {catapult->Object.Position[0], catapult->Object.Position[1], 500.0f};
    // Cells become world units without the half-cell shift, so cell 92 lands at 9200, the corner
    // and not the centre.
    const float target[3] = {fields.U8(8) * 100.0f, fields.U8(9) * 100.0f, 100.0f};
    // Both arrays are local, so a service that needs the points after the call has to copy them.
    SiegeAnswerServices().LaunchCatapultStone(StoneOfSide(side), from, target, true);
  }
  audio::PlaySoundEffect(kCatapultSound);
  return 1;
}

// The shot from the side's fixed point (CNewUICatapultWindow::FireFromPoint) is made here.
int ReceiveCatapultStrike(const uint8_t* packet, int size, bool) {
  // This packet names no catapult: the side alone picks one of two fixed starting points, and the
  // stone is not the hero's.
  const AnswerReader fields(packet, size, "ReceiveCatapultStrike");
  if (!fields.Covers(7)) return 1;
  const int side = fields.U8(4);
  // The stone falls on the cell's corner a stone's height above the ground,
  // where the fire answer's stones land too, and bursts there in orange.
  const float cell[3] = {fields.U8(5) * 100.0f, fields.U8(6) * 100.0f, 100.0f};
  if (side == 1 || side == 2) {
    const float from[3] = {side == 1 ? 9200.0f : 9400.0f, side == 1 ? 3000.0f : 19000.0f, 500.0f};
    SiegeAnswerServices().LaunchCatapultStone(StoneOfSide(side), from, cell, false);
  }
  const float angle[3] = {0.0f, 0.0f, 0.0f};
  const float light[3] = {1.0f, 0.3f, 0.1f};
  // Stands outside the side test, so the shock wave and the sound come even when no stone is
  // launched. The wave is spawned as the packet arrives, in the same call as the launch.
  WorldPopulationServices().SpawnEffect({assets::BITMAP_SHOCK_WAVE, 0, cell, angle, light, 1.0f, nullptr});
  audio::PlaySoundEffect(kCatapultSound);
  return 1;
}

// Rows with kAnyCode belong to heads whose byte after the head is data and not a sub-code. Each
// handler reads at fixed offsets that have to suit its row.
constexpr AnswerRoute kSiegeBattleRoutes[] = {
    {kCastleHead, 0x14, 4, ReceiveCrownSwitchState},
    {kCastleHead, 0x15, 4, ReceiveCrownRegisterState},
    {kCastleHead, 0x16, 4, ReceiveCrownState},
    {kCastleHead, 0x18, 4, ReceiveCastleOwnerNotice},
    {kCastleHead, 0x19, 4, ReceiveSiegeSide},
    {kCastleHead, 0x1D, 4, ReceiveCommanderOrder},
    {kCastleHead, 0x1E, 4, ReceiveSiegeRemainTime},
    {kCastleHead, 0x20, 4, ReceiveCrownSwitchUser},
    {kSiegeMapPointsHead, kAnyCode, 4, ReceiveSiegeMapPoints},
    {kCatapultHead, 0x00, 4, ReceiveCatapultState},
    {kCatapultHead, 0x01, 4, ReceiveCatapultFire},
    {kCatapultHead, 0x02, 4, ReceiveCatapultStrike},
    {kSiegeSkillHead, 0x01, 4, ReceiveSiegeSkillCount},
    {kGateKeeperHead, 0x01, 4, ReceiveObjectCounterByte},
    {kGateKeeperHead, 0x02, 4, ReceiveCastleOwnerMark},
    {kObjectStateByteHead, kAnyCode, 3, ReceiveObjectStateByte},
    {kSiegeMapTeamPointsHead, kAnyCode, 4, ReceiveSiegeMapTeamPoints},
};

}  // namespace

// Can be null, so callers test it. The pointer dies with the next release and should not be kept.
CrownSwitchUsers* GetCrownSwitchUsers() { return Users().get(); }

// Answers true even when there was nothing to release, so the result does not tell whether users
// were held.
bool ReleaseCrownSwitchUsers() {
  Users().reset();
  return true;
}

void ReleaseCrownSwitchUsersAway(int heroX, int heroY) {
  // The bounds are inclusive: a hero at (200, 230) keeps the users, while one at (201, 230)
  // releases them.
  const bool inCrownArea = heroX >= 150 && heroX <= 200 && heroY >= 180 && heroY <= 230;
  if (Users() && !inCrownArea) ReleaseCrownSwitchUsers();
}

// One instance for the whole program, created on first call. Handlers change it through this
// reference, so every reader sees the update at once.
SiegeMapState& GetSiegeMapState() {
  static SiegeMapState state;
  return state;
}

std::span<const AnswerRoute> SiegeBattleAnswerRoutes() { return kSiegeBattleRoutes; }

}  // namespace qx::network
