/*
 * Turns four kinds of server packets into boxes, effects, sounds and chat lines, and keeps one
 * checked battle-royale state. A Route function from the table hands its packet to the matching
 * Receive function and answers 1 whatever the outcome. Commands and notices act at once, while an
 * accepted battle-royale packet replaces the held state, which readers fetch with their own tick.
 * Work for the windows goes through a replaceable service whose default methods do nothing.
 */
#include "answers/ServerCommandAnswers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/ClientClock.h"
#include "assets/InventoryItem.h"
#include "answers/AnswerReader.h"
#include "answers/WorldPopulationServices.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/CharacterLookup.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemBytes.h"

namespace qx::network {

namespace {

// Used while no service is registered, so callers need no null test. Its ItemTooltipName gives an
// empty name, which reduces a sale notice to its sound.
IServerCommandServices g_nullServerCommandServices;
IServerCommandServices* g_serverCommandServices = nullptr;

// Empty until the first accepted packet and after a reset. A state past its lifetime stays here,
// because its sequence number is still the lower bound for the next packet.
std::optional<BattleRoyaleState> g_battleRoyale;

constexpr uint8_t kServerCommandSub = 0x40;
constexpr uint8_t kSaleNoticeSub = 0x15;
constexpr uint8_t kNoticeBoxSub = 0xB0;
constexpr uint8_t kBattleRoyaleSub = 0x93;
constexpr int kLastServerCommand = 62;
constexpr uint32_t kBoxTextColor = 0xFFFFFFFFu;
constexpr float kNoticeBoxDepth = 3.0f;

void Box(int number) { ui::CreateCommonMessageBox(text::GetGlobalText(number), kBoxTextColor); }

// The half cell puts the effect at the cell's centre: cell 10 gives (10 + 0.5) * 100 = 1050.
void Fireworks(int subType, int cellX, int cellY) {
  const float x = (static_cast<float>(cellX) + 0.5f) * 100.0f;
  const float y = (static_cast<float>(cellY) + 0.5f) * 100.0f;
  const float position[3] = {x, y, world::GetTerrainHeight(x, y)};
  const float angle[3] = {0.0f, 0.0f, 0.0f};
  const float light[3] = {1.0f, 1.0f, 1.0f};
  WorldPopulationServices().SpawnEffect({32406, subType, position, angle, light, 1.0f, nullptr});
}

void MarkCharacter(int key) {
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(key));
  if (character == nullptr) return;
  world::OBJECT& object = character->Object;
  WorldPopulationServices().SpawnEffect({607, 0, object.Position, object.Angle, object.Light, 1.0f, &object});
  WorldPopulationServices().PlaySound(815);
}

// The meaning of a and b depends on the command: a cell, a text offset, a choice or the two halves
// of a key. Numbers without a case do nothing.
void RunCommand(int command, int a, int b) {
  IServerCommandServices& services = ServerCommandServices();
  switch (command) {
    case 0: Fireworks(0, a, b); break;
    // The texts lie in two blocks: a = 19 gives 669, while a = 20 jumps to 830.
    case 1: Box(a < 20 ? 650 + a : 810 + a); break;
    case 2: WorldPopulationServices().PlaySound(90); break;
    case 3: Box(710 + a); break;
    case 4: Box(725 + a); break;
    case 5: services.ShowDialogueBox(a); break;
    case 6: Box(449); break;
    case 13: Box(1826); break;
    case 14:
      if (a == 0) services.ShowEventBox(ServerEventBox::WhiteAngelEvent, {});
      else if (a == 1) Box(2024);
      else if (a == 2) Box(2022);
      else if (a == 3 || a == 5) Box(2023);
      break;
    case 15:
      if (a == 0) Box(2022);
      else if (a == 1) services.ShowEventBox(ServerEventBox::HarvestEvent, {});
      else if (a == 2) Box(2023);
      break;
    case 16:
      if (a == 0) services.ShowEventBox(ServerEventBox::SantaTownSanta, text::GetGlobalText(2588));
      else if (a == 1) services.ShowEventBox(ServerEventBox::SantaTownSanta, text::GetGlobalText(2585));
      else if (a == 2) Box(2587);
      else if (a == 3) Box(2023);
      break;
    case 17: services.ShowEventBox(ServerEventBox::SantaTownLeave, {}); break;
    case 47:
    case 48:
    case 49: Box(1776 + command); break;
    case 55:
    case 56:
    case 57: {
      // Text 2043 takes another text as its argument. Commands 56 and 57 are themselves the number
      // of that text, while 55 uses 39.
      const int named = command == 55 ? 39 : command;
      ui::CreateCommonMessageBox(text::FormatTextArgs(text::GetGlobalText(2043), {text::GetGlobalText(named)}),
                                 kBoxTextColor);
      break;
    }
    // The key comes high byte first with its top bit masked off: a = 0x81 and b = 0x02 give
    // 0x0102, which is 258.
    case 58: MarkCharacter(((a & 0x7F) << 8) | b); break;
    case 59: Fireworks(1, a, b); break;
    case 60: services.ResetPortals(1); break;
    case 61: services.ResetPortals(2); break;
    case 62: services.ShowEventBox(ServerEventBox::RingSkinChange, {}); break;
    default: break;
  }
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for most negative values, and a byte above 0x7F is
    // negative where char is signed.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Puts the bits together from little-endian bytes, so neither alignment nor the machine's byte
// order matters; 00 00 80 3F gives 1.0.
float FloatAt(const uint8_t* packet, int offset) {
  uint32_t bits = static_cast<uint32_t>(packet[offset]) | static_cast<uint32_t>(packet[offset + 1]) << 8 |
                  static_cast<uint32_t>(packet[offset + 2]) << 16 | static_cast<uint32_t>(packet[offset + 3]) << 24;
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool BattleRoyaleFieldsPass(const AnswerReader& r) {
  if (r.U8(0) != 0xC1 || r.U8(1) != kBattleRoyaleStateSize || r.U8(2) != 0xF3 || r.U8(3) != kBattleRoyaleSub)
    return false;
  if (r.U8(4) != 2 || r.U8(5) > 4 || r.U8(6) != 190 || r.U8(7) > 64) return false;
  // An equal sequence number passes, so a repeat of the held state renews its arrival time. A
  // lower one is refused until ResetBattleRoyaleState drops the bound.
  if (g_battleRoyale && static_cast<int32_t>(r.U32LE(8)) < g_battleRoyale->Sequence()) return false;
  const uint8_t* p = r.Packet();
  const float f12 = FloatAt(p, 12), f16 = FloatAt(p, 16), f20 = FloatAt(p, 20), f24 = FloatAt(p, 24);
  for (float value : {f12, f16, f20, f24}) {
    // Has to come before the range checks: those comparisons are false for NaN, so it would slip
    // past them.
    if (!std::isfinite(value)) return false;
  }
  if (f12 < 0.0f || f12 > f20 || f16 < 0.0f || f16 > f24 || f20 > 255.0f || f24 > 255.0f) return false;
  if (r.U32LE(28) > 120000) return false;
  const uint16_t remaining = r.U16LE(32), atStart = r.U16LE(34), players = r.U16LE(41), bots = r.U16LE(43);
  if (atStart != 100 || remaining > atStart) return false;
  if (r.U32LE(36) > 200000 || r.U8(40) > 1) return false;
  // The counts must add up: 60 remaining fits 12 players and 48 bots, but not 12 and 47.
  if (players > 100 || bots > 99 || remaining != players + bots) return false;
  const int n = r.U8(45);
  if (n > 2) return false;
  for (int i = 0; i < n; ++i) {
    // Two lists of up to two bytes start at 46 and 48. With n = 1, bytes 47 and 49 are not tested.
    if (r.U8(46 + i) == 255 || r.U8(48 + i) == 255) return false;
  }
  return true;
}

int RouteServerCommand(const uint8_t* packet, int size, bool) {
  ReceiveServerCommand(packet, size);
  return 1;
}
int RouteSaleNotice(const uint8_t* packet, int size, bool) {
  ReceiveSaleNotice(packet, size);
  return 1;
}
int RouteNoticeBox(const uint8_t* packet, int size, bool) {
  ReceiveNoticeBox(packet, size);
  return 1;
}
int RouteBattleRoyale(const uint8_t* packet, int size, bool) {
  ReceiveBattleRoyaleState(packet, size);
  return 1;
}

constexpr AnswerRoute kServerCommandRoutes[] = {
    {0xF3, kServerCommandSub, 4, RouteServerCommand},
    {0xF3, kSaleNoticeSub, 4, RouteSaleNotice},
    {0xF3, kNoticeBoxSub, 4, RouteNoticeBox},
    {0xF3, kBattleRoyaleSub, 4, RouteBattleRoyale},
};

}  // namespace

IServerCommandServices& ServerCommandServices() {
  return g_serverCommandServices != nullptr ? *g_serverCommandServices : g_nullServerCommandServices;
}

// Keeps the bare pointer without owning it, so the service must outlive its registration. Null
// brings the default back.
void SetServerCommandServices(IServerCommandServices* services) { g_serverCommandServices = services; }

bool ServerCommandServicesRegistered() { return g_serverCommandServices != nullptr; }

int32_t BattleRoyaleState::Sequence() const {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[8]) | static_cast<uint32_t>(bytes[9]) << 8 |
                              static_cast<uint32_t>(bytes[10]) << 16 | static_cast<uint32_t>(bytes[11]) << 24);
}

