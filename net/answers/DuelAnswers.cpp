/*
 * Turns the duel frames into changes of the shared duel manager, chat lines, boxes and sounds.
 * Each handler drops a frame shorter than its layout before touching any state, and returns 1 in
 * every case. In the player's own duel the hero is side 0 and the opponent side 1; a watcher gets
 * both sides from the join answer. Score and life frames name the players by key, so they depend
 * on the sides set earlier by the start or join answer.
 */
#include "net/answers/DuelAnswers.h"

#include <algorithm>
#include <string>

#include "audio/AudioService.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/HeroStateAnswers.h"
#include "net/requests/DuelPetRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "world/CharacterLookup.h"
#include "world/session/DuelState.h"

namespace qx::network {

namespace {

constexpr int kNameBytes = world::kDuelNameLength;
constexpr int kChannelRecordSize = 22;
constexpr int kChannelsOffset = 4;
constexpr int kWatcherNamesOffset = 5;
constexpr int kDuelCountdownKind = 2;
constexpr int kResultNumber = 10;
constexpr int kLevelNumber = 30;

IDuelAnswerServices g_idleDuelAnswers;
// Never null: it starts at the idle object and a null registration puts that back, so the handlers
// call it unchecked. A registered object is not owned and must outlive its registration.
IDuelAnswerServices* g_duelAnswers = &g_idleDuelAnswers;

void AddChatLine(const std::string& text, int type) {
  // Without a chat window the line is lost; nothing is queued for later.
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, type, 0, nullptr);
}

std::string FormatText(int number, text::TextArg arg) {
  return text::FormatTextArgs(text::GetGlobalText(number), {std::move(arg)});
}

world::CDuelMgr& Duel() { return world::CDuelMgr::Instance(); }

// The side (0 or 1) whose key is the first key of a score or life frame,
// -1 when neither key is side 0's.
int SideOfFirstKey(const AnswerReader& fields) {
  if (Duel().IsDuelSideKey(fields.U16BE(4), 0)) return 0;
  // When the second key is side 0's, the frame lists side 1 first, so its first value belongs to
  // side 1 and its second to side 0.
  if (Duel().IsDuelSideKey(fields.U16BE(6), 0)) return 1;
  return -1;
}

}  // namespace

IDuelAnswerServices& DuelAnswerServices() { return *g_duelAnswers; }
void SetDuelAnswerServices(IDuelAnswerServices* services) {
  g_duelAnswers = services != nullptr ? services : &g_idleDuelAnswers;
}
bool DuelAnswerServicesRegistered() { return g_duelAnswers != &g_idleDuelAnswers; }

int ReceiveDuelStartResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelStartResult");
  // The result is at 4, the key at 5 and 6, and the name runs from 7 to the end of the 17 bytes.
  if (!fields.Covers(17)) return 1;
  const int result = fields.U8(4);
  const int key = fields.U16BE(5);
  const std::string name = fields.Text(7, kNameBytes);
  switch (result) {
    case 0:
      // Both sides are set before the duel window opens. This is the only result that marks the
      // player as dueling.
      Duel().SetDueling(1);
      Duel().SetHeroAsDuelPlayer(0);
      Duel().SetDuelPlayer(1, key, name);
      AddChatLine(FormatText(kDuelStartedText, name), ui::TYPE_ERROR_MESSAGE);
      DuelAnswerServices().ShowDuelWindow(true);
      audio::PlaySoundEffect(kDuelStartSound);
      break;
    case 15:
      // A refusal still records the other player as side 1, as results 28 and 30 do, but the
      // dueling mark stays untouched.
      Duel().SetDuelPlayer(1, key, name);
      AddChatLine(FormatText(kDuelRefusedText, name), ui::TYPE_ERROR_MESSAGE);
      break;
    case 16:
      DuelAnswerServices().RaiseDuelCreateErrorBox();
      break;
    case 28:
      Duel().SetDuelPlayer(1, key, name);
      AddChatLine(FormatText(kDuelLevelText, kLevelNumber), ui::TYPE_ERROR_MESSAGE);
      break;
    case 30:
      Duel().SetDuelPlayer(1, key, name);
      AddChatLine(text::GetGlobalText(kDuelBusyText), ui::TYPE_ERROR_MESSAGE);
      break;
    // Other results change nothing and tell the player nothing.
    default:
      break;
  }
  return 1;
}

