/*
 * Turns the server's castle and siege answers into changes of the shared CastleState, chat lines
 * and window calls. Each packet reaches its handler through the route table at the end; the
 * handler wraps it in an AnswerReader and checks the length before it reads a field. In most
 * answers byte 4 is a result: 1 usually carries data, while other values pick a text from a table
 * local to the handler. Windows are reached only through the registered services object, which is
 * an idle one until another is set. The handlers return 1 on every path, including short or
 * refused answers.
 */
#include "answers/CastleAnswers.h"

#include <algorithm>

#include "answers/AnswerReader.h"
#include "net/requests/CastleRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "world/maps/RirUrazState.h"

namespace qx::network {

// Written only by ReceiveTaxRateNotice. These two are separate from chaosMixTax and shopTax in
// CastleState, which the tax info and tax change answers set.
int32_t ChaosMixTaxRate = 0;
int32_t ShopTaxRate = 0;

namespace {

constexpr int kFailedText = 1386;
constexpr int kListRefusedText = 860;
constexpr int kBattleListClosedText = 1609;
// The count fills bytes 8 to 11, so the records start right behind it at 12.
constexpr int kListCountOffset = 8;
constexpr int kListRecordsOffset = 12;
// 8 name bytes, a 4-byte value and 2 single bytes.
constexpr int kRegisteredGuildRecordSize = 14;
// 2 single bytes, 8 name bytes, 2 bytes that are not read and a 4-byte value at 12.
constexpr int kBattleGuildRecordSize = 16;
constexpr int kGuildNameBytes = 8;
constexpr int kMasterNameBytes = 10;

// The base class has empty bodies, so answers that arrive before a registration still update the
// state and simply show no window.
ICastleAnswerServices g_idleCastleAnswers;
// Never null, which is why CastleAnswerServices can dereference it unchecked. The object is not
// owned here and has to outlive its registration.
ICastleAnswerServices* g_castleAnswers = &g_idleCastleAnswers;

// The tables stay local to each handler because the same result means different things: 0 is text
// 1500 for the siege state but 1503 for a registration.
struct ResultText {
  int result;
  int text;
};

// Without a chat window the line is dropped, not queued.
void AddChatLine(int textNumber) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", text::GetGlobalText(textNumber), ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
}

// The chat line of a result that only prints one; false when the table has none.
template <size_t N>
bool PrintResult(const ResultText (&table)[N], int result) {
  for (const ResultText& row : table) {
    if (row.result == result) {
      AddChatLine(row.text);
      return true;
    }
  }
  // A result without a row stays silent for the player.
  return false;
}

// True for result 1 at offset 4; any other result prints its text (if the
// table has one) and is false.
template <size_t N>
bool Succeeded(const AnswerReader& fields, const ResultText (&table)[N]) {
  // Reads byte 4 without a length check of its own, so callers run Covers(5) first.
  const int result = fields.U8(4);
  if (result == 1) return true;
  PrintResult(table, result);
  return false;
}

// The byte order belongs to the field, not to the packet family: gate and statue fields are
// little-endian, mark counts and the changed tax rate big-endian. Either way 0xFFFFFFFF comes out
// as -1.
int32_t I32LE(const AnswerReader& fields, int offset) { return static_cast<int32_t>(fields.U32LE(offset)); }
int32_t I32BE(const AnswerReader& fields, int offset) { return static_cast<int32_t>(fields.U32BE(offset)); }

// Every kind other than the gate gets the statue table, so the kind has to be checked before the
// call; the buy answer does that by finding the record first.
const CastleLevelTable& MaxLifeTable(int kind) {
  return kind == kCastleGateKind ? GetCastleState().gateMaxLife : GetCastleState().statueMaxLife;
}

// Sets the edited copy along with the stored rate, so a server answer replaces whatever value was
// being edited.
void SetChaosMixTax(int32_t value) { GetCastleState().chaosMixTax = GetCastleState().chaosMixTaxEdited = value; }
void SetShopTax(int32_t value) { GetCastleState().shopTax = GetCastleState().shopTaxEdited = value; }

// ---- 0xB2 ----------------------------------------------------------------

int ReceiveCastleSiegeState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleSiegeState");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1500}, {3, 1501}, {4, 1502}};
  const int result = fields.U8(4);
  // Only these three end here with a text. Any other result, not just 1, goes on to the full siege
  // state below.
  if (result == 0 || result == 3 || result == 4) {
    PrintResult(kTexts, result);
    return 1;
  }
  // The last field read is the 4-byte time at 42, which ends at byte 46.
  if (!fields.Covers(46)) return 1;
  SiegeStateInfo info;
  // A signed byte: -1 is the state before any siege is scheduled.
  info.state = static_cast<int8_t>(fields.U8(5));
  // Three 6-byte stamps start at 6, 12 and 18: a big-endian year, then four single bytes. The
  // third ends at 24, where the guild name begins.
  for (int i = 0; i < 3; ++i) {
    const int at = 6 + i * 6;
    info.stamps[i].year = fields.U16BE(at);
    fields.Bytes(at + 2, info.stamps[i].parts, 4);
  }
  info.ownerGuild = fields.Text(24, kGuildNameBytes);
  info.ownerMaster = fields.Text(32, kMasterNameBytes);
  info.remainingSeconds = fields.U32BE(42);
  CastleAnswerServices().ShowGuardWindow(info);
  return 1;
}

int ReceiveSiegeRegisterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeRegisterResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1503}, {1, 1504}, {2, 1505}, {3, 1506}, {4, 1507},
                                          {5, 1508}, {6, 1509}, {7, 1510}, {8, 1511}};
  const int result = fields.U8(4);
  // Success sets the flag and still prints its own text, 1504. That is why this handler calls
  // PrintResult directly: Succeeded would stay silent on 1.
  if (result == 1) GetCastleState().registered = 1;
  PrintResult(kTexts, result);
  return 1;
}

int ReceiveSiegeGiveUpResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeGiveUpResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1512}, {1, 1513}, {2, 1514}, {3, 1515}};
  const int result = fields.U8(4);
  // The server is asked again for the registration and the guild list, and the flag is cleared at
  // once without waiting for those answers.
  if (result == 1) {
    SendRequestSiegeRegisterInfo();
    SendRequestSiegeGuildList();
    GetCastleState().registered = 0;
  }
  PrintResult(kTexts, result);
  return 1;
}

int ReceiveSiegeRegisterInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeRegisterInfo");
  if (!fields.Covers(5)) return 1;
  const int result = fields.U8(4);
  // Both results mean no registration here; the stored mark count is left as it was.
  if (result == 0 || result == 2) {
    GetCastleState().registered = 0;
  } else if (result == 1 && fields.Covers(18)) {
    // The byte is inverted: 0 at offset 17 makes registered 1, and any other value makes it 0. A
    // result 1 shorter than 18 bytes changes neither field.
    GetCastleState().registered = fields.U8(17) == 0 ? 1 : 0;
    GetCastleState().markCount = I32BE(fields, 13);
  }
  return 1;
}

int ReceiveSiegeMarkRegisterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeMarkRegisterResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1516}, {2, 1517}, {3, 1518}};
  const int result = fields.U8(4);
  if (result == 1) {
    // Bytes 13 to 16 replace the stored count, they are not added to it. Success prints nothing.
    if (fields.Covers(17)) GetCastleState().markCount = I32BE(fields, 13);
    return 1;
  }
  PrintResult(kTexts, result);
  return 1;
}

// A bought gate or statue starts afresh (the castle lord's CSenatusInfo::SetNpcBought).
int ReceiveCastleNpcBuyResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleNpcBuyResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1519}, {2, kFailedText}, {3, 1520}, {4, 1616}};
  if (!Succeeded(fields, kTexts)) return 1;
  // The length is checked in two steps because a refusal needs only 5 bytes: its text must print
  // even when the data fields are absent.
  if (!fields.Covers(16)) return 1;
  const int kind = I32LE(fields, 8);
  const int index = I32LE(fields, 12);
  // Points at the stored record, so the writes below change the castle state directly. A kind and
  // index without a record are ignored.
  CastleNpcRecord* record = FindCastleNpc(kind, index);
  if (record == nullptr) return 1;
  *record = CastleNpcRecord{};
  // The reset above also wiped kind and index, so they are put back from the packet.
  record->kind = kind;
  record->index = index;
  // The first entry of the kind's table, which ReceiveCastleNpcTables fills, becomes both the
  // maximum and the current life.
  record->maxLife = record->life = MaxLifeTable(kind)[0];
  record->alive = 1;
  return 1;
}

int ReceiveCastleNpcRepairResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleNpcRepairResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1519}, {2, kFailedText}, {3, 1520}};
  if (!Succeeded(fields, kTexts)) return 1;
  if (!fields.Covers(24)) return 1;
  CastleNpcRecord* record = FindCastleNpc(I32LE(fields, 8), I32LE(fields, 12));
  if (record == nullptr) return 1;
  // Current life comes first here, at 16, and the maximum at 20. The records of
  // ReceiveCastleNpcList have them the other way round.
  record->life = I32LE(fields, 16);
  record->maxLife = I32LE(fields, 20);
  return 1;
}

int ReceiveCastleNpcUpgradeResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleNpcUpgradeResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1519}, {2, kFailedText}, {3, 1520}, {4, 1521},
                                          {5, 1522}, {6, 1523},        {7, 1524}};
  if (!Succeeded(fields, kTexts)) return 1;
  if (!fields.Covers(24)) return 1;
  CastleNpcRecord* record = FindCastleNpc(I32LE(fields, 8), I32LE(fields, 12));
  if (record == nullptr) return 1;
  // What the value means depends on the upgrade kind at 16: a level for kinds 1 and 2, an amount
  // of life for kind 3.
  const int32_t value = I32LE(fields, 20);
  switch (I32LE(fields, 16)) {
    case 1:
      record->defenceLevel = value;
      break;
    case 2:
      record->regenerationLevel = value;
      break;
    case 3:
      // A life upgrade also restores the gate or statue to full life.
      record->maxLife = record->life = value;
      break;
    default:
      break;
  }
  return 1;
}

// Both tax rates and the castle money (CSenatusInfo::SetCastleInfo).
int ReceiveCastleTaxInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleTaxInfo");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1525}, {2, kFailedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  if (!fields.Covers(15)) return 1;
  // The rates are single bytes here, while ReceiveCastleTaxChangeResult carries a rate in four.
  SetChaosMixTax(fields.U8(5));
  SetShopTax(fields.U8(6));
  // Eight big-endian bytes from 7 to 14, hence the check for 15.
  GetCastleState().money = fields.U64BE(7);
  return 1;
}

// The rate of one tax kind (CSenatusInfo::SetTaxRate).
int ReceiveCastleTaxChangeResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleTaxChangeResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1526}, {2, kFailedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  if (!fields.Covers(10)) return 1;
  const int32_t value = I32BE(fields, 6);
  // Byte 5 names which rate changed; an unknown kind leaves the state alone.
  switch (fields.U8(5)) {
    case 1:
      SetChaosMixTax(value);
      break;
    case 2:
      SetShopTax(value);
      break;
    case 3:
      GetCastleState().entryFee = value;
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveCastleNpcTables(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleNpcTables");
  // This answer has no result byte: the data starts at 4, and five tables of 16 bytes end at 84.
  if (!fields.Covers(84)) return 1;
  CastleState& castle = GetCastleState();
  // The array order is the order of the tables in the packet, so reordering it would store values
  // in the wrong table. For example t = 2 and level = 1 read offset 4 + 32 + 4 = 40, the second
  // entry of gateMaxLife.
  CastleLevelTable* tables[] = {&castle.gateDefence, &castle.statueDefence, &castle.gateMaxLife,
                                &castle.statueMaxLife, &castle.statueRegeneration};
  for (int t = 0; t < 5; ++t) {
    for (int level = 0; level < kCastleLevels; ++level) {
      (*tables[t])[static_cast<size_t>(level)] = I32LE(fields, 4 + t * 16 + level * 4);
    }
  }
  return 1;
}

// The castle money left (CSenatusInfo::SetCastleMoney).
int ReceiveCastleMoneyOutResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleMoneyOutResult");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, 1527}, {2, kFailedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  if (fields.Covers(13)) GetCastleState().money = fields.U64BE(5);
  return 1;
}

int ReceiveTaxRateNotice(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveTaxRateNotice");
  if (!fields.Covers(6)) return 1;
  const int value = fields.U8(5);
  // Byte 4 is the kind of tax here, not a result.
  if (fields.U8(4) == 1) {
    ChaosMixTaxRate = value;
  } else if (fields.U8(4) == 2) {
    // The shop window is told directly, besides the global being set.
    CastleAnswerServices().SetShopWindowTax(value);
    ShopTaxRate = value;
  }
  return 1;
}

int ReceiveHuntZoneEntranceResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveHuntZoneEntranceResult");
  if (!fields.Covers(5)) return 1;
  // Refusals open a popup here instead of printing a chat line.
  switch (fields.U8(4)) {
    case 0:
      CastleAnswerServices().ShowHuntZonePopup(text::GetGlobalText(kListRefusedText));
      break;
    case 2:
      CastleAnswerServices().ShowHuntZonePopup(text::GetGlobalText(kFailedText));
      break;
    case 1:
      if (fields.Covers(6)) GetCastleState().huntZonePublic = fields.U8(5) != 0 ? 1 : 0;
      break;
    default:
      break;
  }
  return 1;
}

