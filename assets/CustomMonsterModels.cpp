#include "assets/CustomMonsterModels.h"

#include <algorithm>
#include <cstring>

#include "app/PackSections.h"

namespace qx::assets {

namespace {

template <size_t N>
void CopyText(std::array<char, N>& to, const uint8_t* from) {
  std::memcpy(to.data(), from, N);
  to.back() = '\0';
}

}  // namespace

bool CustomMonster::IsUsed() const { return type != -1 && file[0] != '\0'; }

void CustomMonster::Reset() {
  type = -1;
  file.fill('\0');
  folder.fill('\0');
}

CustomMonster DecodeCustomMonster(const uint8_t* record) {
  CustomMonster monster;
  monster.type = client::RecordInt32(record, 0);
  // The stored model number is not trusted: a model counts only once loaded.
  monster.model = -1;
  monster.kind = client::RecordInt32(record, 8);
  monster.scale = client::RecordFloat(record, 12);
  CopyText(monster.name, record + 16);
  CopyText(monster.folder, record + 48);
  CopyText(monster.file, record + 112);
  return monster;
}

std::vector<CustomMonster> DecodeCustomMonsters(const uint8_t* bytes, size_t size, int count) {
  std::vector<CustomMonster> monsters;
  if (bytes == nullptr || count <= 0) return monsters;
  const size_t fit = std::min(static_cast<size_t>(count), size / CustomMonster::kPackSize);
  monsters.reserve(fit);
  for (size_t i = 0; i < fit; ++i) monsters.push_back(DecodeCustomMonster(bytes + i * CustomMonster::kPackSize));
  return monsters;
}

bool MonsterNameAt::IsUsed() const { return type != -1 && name[0] != '\0'; }

void MonsterNameAt::Reset() {
  type = -1;
  x = -1;
  y = -1;
  name.fill('\0');
  extra = -1;
}

}  // namespace qx::assets
