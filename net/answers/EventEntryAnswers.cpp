/*
 * Handles the answers around event entry and the running event match: entry results, remaining
 * times, match states, the gold archer, serial registration and event sounds. Handlers read a few
 * bytes and act through a replaceable service object, whose default methods, defined near the end,
 * reach the windows, map, clock and audio. Match frames go to the match object and are dropped
 * when there is none. What must outlast a frame stays in two function-local state objects. The
 * handlers are private to this unit and reached through the route table.
 */
#include "net/answers/EventEntryAnswers.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "net/answers/AnswerReader.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUISystem.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTemple.h"
#include "platform/ClientLogWrite.h"
#include "ui/events/BloodCastleRanking.h"
#include "ui/events/MatchFactory.h"

namespace qx::network {

namespace {

IEventEntryAnswerServices g_idleEventEntry;
// Points at the working default from the start and is never null. A replacement is not owned, so
// it must live as long as it is registered.
IEventEntryAnswerServices* g_eventEntry = &g_idleEventEntry;

constexpr uint32_t kBoxTextColor = 0xFFFFFFFFu;
constexpr int kNoText = 0;
constexpr int kNoNumber = -1;

// One entry-result box: text, then an optional text argument and number.
struct EntryBox {
  int text = kNoText;
  int argText = kNoText;
  // The mark for no number is -1, not 0, so a box can still show a 0.
  int number = kNoNumber;
};

// By result 1..9: the devil square, the blood castle and the chaos castle.
constexpr EntryBox kEntryBoxes[9][3] = {
    {{677}, {854}, {854}},
    {{678}, {852, 1146}, {852, 1147}},
    {{686}, {686}, {686}},
    {{687}, {687}, {687}},
    {{679}, {853, 1146, 10}, {853, 1147, 100}},
    {{2043, 39}, {867, kNoText, 6}, {867, kNoText, 6}},
    {{}, {2043, 56}, {423}},
    {{}, {852, 1147}, {2043, 57}},
    {{}, {853, 1147, 100}, {}},
};

std::string EventText(int number) { return text::GetGlobalText(number); }

std::string BoxLine(const EntryBox& box) {
  const std::string format = EventText(box.text);
  // Both arguments have to be tested first; either single test below would also match such a box
  // and lose one of them. The text argument comes before the number.
  if (box.argText != kNoText && box.number != kNoNumber) {
    return text::FormatTextArgs(format, {EventText(box.argText), box.number});
  }
  if (box.argText != kNoText) return text::FormatTextArgs(format, {EventText(box.argText)});
  if (box.number != kNoNumber) return text::FormatTextArgs(format, {box.number});
  return format;
}

void ShowEntryResult(int result, int column) {
  // Keeps the table index in range; 0 and unknown results show nothing.
  if (result < 1 || result > 9) return;
  // Result 5 in column 1 is {853, 1146, 10}: text 853 filled with text 1146 and the number 10.
  // Result 7 in column 0 is an empty entry and opens no box.
  const EntryBox& box = kEntryBoxes[result - 1][column];
  if (box.text != kNoText) EventEntryAnswerServices().ShowBox(BoxLine(box));
}

int ReceiveDevilSquareEnterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDevilSquareEnterResult");
  if (!fields.Covers(4)) return 1;
  // Closed whatever the result is, and before the box, so only the message remains. The two castle
  // handlers below hide all windows instead.
  EventEntryAnswerServices().HideWindow(kDevilSquareEnterWindow);
  ShowEntryResult(fields.U8(3), 0);
  return 1;
}

int ReceiveBloodCastleEnterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveBloodCastleEnterResult");
  if (!fields.Covers(4)) return 1;
  EventEntryAnswerServices().HideAllWindows();
  ShowEntryResult(fields.U8(3), 1);
  return 1;
}

int ReceiveChaosCastleEnterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveChaosCastleEnterResult");
  if (!fields.Covers(5)) return 1;
  EventEntryAnswerServices().HideAllWindows();
  // The result is one byte further on than in the two handlers above, because this answer is
  // routed by a code as well as its head.
  ShowEntryResult(fields.U8(4), 2);
  return 1;
}