const BattleRoyaleState* CurrentBattleRoyaleState(uint32_t nowTick) {
  // Unsigned subtraction survives the wrap of the tick counter: arrival 0xFFFFFF00 and now 0x100
  // give 512 ms. An age of 7999 still counts, 8000 does not.
  if (!g_battleRoyale || nowTick - g_battleRoyale->arrivalTick >= kBattleRoyaleStateLifeMs) return nullptr;
  // Points into the held state itself: the next accepted packet overwrites it in place and a reset
  // ends it, so callers should not keep the pointer.
  return &*g_battleRoyale;
}

void ResetBattleRoyaleState() { g_battleRoyale.reset(); }

void ReceiveServerCommand(const uint8_t* packet, int size) {
  const AnswerReader reader(packet, size, "ReceiveServerCommand");
  if (!reader.Has(4, 1)) return;
  const int command = reader.U8(4);
  if (command > kLastServerCommand) return;
  RunCommand(command, reader.U8(5), reader.U8(6));
}

void ReceiveSaleNotice(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kSaleNoticeMinSize) return;
  const AnswerReader reader(packet, size, "ReceiveSaleNotice");
  assets::ITEM item;
  if (!world::ParseItemBytes(packet + 14, world::kItemByteCount, item)) return;
  std::string name = ServerCommandServices().ItemTooltipName(item);
  if (!name.empty()) {
    const std::string prefix = text::GetGlobalText(620) + " ";
    // The prefix is text 620 and a space. It goes only when the low six bits of item byte 3 are
    // not all zero and the name starts with it in any letter case.
    if ((packet[14 + 3] & 0x3F) != 0 && name.size() >= prefix.size() &&
        EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) {
      name.erase(0, prefix.size());
    }
    const std::string line = text::FormatTextArgs("[SELL] %s", {name});
    const std::string seller = reader.Text(4, 10);
    ServerCommandServices().ShowHeadChatByName(seller, line);
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
      chat->AddText(seller, line, ui::TYPE_POST_MESSAGE, 0, &item);
  }
  // Stands outside the name test, so a parsed item without a name still sounds.
  WorldPopulationServices().PlaySound(38);
}

