/*
 * Turns server frames for six heads into calls on the feature services, with the guild and speed
 * answers also writing game records directly. The route table pairs each head with a handler; a
 * handler reads through AnswerReader, checks that its fields lie inside the frame, passes them on
 * and returns 1 even when it drops the frame. Handlers ask FeatureAnswerServices() for their
 * target, which falls back to a built-in object when none is registered, so they need no null
 * test. The service defaults defined near the end carry the event answers on to the map code.
 */
#include "answers/FeatureAnswers.h"

#include <algorithm>

#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/FeatureRequests.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/ReravorEventState.h"
#include "world/maps/event/ThornvaleMap.h"

namespace qx::network {

namespace {

// The base class itself serves as the fallback. Most of its methods do nothing, but the Reravor
// and Thornvale setters still reach the maps, so those events work with no service registered.
IFeatureAnswerServices g_nullFeatureAnswerServices;
IFeatureAnswerServices* g_featureAnswerServices = nullptr;

// A frame that starts with 0xC2 has one more header byte, so its sub code sits at 4 instead of 3.
int SubCodeOf(const AnswerReader& reader) { return reader.U8(reader.U8(0) == 0xC2 ? 4 : 3); }

// The order of valueOffsets becomes the order of values. Ten ids start at idsAt and ten counts
// follow 40 bytes later: with idsAt 32, ids fill bytes 32 to 71 and counts 72 to 111. The caller
// checks that range first.
ResetRequirements ReadRequirements(const AnswerReader& reader, std::initializer_list<int> valueOffsets, int idsAt) {
  ResetRequirements requirements;
  for (int offset : valueOffsets) requirements.values.push_back(reader.U32LE(offset));
  for (size_t i = 0; i < 10; ++i) {
    requirements.itemIds[i] = reader.U32LE(idsAt + 4 * static_cast<int>(i));
    requirements.counts[i] = reader.U32LE(idsAt + 40 + 4 * static_cast<int>(i));
  }
  return requirements;
}

void ReceiveInventoryExtensions(const AnswerReader& reader) {
  IFeatureAnswerServices& services = FeatureAnswerServices();
  const int maximum = services.MaxInventoryExtensions();
  int open = reader.U8(4);
  // A count out of range becomes 0 rather than the maximum. With a maximum of 4, a byte of 4 stays
  // 4, while 5 gives 0.
  if (open >= 5 || open > maximum) open = 0;
  const uint32_t price = reader.U32LE(8);
  // Another extension is offered below both 4 and the maximum, and a price of 0 means none is on
  // offer. With a maximum of 4 and a price of 100, 3 open gives true and 4 open gives false.
  const bool further = open < 4 && open < maximum && price != 0;
  services.SetInventoryExtensionPrice(price);
  services.SetInventoryExtensions(open, further);
}

void ReceiveInvasionStart(const AnswerReader& reader) {
  IFeatureAnswerServices& services = FeatureAnswerServices();
  const int invasion = static_cast<int>(reader.U32LE(8));
  // The number was read unsigned, so a value from 0x80000000 up turns negative in the cast and is
  // caught by the first test.
  if (invasion < 0 || invasion >= kMaxInvasions) return;
  // The start is told before its rows, so the service knows the invasion by the time monsters are
  // added to it.
  services.StartInvasion(invasion, reader.U32LE(76), reader.Text(12, 64));
  const uint32_t rows = reader.U32LE(80);
  // Only the whole rows inside the frame, and no more than the count.
  const int fit = reader.RecordsThatFit(84, 12);
  // The index is compared as unsigned because the row count is a full 32-bit value. A 120-byte
  // frame has room for (120 - 84) / 12 = 3 rows, so a count of 5 still adds 3.
  for (int i = 0; i < fit && static_cast<uint32_t>(i) < rows; ++i) {
    const int at = 84 + 12 * i;
    services.AddInvasionMonster(invasion, {reader.U32LE(at), reader.U32LE(at + 4), reader.U32LE(at + 8)});
  }
}

int ReceiveFeature4E(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveFeature4E");
  IFeatureAnswerServices& services = FeatureAnswerServices();
  switch (SubCodeOf(reader)) {
    case 0x1A:
      if (reader.Has(8, 4)) ReceiveInventoryExtensions(reader);
      break;
    case 0x39:
      // Six values and twenty list entries take 24 + 80 = 104 bytes from offset 8. The value at 28
      // goes fourth, ahead of those at 20 and 24, so the offsets must not be sorted.
      if (reader.Has(8, 104)) services.SetResetInfo(ReadRequirements(reader, {8, 12, 16, 28, 20, 24}, 32));
      break;
    case 0x3A:
      // One value more than the plain reset, which moves the lists to 36 and the end to 116. Here
      // the value at 32 is the one taken early.
      if (reader.Has(8, 108)) services.SetMasterResetInfo(ReadRequirements(reader, {8, 12, 16, 20, 32, 24, 28}, 36));
      break;
    case 0x3E:
      if (reader.Has(8, 16) && services.InvasionHudEnabled()) {
        const int invasion = static_cast<int>(reader.U32LE(8));
        if (invasion >= 0 && invasion < kMaxInvasions)
          services.UpdateInvasionMonster(invasion, {reader.U32LE(12), reader.U32LE(16), reader.U32LE(20)});
      }
      break;
    case 0x3F:
      if (reader.Has(8, 76) && services.InvasionHudEnabled()) ReceiveInvasionStart(reader);
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveGuildLeave(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveGuildLeave");
  if (!reader.Has(3, 2)) return 1;
  // The top bit is not part of the character key and is masked off: 0x8123 looks up 0x0123.
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(3) & 0x7FFF));
  if (character == nullptr) return 1;
  character->GuildType = 255;
  character->GuildStatus = 0;
  character->GuildRelationship = 0;
  character->GuildMarkIndex = -1;
  // Called after the fields are cleared, so the service already sees the character without a
  // guild.
  FeatureAnswerServices().GuildLeft();
  return 1;
}

int ReceiveWarpChainStart(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveWarpChainStart");
  // Five bytes from 3 cover the flag and the 32-bit start value behind it. A flag other than 1
  // leaves the chain start as it was.
  if (!reader.Has(3, 5) || reader.U8(3) != 1) return 1;
  SetWarpKeyChainStart(reader.U32LE(4));
  return 1;
}

// The info window belongs to certain pairs of the two bytes: (3, 3) and (2, 9) show it, while (3,
// 4) and (2, 5) do not.
bool ShowsReravorInfo(int state, int detail) {
  if (state == 3) return detail == 3;
  if (state != 2) return false;
  for (int shown : {3, 4, 8, 9, 13, 14}) {
    if (detail == shown) return true;
  }
  return false;
}

int ReceiveReravor(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveReravor");
  IFeatureAnswerServices& services = FeatureAnswerServices();
  const int sub = reader.U8(3);
  switch (sub) {
    case 0x00:
      if (reader.Has(4, 8)) {
        const uint8_t bytes[4] = {reader.U8(4), reader.U8(5), reader.U8(6), reader.U8(7)};
        services.SetReravorEntryInfo(bytes, reader.U32LE(8));
      }
      break;
    case 0x01:
      if (reader.Has(4, 1)) services.SetReravorEntryResult(reader.U8(4));
      break;
    case 0x03:
      // Outside world 39 this sub code is dropped whole, state included, whereas 0x02 applies its
      // state in any world.
      if (!reader.Has(4, 2) || services.CurrentWorld() != kReravorThirdWorld) break;
      {
        const bool show = ShowsReravorInfo(reader.U8(4), reader.U8(5));
        const bool visible = services.IsWindowVisible(kReravorInfoWindow);
        // The window is touched just when its visibility has to change, so repeated state frames
        // do not show or hide it again.
        if (show != visible) WorldPopulationServices().ShowWindow(kReravorInfoWindow, show);
      }
      [[fallthrough]];
    case 0x02:
      if (reader.Has(4, 2)) {
        services.SetReravorState(reader.U8(4), reader.U8(5));
        services.SetReravorTerrainState(reader.U8(4), reader.U8(5));
      }
      break;
    case 0x04:
      if (reader.Has(4, 1)) services.SetReravorBossFlag(reader.U8(4));
      break;
    case 0x05:
      if (reader.Has(4, 4)) services.SetReravorTime(reader.U32LE(4));
      break;
    case 0x06:
      // The result is read at byte 6, not at 4 like the other sub codes.
      if (reader.Has(6, 1)) services.SetReravorResult(reader.U8(6));
      break;
    case 0x07:
      if (reader.Has(4, 2)) services.SetReravorCounts(reader.U8(4), reader.U8(5));
      break;
    case 0x10:
    case 0x11:
    case 0x12:
      if (reader.Has(4, 2)) services.SetThornvaleState(reader.U8(4), reader.U8(5));
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveLettersAndItemLinks(const uint8_t* packet, int size, bool) {
  if (packet == nullptr || size < 4 || packet[0] != 0xC1) return 1;
  const AnswerReader reader(packet, size, "ReceiveLettersAndItemLinks");
  // The exact size stands in for a range check, since the last byte read is 11. There is no return
  // after an offer, so the item-link feed is handed that frame too.
  if (reader.U8(3) == 0x75 && size == kLetterOfferSize) {
    FeatureAnswerServices().SetLetterOfferState(reader.U16LE(4), reader.U32LE(6),
                                                MakeLetterOfferView(reader.U8(10), reader.U8(11)));
  }
  FeatureAnswerServices().OfferItemLinkFrame(packet, size);
  return 1;
}

int ReceiveHeroSpeeds(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHeroSpeeds");
  if (!reader.Has(3, 9) || reader.U8(3) != 0x30 || assets::CharacterAttr == nullptr) return 1;
  assets::CharacterAttr->attack_speed = reader.U32LE(4);
  assets::CharacterAttr->magic_speed = reader.U32LE(8);
  return 1;
}

constexpr AnswerRoute kFeatureRoutes[] = {
    {0x4E, kAnyCode, 4, ReceiveFeature4E},
    {0x5D, kAnyCode, 3, ReceiveGuildLeave},
    {0x8E, kAnyCode, 3, ReceiveWarpChainStart},
    {0xD1, kAnyCode, 4, ReceiveReravor},
    {0xD7, kAnyCode, 3, ReceiveLettersAndItemLinks},
    {0xEC, kAnyCode, 3, ReceiveHeroSpeeds},
};

}  // namespace

LetterOfferView MakeLetterOfferView(int state, int error) {
  LetterOfferView view;
  // An error outranks the state: (1, 2) gives state 0 and the button that asks again, whatever
  // offer state came with it.
  if (error != 0) {
    view.state = 0;
    view.button = "Verificar";
    view.line = error == 2 ? "Esta carta não possui uma oferta pendente."
                           : "Não foi possível consultar. Clique em Verificar.";
  } else {
    view.state = state;
    view.button = "Aceitar";
    view.line = state == 1   ? "Oferta pendente. A troca será combinada no jogo."
                : state == 2 ? "Oferta aceita. Combine a troca com o ofertante."
                             : "Oferta recusada. O ofertante será avisado por carta.";
  }
  // The limit counts bytes, not letters. The texts above are all shorter, so it matters once a
  // longer one is put in.
  if (view.line.size() > kLetterOfferLineLimit) view.line.resize(kLetterOfferLineLimit);
  return view;
}

int IFeatureAnswerServices::CurrentWorld() { return world::GetMapManager().WorldActive; }

void IFeatureAnswerServices::SetReravorState(int state, int detail) { world::Reravor3rdMap::SetStage(state, detail); }

void IFeatureAnswerServices::SetReravorTerrainState(int state, int detail) {
  world::Reravor3rdMap::SetTerrainState(state, detail);
}

void IFeatureAnswerServices::SetReravorBossFlag(int flag) { world::Reravor3rdMap::SetMayaEffect(flag); }
void IFeatureAnswerServices::SetReravorResult(int result) { world::Reravor3rdMap::SetResult(result); }
void IFeatureAnswerServices::SetThornvaleState(int state, int detail) {
  // The map may not exist, and then the state is dropped. Both bytes come from U8 in
  // ReceiveReravor, so narrowing them loses nothing.
  if (world::TALVEN4A::CGM_Thornvale* map = world::TALVEN4A::FindThornvaleMap())
    map->SetState(static_cast<uint8_t>(state), static_cast<uint8_t>(detail));
}
void IFeatureAnswerServices::SetReravorCounts(int first, int second) {
  world::Reravor3rdMap::SetInfoCounts(first, second);
}

IFeatureAnswerServices& FeatureAnswerServices() {
  return g_featureAnswerServices != nullptr ? *g_featureAnswerServices : g_nullFeatureAnswerServices;
}

// The pointer is kept without ownership: the object must outlive its registration, and nullptr
// brings the fallback back.
void SetFeatureAnswerServices(IFeatureAnswerServices* services) { g_featureAnswerServices = services; }

bool FeatureAnswerServicesRegistered() { return g_featureAnswerServices != nullptr; }

std::span<const AnswerRoute> FeatureAnswerRoutes() { return kFeatureRoutes; }

}  // namespace qx::network