// ---- Remaining time ---------------------------------------------------------

void ShowCountdown(int value, int eventText) {
  IEventEntryAnswerServices& services = EventEntryAnswerServices();
  // At 0 the text takes only the event's name; otherwise it takes the value first and then the
  // name.
  if (value == 0) {
    services.ShowBox(text::FormatTextArgs(EventText(850), {EventText(eventText)}));
  } else {
    services.ShowBox(text::FormatTextArgs(EventText(851), {value, EventText(eventText)}));
  }
}

void ShowChaosCastleTime(const AnswerReader& fields) {
  // The high byte is at 4 and the low byte at 6; byte 5 between them is a separate number for the
  // second line. Bytes 1 and 44 give 256 + 44 = 300 seconds, shown as 5 and 0.
  const int seconds = fields.U8(4) << 8 | fields.U8(6);
  const std::string castle = EventText(1147);
  std::vector<std::string> lines;
  if (seconds == 0) {
    lines.push_back(text::FormatTextArgs(EventText(850), {castle}));
    lines.push_back(text::FormatTextArgs(EventText(1156), {castle, static_cast<int>(fields.U8(5)), 100}));
  } else {
    lines.push_back(text::FormatTextArgs(EventText(1164), {seconds / 60}) +
                    text::FormatTextArgs(EventText(851), {seconds % 60, castle}));
  }
  text::SetGlobalText(kChaosCastleTimeLine, lines[0]);
  // Written even when there is no second line, so that the one from an earlier zero-time answer
  // does not stay behind.
  text::SetGlobalText(kChaosCastleTimeSecondLine, lines.size() > 1 ? lines[1] : std::string());
  EventEntryAnswerServices().ShowChaosCastleTimeBox(lines);
}

int ReceiveEventRemainTime(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveEventRemainTime");
  // Seven bytes are required for every event, though only the chaos castle reads beyond byte 4.
  if (!fields.Covers(7)) return 1;
  const int value = fields.U8(4);
  switch (fields.U8(3)) {
    case 1:
      EventEntryAnswerServices().ShowBox(value == 0 ? EventText(643) : text::FormatTextArgs(EventText(644), {value}));
      break;
    case 2: ShowCountdown(value, 1146); break;
    case 5: ShowCountdown(value, 2369); break;
    // Takes the whole reader, because its time is spread over two bytes and value holds only the
    // high one.
    case 4: ShowChaosCastleTime(fields); break;
    default: break;
  }
  return 1;
}

// ---- The event match --------------------------------------------------------

constexpr int kCursedTempleStartStates[] = {15, 16};

int ReceiveMatchState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveMatchState");
  if (!fields.Covers(4)) return 1;
  ui::events::CSBaseMatch* match = ui::events::CurrentMatch();
  if (match == nullptr) return 1;
  IEventEntryAnswerServices& services = EventEntryAnswerServices();
  const int s = fields.U8(3);
  const int world = services.CurrentWorld();
  if (services.InCursedTempleWorld()) {
    // In this world only states 15 and 16 count, giving notices 16 and 17; others return before
    // the temple is reset.
    if (std::find(std::begin(kCursedTempleStartStates), std::end(kCursedTempleStartStates), s) ==
        std::end(kCursedTempleStartStates)) {
      return 1;
    }
    services.ResetCursedTemple();
    match->SetEventNotice(s + 1, services.NowMs());
  } else if (world >= 65 && world <= 68) {
    // The cast wraps, so state 255 becomes 0 and passes the test below, as do states 16 to 19,
    // which become 17 to 20. The other branches pass s + 1 as a plain int, where 255 would become
    // 256.
    const auto state = static_cast<uint8_t>(s + 1);
    if ((state >= 17 && state <= 20) || state == 0) match->SetEventNotice(state, services.NowMs());
  } else {
    match->SetEventNotice(s + 1, services.NowMs());
  }
  return 1;
}

int ReceiveMatchResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveMatchResult");
  if (!fields.Covers(5)) return 1;
  // Unlike the state handlers, this one also accepts a retired match, so a result can still arrive
  // after the match has stopped being current.
  ui::events::CSBaseMatch* match = ui::events::CurrentOrRetiredMatch();
  if (match == nullptr) return 1;
  // The length check above keeps size - 5 from going negative; it is 0 when nothing follows the
  // two leading bytes.
  match->SetMatchResult(fields.U8(4), fields.U8(3), packet + 5, size - 5, fields.U8(3));
  return 1;
}

int ReceiveMatchStateFrame(const uint8_t* packet, int size, bool) {
  if (ui::events::CSBaseMatch* match = ui::events::CurrentMatch()) match->SetMatchState(packet, size);
  return 1;
}

// The gate or statue ranking of the blood castle's panel (F3/B4).
int ReceiveBloodCastleRanking(const uint8_t* packet, int size, bool) {
  if (!ui::events::ReadBloodCastleRanking(packet, size, EventEntryAnswerServices().NowMs()))
    ClientLogWrite("[EVENT] ranking frame of %d bytes not taken\r\n", size);
  return 1;
}

// ---- Gold archer and serial NPCs ----------------------------------------------

void KeepExchangeItem(const AnswerReader& fields, int at) {
  for (int word = 0; word < 3; ++word) {
    // A single 0xFFFF word means there is no item, and the one kept earlier stays as it is.
    if (fields.U16LE(at + 2 * word) == 0xFFFF) return;
  }
  EventNpcState& state = GetEventNpcState();
  state.hasExchangeItem = true;
  // The first two words form the type and the third is the level: 01 00 02 00 05 00 gives type
  // 0x00020001 and level 5.
  state.exchangeItemType = fields.U32LE(at);
  state.exchangeItemLevel = fields.U16LE(at + 4);
}

int ReceiveGoldBowmanResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGoldBowmanResult");
  if (!fields.Covers(14)) return 1;
  IEventEntryAnswerServices& services = EventEntryAnswerServices();
  // Has to come before ShowWindow below, or the window just opened would be hidden again.
  services.HideAllWindows();
  GoldBowmanState& state = GetGoldBowmanState();
  const int result = fields.U8(3);
  // Results 0 and 2 open a window and put this back to 0; any other result keeps it, so 1 leaves
  // 2.
  state.State = result + 1;
  state.Count = static_cast<int32_t>(fields.U32LE(4));
  if (result == 2) {
    services.ShowWindow(kGoldBowmanWindow);
    state.State = 0;
  } else if (result == 0) {
    services.ShowWindow(kGoldBowmanLenaWindow);
    state.State = 0;
    KeepExchangeItem(fields, 8);
  }
  return 1;
}

int ReceiveGoldBowmanCount(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGoldBowmanCount");
  if (!fields.Covers(8)) return 1;
  const auto count = static_cast<int32_t>(fields.U32LE(4));
  // A count of -1, sent as FF FF FF FF, leaves the stored count alone.
  if (count != -1) GetGoldBowmanState().Count = count;
  return 1;
}

int ReceiveGoldBowmanItem(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGoldBowmanItem");
  if (!fields.Covers(10)) return 1;
  KeepExchangeItem(fields, 4);
  return 1;
}

int ReceiveSerialRegisterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSerialRegisterResult");
  if (!fields.Covers(68)) return 1;
  const int result = fields.U8(3);
  // Results 0 to 4 show texts 886 to 890 and 5 shows 899; higher ones show no box.
  if (result <= 4) {
    EventEntryAnswerServices().ShowBox(EventText(886 + result));
  } else if (result == 5) {
    EventEntryAnswerServices().ShowBox(EventText(899));
  }
  // Copied for every result, also when no box was shown. The length is the destination's own size,
  // and if the frame holds fewer bytes the old message stays.
  fields.Bytes(4, GetEventNpcState().serialMessage.data(), GetEventNpcState().serialMessage.size());
  return 1;
}