// ---- Lists (C2) ---------------------------------------------------------------

// The records of a list answer whose signed count is at byte 8; a count of 0
// or below reads nothing, a larger one only the records inside the frame.
CountedList SignedCountList(const AnswerReader& fields, int recordSize) {
  // A frame too short to hold the count is treated as an empty list.
  const int32_t declared = fields.Has(kListCountOffset, 4) ? I32LE(fields, kListCountOffset) : 0;
  // A count of 0xFFFFFFFF reads as -1 and is raised to 0 before it reaches List.
  return fields.List(std::max<int32_t>(declared, 0), kListRecordsOffset, recordSize);
}

// Each 28-byte record over the stored one of its kind and number
// (CSenatusInfo::StoreNpcRecord).
int ReceiveCastleNpcList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCastleNpcList");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, kListRefusedText}, {2, kFailedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  const CountedList list = SignedCountList(fields, kCastleNpcRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    CastleNpcRecord* record = FindCastleNpc(I32LE(fields, at), I32LE(fields, at + 4));
    // An unknown record is skipped and the rest are still read. Stored records that the answer
    // does not mention keep their old values.
    if (record == nullptr) continue;
    record->kind = I32LE(fields, at);
    record->index = I32LE(fields, at + 4);
    record->defenceLevel = I32LE(fields, at + 8);
    record->regenerationLevel = I32LE(fields, at + 12);
    record->maxLife = I32LE(fields, at + 16);
    record->life = I32LE(fields, at + 20);
    record->x = fields.U8(at + 24);
    record->y = fields.U8(at + 25);
    record->alive = fields.U8(at + 26);
    record->spare = fields.U8(at + 27);
  }
  return 1;
}

int ReceiveSiegeGuildList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeGuildList");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, kListRefusedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  // The rows are gathered first and handed over in one call. An empty list is handed over as well,
  // whereas a refused answer returned above and leaves the window's rows alone.
  std::vector<SiegeGuildRow> rows;
  const CountedList list = SignedCountList(fields, kRegisteredGuildRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    SiegeGuildRow row;
    row.name = fields.Text(at, kGuildNameBytes);
    // Big-endian, unlike the value of the battle guild list.
    row.value = fields.U32BE(at + 8);
    row.bytes[0] = fields.U8(at + 12);
    row.bytes[1] = fields.U8(at + 13);
    rows.push_back(row);
  }
  CastleAnswerServices().SetRegisteredGuilds(rows);
  return 1;
}

int ReceiveSiegeBattleGuildList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeBattleGuildList");
  if (!fields.Covers(5)) return 1;
  static constexpr ResultText kTexts[] = {{0, kListRefusedText}, {2, kBattleListClosedText}, {3, kBattleListClosedText}};
  if (!Succeeded(fields, kTexts)) return 1;
  std::vector<SiegeGuildRow> rows;
  const CountedList list = SignedCountList(fields, kBattleGuildRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    SiegeGuildRow row;
    // The field order differs from the registered guild list: the two single bytes lead, the name
    // follows at 2, and the value is little-endian at 12.
    row.bytes[0] = fields.U8(at);
    row.bytes[1] = fields.U8(at + 1);
    row.name = fields.Text(at + 2, kGuildNameBytes);
    row.value = fields.U32LE(at + 12);
    rows.push_back(row);
  }
  CastleAnswerServices().SetBattleGuilds(rows);
  return 1;
}

