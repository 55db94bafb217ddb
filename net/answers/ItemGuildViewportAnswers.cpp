// The dropped-item and guild viewport answers and the guild relation mark.
#include <string>

#include "net/SocialState.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/ViewportAnswers.h"
#include "net/answers/WorldPopulationServices.h"
#include "net/answers/WorldEntryGuard.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterActions.h"

namespace qx::network {

using world::CHARACTER;

namespace {

// Two bytes of key, two of cell position and twelve of item data.
constexpr int kItemRecordSize = 16;
// The guild number takes four bytes, then come status, type and relationship with one each, then
// the key with two; the last three bytes are not read here.
constexpr int kGuildRecordSize = 12;
constexpr int kGuildSiegeWorld = 30;

// The enemy guild's cache index of the war state, looked up once per war.
int& EnemyGuildMarkIndex() { return GetGuildWarState().enemyIndex; }

// Searches by name only while the cached index is -1. An empty name leaves it at -1, so the next
// call tries again. Once found, the index stays until ResetEnemyGuildMarkIndex runs; without that
// reset a new war would still mark the earlier enemy.
int EnemyGuildIndex(IWorldPopulationServices& services) {
  if (EnemyGuildMarkIndex() != -1) return EnemyGuildMarkIndex();
  const std::string name = services.EnemyGuildName();
  if (!name.empty()) EnemyGuildMarkIndex() = services.FindGuildIndexByName(name);
  return EnemyGuildMarkIndex();
}

// Gives 2 for the enemy guild during a war, 1 for the hero's own guild and 0 otherwise; the enemy
// test comes last and wins if both match. The tests against -1 keep a hero without a guild from
// matching a character whose index is -1 too.
uint8_t RelationMarkOf(const CHARACTER& character, IWorldPopulationServices& services) {
  uint8_t mark = 0;
  const int hero = services.HeroGuildIndex();
  if (hero != -1 && hero == character.GuildMarkIndex) mark = 1;
  if (services.GuildWarOn()) {
    const int enemy = EnemyGuildIndex(services);
    if (enemy != -1 && enemy == character.GuildMarkIndex) mark = 2;
  }
  return mark;
}

// A wire key names its slot only below the table's size; the item tables
// of old treated larger keys as slot 0, which lost whatever lay there.
world::DroppedItem* DroppedItemOfKey(int key, const char* answer) {
  world::DroppedItem* record = world::GetDroppedItem(key);
  if (record == nullptr) {
    ClientLogWrite("[NET] %s: item key %d is outside the %d dropped items; ignored\r\n", answer, key,
                        world::kMaxDroppedItems);
  }
  return record;
}

}  // namespace

void ResetEnemyGuildMarkIndex() { EnemyGuildMarkIndex() = -1; }

void UpdateGuildRelationMark(CHARACTER& character) {
  if (!character.IsLive()) return;
  character.GuildRelationMark = RelationMarkOf(character, WorldPopulationServices());
}

// Recomputes the mark of each live character, for changes that touch more than one of them, such
// as a new hero guild or the start of a war.
void RefreshGuildRelationMarks() {
  IWorldPopulationServices& services = WorldPopulationServices();
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    CHARACTER* c = world::GetCharacter(i);
    if (c != nullptr && c->IsLive()) c->GuildRelationMark = RelationMarkOf(*c, services);
  }
}

int ReceiveCreateItemViewport(const uint8_t* packet, int size, bool) {
  // An answer the guard turns down is skipped unread, yet 1 is returned so that it does not count
  // as malformed.
  if (!AnswerAfterWorldEntry("ReceiveCreateItemViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveCreateItemViewport");
  const CountedList items = reader.List(reader.U8(4), 5, kItemRecordSize);
  for (int i = 0; i < items.count; ++i) {
    const int at = items.RecordOffset(i);
    // The low 15 bits name the slot and the top bit is a separate flag passed on to
    // CreateDroppedItem: 0x8005 means slot 5 with the flag set.
    const uint16_t wire = reader.U16BE(at);
    world::DroppedItem* record = DroppedItemOfKey(wire & 0x7FFF, "ReceiveCreateItemViewport");
    if (record == nullptr) continue;
    record->Key = static_cast<uint16_t>(wire & 0x7FFF);
    uint8_t bytes[12];
    reader.Bytes(at + 4, bytes, sizeof(bytes));
    // A cell is 100 units wide and the added half puts the item at its centre: cell 10 gives 1050.
    const float position[3] = {(reader.U8(at + 2) + 0.5f) * 100.0f, (reader.U8(at + 3) + 0.5f) * 100.0f, 0.0f};
    world::CreateDroppedItem(*record, bytes, position, (wire & 0x8000) != 0);
  }
  return 1;
}

int ReceiveDeleteItemViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveDeleteItemViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveDeleteItemViewport");
  const CountedList keys = reader.List(reader.U8(4), 5, 2);
  for (int i = 0; i < keys.count; ++i) {
    world::DroppedItem* record = DroppedItemOfKey(reader.U16BE(keys.RecordOffset(i)), "ReceiveDeleteItemViewport");
    // Clearing Live is all that happens to the slot here; the other fields keep their values.
    if (record != nullptr) record->Object.Live = 0;
  }
  return 1;
}

int ReceiveGuildViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveGuildViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveGuildViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  const CountedList records = reader.List(reader.U8(4), 5, kGuildRecordSize);
  for (int i = 0; i < records.count; ++i) {
    const int at = records.RecordOffset(i);
    const int key = reader.U16BE(at + 7) & 0x7FFF;
    CHARACTER* c = CharacterInView(key, "ReceiveGuildViewport");
    if (c != nullptr) {
      c->GuildStatus = reader.U8(at + 4);
      c->GuildType = reader.U8(at + 5);
      c->GuildRelationship = reader.U8(at + 6);
      const uint32_t number = reader.U32LE(at);
      int index = services.FindGuildIndex(number);
      // An unknown guild is requested and appended at once, so the character gets an index without
      // waiting for the reply.
      if (index == -1) {
        services.RequestGuildInfo(number);
        index = services.AppendGuild(number);
      }
      c->GuildMarkIndex = static_cast<int16_t>(index);
      // Has to follow the assignment of GuildMarkIndex, because the mark is computed from it.
      UpdateGuildRelationMark(*c);
      if (c == world::Hero)
        ClientLogWrite("[GUILD] hero in guild %u with status %d\r\n", static_cast<unsigned>(number),
                       static_cast<int>(c->GuildStatus));
    }
    // Runs for each record, even when its character is not in view.
    if (world::CurrentWorld() == kGuildSiegeWorld) services.RefreshSiegeWindow();
  }
  return 1;
}

}  // namespace qx::network