constexpr int kEventSounds[] = {91, 92, 93};

int ReceiveEventSound(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveEventSound");
  if (!fields.Covers(6)) return 1;
  const int pick = fields.U16LE(4);
  // The pick is unsigned, so the upper bound is enough: 0 to 2 play sounds 91 to 93, larger values
  // play nothing.
  if (pick < static_cast<int>(std::size(kEventSounds))) EventEntryAnswerServices().PlaySound(kEventSounds[pick]);
  return 1;
}

// Rows with kAnyCode are matched by head alone, since handlers such as ReceiveMatchState read byte
// 3 as data and not as a code.
constexpr AnswerRoute kEventEntryRoutes[] = {
    {kDevilSquareEnterHead, kAnyCode, 4, ReceiveDevilSquareEnterResult},
    {kEventRemainTimeHead, kAnyCode, 4, ReceiveEventRemainTime},
    {kMatchStateHead, kAnyCode, 4, ReceiveMatchState},
    {kMatchResultHead, kAnyCode, 4, ReceiveMatchResult},
    {kGoldBowmanResultHead, kAnyCode, 4, ReceiveGoldBowmanResult},
    {kGoldBowmanCountHead, kAnyCode, 4, ReceiveGoldBowmanCount},
    {kGoldBowmanItemHead, kAnyCode, 4, ReceiveGoldBowmanItem},
    {kBloodCastleEnterHead, kAnyCode, 4, ReceiveBloodCastleEnterResult},
    {kMatchStateFrameHead, kAnyCode, 3, ReceiveMatchStateFrame},
    {kSerialRegisterHead, kAnyCode, 4, ReceiveSerialRegisterResult},
    {kEventSoundHead, kAnyCode, 4, ReceiveEventSound},
    {kChaosCastleEnterHead, 0x01, 4, ReceiveChaosCastleEnterResult},
    {kBloodCastleRankingHead, kBloodCastleRankingSub, 4, ReceiveBloodCastleRanking},
};

}  // namespace

// Made on the first call and the same object from then on, so changes made through the reference
// are seen by every caller.
GoldBowmanState& GetGoldBowmanState() {
  static GoldBowmanState state;
  return state;
}

EventNpcState& GetEventNpcState() {
  static EventNpcState state;
  return state;
}

void IEventEntryAnswerServices::HideWindow(int id) {
  // With no window system yet, the request is simply dropped; the two methods below do the same.
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(static_cast<unsigned>(id));
}
void IEventEntryAnswerServices::HideAllWindows() {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->HideAll();
}
void IEventEntryAnswerServices::ShowWindow(int id) {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Show(static_cast<unsigned>(id));
}
void IEventEntryAnswerServices::ShowBox(const std::string& line) { ui::CreateCommonMessageBox(line, kBoxTextColor); }
int IEventEntryAnswerServices::CurrentWorld() { return world::GetMapManager().WorldActive; }
bool IEventEntryAnswerServices::InCursedTempleWorld() { return world::GetMapManager().IsCursedTempleWorld(); }

void IEventEntryAnswerServices::ResetCursedTemple() { world::GetCursedTemple().SetCommandFlag(0, 0); }
uint32_t IEventEntryAnswerServices::NowMs() { return client::GetClientTickCount(); }
void IEventEntryAnswerServices::PlaySound(int id) { audio::PlaySoundEffect(id); }

IEventEntryAnswerServices& EventEntryAnswerServices() { return *g_eventEntry; }
void SetEventEntryAnswerServices(IEventEntryAnswerServices* services) {
  g_eventEntry = services != nullptr ? services : &g_idleEventEntry;
}
bool EventEntryAnswerServicesRegistered() { return g_eventEntry != &g_idleEventEntry; }

std::span<const AnswerRoute> EventEntryAnswerRoutes() { return kEventEntryRoutes; }

}  // namespace qx::network