// ---- 0xB9 and 0xBD --------------------------------------------------------------

int ReceiveGateKeeperInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGateKeeperInfo");
  if (!fields.Covers(5)) return 1;
  const uint8_t answer = fields.U8(4);
  if (answer == 0) {
    CastleAnswerServices().RaiseGateKeeperFailBox();
    return 1;
  }
  if (!fields.Covers(20)) return 1;
  CastleState& castle = GetCastleState();
  // Any answer other than 0 is accepted and kept as it came.
  castle.gateKeeperAnswer = answer;
  castle.huntZonePublic = fields.U8(5) != 0 ? 1 : 0;
  castle.entryFee = castle.entryFeeEdited = I32LE(fields, 8);
  castle.entryFeeMax = I32LE(fields, 12);
  castle.entryFeeStep = I32LE(fields, 16);
  // The call passes no data, so the state has to be filled before it.
  CastleAnswerServices().ShowGateKeeperWindow();
  return 1;
}

int ReceiveGateKeeperFail(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGateKeeperFail");
  if (!fields.Covers(5)) return 1;
  if (fields.U8(4) == 0) CastleAnswerServices().RaiseGateKeeperFailBox();
  return 1;
}

int ReceiveRirUrazMessage(const uint8_t* packet, int size, bool) {
  // The whole frame is passed on; nothing is read or checked at this point.
  world::ReadRirUrazMessage(packet, static_cast<size_t>(size));
  return 1;
}

// The handlers are local to this source, so a new one is reached only once it has a row here. The
// kAnyCode rows belong to heads whose handlers look at no sub-code.
constexpr AnswerRoute kCastleRoutes[] = {
    {kCastleHead, 0x00, 4, ReceiveCastleSiegeState},
    {kCastleHead, 0x01, 4, ReceiveSiegeRegisterResult},
    {kCastleHead, 0x02, 4, ReceiveSiegeGiveUpResult},
    {kCastleHead, 0x03, 4, ReceiveSiegeRegisterInfo},
    {kCastleHead, 0x04, 4, ReceiveSiegeMarkRegisterResult},
    {kCastleHead, 0x05, 4, ReceiveCastleNpcBuyResult},
    {kCastleHead, 0x06, 4, ReceiveCastleNpcRepairResult},
    {kCastleHead, 0x07, 4, ReceiveCastleNpcUpgradeResult},
    {kCastleHead, 0x08, 4, ReceiveCastleTaxInfo},
    {kCastleHead, 0x09, 4, ReceiveCastleTaxChangeResult},
    {kCastleHead, 0x0A, 4, ReceiveCastleNpcTables},
    {kCastleHead, 0x10, 4, ReceiveCastleMoneyOutResult},
    {kCastleHead, 0x1A, 4, ReceiveTaxRateNotice},
    {kCastleHead, 0x1F, 4, ReceiveHuntZoneEntranceResult},
    {kCastleNpcListHead, kAnyCode, 4, ReceiveCastleNpcList},
    {kSiegeGuildListHead, kAnyCode, 4, ReceiveSiegeGuildList},
    {kSiegeBattleGuildListHead, kAnyCode, 4, ReceiveSiegeBattleGuildList},
    {kGateKeeperHead, 0x03, 4, ReceiveGateKeeperInfo},
    {kGateKeeperHead, 0x05, 4, ReceiveGateKeeperFail},
    {kRirUrazAnswerHead, kAnyCode, 4, ReceiveRirUrazMessage},
};

}  // namespace

ICastleAnswerServices& CastleAnswerServices() { return *g_castleAnswers; }
// Null goes back to the idle object. An owner about to be destroyed should pass null first,
// because the pointer is kept as given.
void SetCastleAnswerServices(ICastleAnswerServices* services) {
  g_castleAnswers = services != nullptr ? services : &g_idleCastleAnswers;
}
bool CastleAnswerServicesRegistered() { return g_castleAnswers != &g_idleCastleAnswers; }

// The span views a static array and stays valid for the whole run.
std::span<const AnswerRoute> CastleAnswerRoutes() { return kCastleRoutes; }

}  // namespace qx::network
