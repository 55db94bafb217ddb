// The static game tables read once at start-up: NPC dialogue pages, the chat
// and name filter words, the warp gates, monster names and levels and the
// skill records, with the few look-ups that belong to them. (The monster
// skill rows are assets/MonsterSkillTable.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::assets {

// ---- Tables ---------------------------------------------------------------

inline constexpr int kDialogPages = 200;
inline constexpr size_t kDialogRecordSize = 1024;
inline constexpr int kDialogAnswers = 10;

struct DialogRecord {
  char Text[300] = {};
  int32_t AnswerCount = 0;
  int32_t NextPage[kDialogAnswers] = {};
  int32_t Action[kDialogAnswers] = {};
  char Answers[kDialogAnswers][64] = {};
};
DialogRecord* DialogTable();

inline constexpr size_t kFilterWordSize = 20;
inline constexpr int kFilterWords = 1000;
inline constexpr int kFilterNames = 500;

// Zero-terminated words of at most 19 characters.
struct FilterList {
  char (*Words)[kFilterWordSize];
  int Capacity;
  int Count;
};
FilterList& FilterWordList();
FilterList& FilterNameList();

inline constexpr int kGateRecords = 1024;
inline constexpr size_t kGateRecordSize = 14;

struct GateRecord {
  uint8_t Kind = 0;  // 1 marks an entrance area
  uint8_t World = 0;
  uint8_t X1 = 0;
  uint8_t Y1 = 0;
  uint8_t X2 = 0;  // inclusive
  uint8_t Y2 = 0;
  uint16_t Target = 0;
  uint16_t Carried1 = 0;
  uint16_t Level = 0;  // minimum hero level to pass
  uint16_t Carried2 = 0;
};

inline constexpr int kSkillRecords = 650;
inline constexpr size_t kSkillRecordSize = 88;

// One skill record as the skill file holds it; the name comes first.
struct SKILL_ATTRIBUTE {
  uint8_t Bytes[kSkillRecordSize] = {};
  const char* Name() const { return reinterpret_cast<const char*>(Bytes); }
  uint8_t UseType() const { return Bytes[74]; }
  // Counted into the hero's master skill number.
  bool IsMasterSkill() const { return Bytes[55] == 1; }
  // The kind is the use-type byte: 4 marks an enhancement that takes the place of its link.
  uint8_t Kind() const { return Bytes[74]; }
  // The fields of the master skill tree: the skill this one upgrades (0 or 75
  // ends a chain), the row in its tree (0 = not a tree skill), the cell of the
  // master icon sheet and which kind of bonus the learned value is (1 to 4).
  uint32_t Link() const {
    return static_cast<uint32_t>(Bytes[56]) | (static_cast<uint32_t>(Bytes[57]) << 8) |
           (static_cast<uint32_t>(Bytes[58]) << 16) | (static_cast<uint32_t>(Bytes[59]) << 24);
  }
  uint8_t MasterRank() const { return Bytes[61]; }
  uint16_t IconNumber() const { return static_cast<uint16_t>(Bytes[62] | (Bytes[63] << 8)); }
  uint8_t ValueKind() const { return Bytes[64]; }
};

// The two heap tables the start-up allocates (zeroed) before the loaders run;
// empty until then.
std::vector<GateRecord>& GateTable();
std::vector<SKILL_ATTRIBUTE>& SkillAttributeTable();
void AllocateGameDataTables();
void ReleaseGameDataTables();

inline constexpr int kMonsterNameRows = 1024;
inline constexpr size_t kMonsterNameSize = 32;

struct MONSTER_NAME_ENTRY {
  uint16_t Type = 0;
  char Name[kMonsterNameSize] = {};
  uint16_t Level = 0;
};
struct MonsterNames {
  MONSTER_NAME_ENTRY Rows[kMonsterNameRows];
  int Count = 0;
};
MonsterNames& MonsterNameTable();

// The rows that follow the file's monster names.
struct BuiltInMonsterName {
  uint16_t type;
  const char* name;
  uint16_t level;
};
const BuiltInMonsterName* BuiltInMonsterNames(size_t& count);

// Empties every table (tests).
void ClearGameDataTables();

// ---- Checksum keys ----------------------------------------------------------

// [Data] SkillKey and FilterNameKey of the deployment file (16 bits each).
bool LoadGameDataTableKeys(std::string& error);
void SetGameDataTableKeys(uint16_t skillKey, uint16_t filterNameKey);

// ---- Loaders -----------------------------------------------------------------

// A binary table that cannot be opened or does not hold its block, or whose
// checksum does not match, logs "<path> - Arquivo não encontrado." or
// "<path> - Arquivo corrompido.", shows it and asks the client to quit with
// code 1; the table keeps what it held.
void LoadDialogTable(const char* path);
void LoadMonsterNames(const char* path);
void LoadMonsterLevels(const char* path);
void LoadSkillTable(const char* path);
void LoadGateTable(const char* path);
void LoadFilterTable(const char* path);
void LoadFilterNameTable(const char* path);

// The two lines and the quit request above (also used by the monster skill table).
void ReportDataTableMissing(const std::string& path);
void ReportDataTableCorrupt(const std::string& path);

// ---- Look-ups ----------------------------------------------------------------

// The name of the first row of the type (all rows searched, filled or not),
// else a custom monster's non-empty name, else null.
const char* GetMonsterName(int32_t type);
// False for a skill number above 649.
bool IsSkillUseType1(uint32_t skill);
bool IsSkillUseType3(uint32_t skill);

}  // namespace qx::assets