int ReceiveDuelInvite(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelInvite");
  if (!fields.Covers(16)) return 1;
  // With any message box open the invite is dropped here, before the opponent is recorded and
  // without an answer being sent.
  if (!ui::CNewUIMessageBoxMng::GetInstance().IsEmpty()) return 1;
  const int key = fields.U16BE(4);
  const std::string name = fields.Text(6, kNameBytes);
  Duel().SetDuelPlayer(1, key, name);
  // During an exchange the invite is answered with 0 at once, and neither box nor sound appears.
  // The opponent has already been recorded as side 1.
  if (DuelAnswerServices().ExchangeWindowOpen()) {
    SendRequestDuelAnswer(0, key, name);
    return 1;
  }
  DuelAnswerServices().RaiseDuelInviteBox(key, name);
  audio::PlaySoundEffect(kDuelInviteSound);
  return 1;
}

int ReceiveDuelEnd(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelEnd");
  if (!fields.Covers(17)) return 1;
  // Only 0 ends the duel; with any other value the window, the sides and the dueling mark stay as
  // they are.
  if (fields.U8(4) != 0) return 1;
  DuelAnswerServices().ShowDuelWindow(false);
  Duel().SetDueling(0);
  Duel().SetDuelPlayer(1, fields.U16BE(5), fields.Text(7, kNameBytes));
  AddChatLine(text::GetGlobalText(kDuelEndedText), ui::TYPE_ERROR_MESSAGE);
  // The countdown is shared with other uses, so it is stopped only while its kind is the duel's.
  if (g_HeroState.countdownKind == kDuelCountdownKind) g_HeroState.countdownSeconds = 0;
  Duel().SetFlag(0);
  return 1;
}

int ReceiveDuelScore(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelScore");
  if (!fields.Covers(10)) return 1;
  const int first = SideOfFirstKey(fields);
  // Neither key is side 0's, so the scores cannot be assigned and both stay unchanged.
  if (first < 0) return 1;
  Duel().SetScore(first, fields.U8(8));
  Duel().SetScore(1 - first, fields.U8(9));
  return 1;
}

int ReceiveDuelLife(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelLife");
  if (!fields.Covers(12)) return 1;
  const int first = SideOfFirstKey(fields);
  if (first < 0) return 1;
  // The bytes are grouped by quantity, not by player: 8 and 9 are the life of the first and second
  // key, 10 and 11 their shield. With first = 1, bytes 8 and 10 go to side 1, bytes 9 and 11 to
  // side 0.
  Duel().SetLifeShare(first, fields.U8(8));
  Duel().SetLifeShare(1 - first, fields.U8(9));
  Duel().SetShieldShare(first, fields.U8(10));
  Duel().SetShieldShare(1 - first, fields.U8(11));
  return 1;
}

int ReceiveDuelChannelList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelChannelList");
  // Every channel has to be in the frame; a shorter one updates none of them.
  if (!fields.Covers(kChannelsOffset + world::kDuelChannels * kChannelRecordSize)) return 1;
  for (int channel = 0; channel < world::kDuelChannels; ++channel) {
    // A record is two names followed by two single bytes at 20 and 21. Channel 1 starts at 4 + 22
    // = 26, so those two bytes are at 46 and 47.
    const int at = kChannelsOffset + channel * kChannelRecordSize;
    Duel().SetChannel(channel, fields.U8(at + 20), fields.U8(at + 21), fields.Text(at, kNameBytes),
                      fields.Text(at + kNameBytes, kNameBytes));
  }
  return 1;
}

