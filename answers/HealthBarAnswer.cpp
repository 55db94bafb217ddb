/*
 * Copies each entry of a health-bar answer to the hero state services, then writes the level into
 * the matching monster and resets its name. The entry count in the packet is cut to the whole
 * records that the frame can hold, so the loop stays inside the packet.
 */
#include "answers/HealthBarAnswer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/GameDataTables.h"
#include "answers/AnswerReader.h"
#include "answers/HeroStateServices.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr int kHealthBarRecordSize = 14;
constexpr uint8_t kHealthBarPlayerKind = 1;

void SetHealthBarName(world::CHARACTER& c, const std::string& name) {
  const size_t length = std::min(name.size(), sizeof c.Name - 1);
  // A longer name is cut by bytes to leave room for the closing zero, since Name is a fixed array.
  std::memcpy(c.Name, name.data(), length);
  c.Name[length] = '\0';
}

// The monster-table name of its class, else its own name cut before " (Lv ".
std::string ShownMonsterName(const world::CHARACTER& c) {
  const char* tableName = assets::GetMonsterName(c.MonsterIndex);
  if (tableName != nullptr && tableName[0] != '\0') return tableName;
  std::string name = c.Name;
  const size_t cut = name.find(" (Lv ");
  if (cut != std::string::npos) name.resize(cut);
  return name;
}

}  // namespace

int ReceiveHealthBar(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHealthBar");
  // Whole records after the 6-byte head: a size of 34 gives 28 / 14 = 2, so a stated count of 5
  // becomes 2.
  const int fit = size <= 6 ? 0 : (size - 6) / kHealthBarRecordSize;
  int count = reader.U8(5);
  if (count > fit) {
    ClientLogWrite("[HealthBar] pacote inconsistente: Value=%d cabe=%d (tamanho %d)\r\n", count, fit, size);
    count = fit;
  }
  IHeroStateServices& services = HeroStateServices();
  for (int i = 0; i < count; ++i) {
    const int at = 6 + i * kHealthBarRecordSize;
    HealthBarEntry entry;
    entry.key = reader.U16BE(at);
    entry.lifePercent = reader.U8(at + 2);
    entry.shieldPercent = reader.U8(at + 3);
    entry.level = reader.U16LE(at + 4);
    entry.life = reader.U32LE(at + 6);
    entry.maximumLife = reader.U32LE(at + 10);
    services.SetHealthBar(entry);
    // Level 0 still updates the bar above, but leaves the character's own level and name alone.
    if (entry.level == 0) continue;
    world::CHARACTER* c = world::GetCharacter(world::FindCharacterIndex(entry.key));
    if (c == nullptr || c->Object.Kind == kHealthBarPlayerKind || c->Object.Live == 0) continue;
    c->LookVariant = static_cast<int16_t>(entry.level);
    const std::string name = ShownMonsterName(*c);
    // An empty result keeps the old name.
    if (!name.empty() && name != c->Name) SetHealthBarName(*c, name);
  }
  return 1;
}

}  // namespace qx::network