void ReceiveNoticeBox(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kNoticeBoxSize) return;
  const AnswerReader reader(packet, size, "ReceiveNoticeBox");
  const bool highlightAll = reader.U8(5) != 0;
  // The smallest accepted packet holds exactly twelve lines, 71 + 12 * 80 = 1031, so a larger
  // count would lead past its end.
  const int count = std::min<int>(reader.U8(6), kNoticeBoxMaxLines);
  ui::TContainer<ui::CNewUICommonMessageBox> container;
  ui::CNewUICommonMessageBox* box = ui::CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  if (box == nullptr) return;
  box->Initialize(ui::kCommonBoxOk, reader.Text(7, 64), kNoticeTitleColor, 0, kNoticeBoxDepth);
  for (int i = 0; i < count; ++i) {
    const int offset = 71 + 80 * i;
    if (reader.U8(offset) == 0) continue;
    // Without the flag only the last counted line is highlighted; if that line is empty it is
    // skipped and no line stands out.
    const uint32_t color = highlightAll || i == count - 1 ? kNoticeHighlightColor : kNoticeLineColor;
    box->AddMsg(reader.Text(offset, 80), color, 0);
  }
}

bool ReceiveBattleRoyaleState(const uint8_t* packet, int size) {
  if (packet == nullptr || size != kBattleRoyaleStateSize) return false;
  const AnswerReader reader(packet, size, "ReceiveBattleRoyaleState");
  if (!BattleRoyaleFieldsPass(reader)) return false;
  BattleRoyaleState state;
  std::memcpy(state.bytes, packet, sizeof state.bytes);
  state.secondList = reader.U16LE(48);
  state.arrivalTick = client::GetClientTickCount();
  g_battleRoyale = state;
  return true;
}

std::span<const AnswerRoute> ServerCommandAnswerRoutes() { return kServerCommandRoutes; }

}  // namespace qx::network