int ReceiveDuelWatchJoin(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelWatchJoin");
  if (!fields.Covers(30)) return 1;
  switch (fields.U8(4)) {
    case 0:
      DuelAnswerServices().CloseDuelWatchWindow();
      Duel().SetWatchedChannel(fields.U8(5));
      // Both keys follow both names: side 0 takes the name at 6 with the key at 26, side 1 the
      // name at 16 with the key at 28. Later score and life frames are matched against side 0's
      // key.
      Duel().SetDuelPlayer(0, fields.U16BE(26), fields.Text(6, kNameBytes));
      Duel().SetDuelPlayer(1, fields.U16BE(28), fields.Text(16, kNameBytes));
      break;
    case 16:
      DuelAnswerServices().RaiseDuelCreateErrorBox();
      break;
    case 27:
      DuelAnswerServices().RaiseDuelWatchErrorBox();
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveDuelWatcherAdd(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelWatcherAdd");
  if (!fields.Covers(14)) return 1;
  Duel().AddWatcher(fields.Text(4, kNameBytes));
  return 1;
}

int ReceiveDuelWatcherClear(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelWatcherClear");
  if (!fields.Covers(5)) return 1;
  if (fields.U8(4) == 0) Duel().ClearWatchers();
  return 1;
}

int ReceiveDuelWatcherRemove(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelWatcherRemove");
  if (!fields.Covers(14)) return 1;
  Duel().RemoveWatcher(fields.Text(4, kNameBytes));
  return 1;
}

int ReceiveDuelWatcherList(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelWatcherList");
  if (!fields.Covers(5)) return 1;
  // The frame carries the whole list, so the old names go first; otherwise those still watching
  // would be added again.
  Duel().ClearWatchers();
  // Capped before List sees it, so names beyond the maximum are skipped without counting as a
  // short frame. A frame that ends early gives only the names it holds in full.
  const int declared = std::min<int>(fields.U8(4), world::kMaxDuelWatchers);
  const CountedList names = fields.List(declared, kWatcherNamesOffset, kNameBytes);
  for (int i = 0; i < names.count; ++i) Duel().AddWatcher(fields.Text(names.RecordOffset(i), kNameBytes));
  return 1;
}

int ReceiveDuelResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelResult");
  if (!fields.Covers(24)) return 1;
  AddChatLine(FormatText(kDuelResultText, kResultNumber), ui::TYPE_SYSTEM_MESSAGE);
  DuelAnswerServices().RaiseDuelResultBox(fields.Text(4, kNameBytes), fields.Text(14, kNameBytes));
  audio::PlaySoundEffect(kDuelInviteSound);
  return 1;
}

int ReceiveDuelRefill(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDuelRefill");
  if (!fields.Covers(5)) return 1;
  // Only 0 refills the bars.
  if (fields.U8(4) != 0) return 1;
  // The frame names no player, so no key is matched and both sides are set to 100.
  for (int side = 0; side < 2; ++side) {
    Duel().SetLifeShare(side, 100);
    Duel().SetShieldShare(side, 100);
  }
  Duel().SetBarSnap(true);
  return 1;
}

namespace {

// A new duel answer needs a handler above and a row here. The table has static storage, so the
// span returned by DuelAnswerRoutes stays valid.
constexpr AnswerRoute kDuelRoutes[] = {
    {kDuelAnswerHead, 0x01, 4, ReceiveDuelStartResult},  {kDuelAnswerHead, 0x02, 4, ReceiveDuelInvite},
    {kDuelAnswerHead, 0x03, 4, ReceiveDuelEnd},          {kDuelAnswerHead, 0x04, 4, ReceiveDuelScore},
    {kDuelAnswerHead, 0x05, 4, ReceiveDuelLife},         {kDuelAnswerHead, 0x06, 4, ReceiveDuelChannelList},
    {kDuelAnswerHead, 0x07, 4, ReceiveDuelWatchJoin},    {kDuelAnswerHead, 0x08, 4, ReceiveDuelWatcherAdd},
    {kDuelAnswerHead, 0x09, 4, ReceiveDuelWatcherClear}, {kDuelAnswerHead, 0x0A, 4, ReceiveDuelWatcherRemove},
    {kDuelAnswerHead, 0x0B, 4, ReceiveDuelWatcherList},  {kDuelAnswerHead, 0x0C, 4, ReceiveDuelResult},
    {kDuelAnswerHead, 0x0D, 4, ReceiveDuelRefill},
};

}  // namespace

std::span<const AnswerRoute> DuelAnswerRoutes() { return kDuelRoutes; }

}  // namespace qx::network
