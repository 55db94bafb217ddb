#include "assets/GameDataTables.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileFault.h"
#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/ExitPaths.h"
#include "assets/MonsterManager.h"
#include "assets/ScriptTokenizer.h"
#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"

namespace qx::assets {

namespace {

DialogRecord g_dialogs[kDialogPages];
char g_filterWords[kFilterWords][kFilterWordSize];
char g_filterNames[kFilterNames][kFilterWordSize];
FilterList g_filterWordList{g_filterWords, kFilterWords, 0};
FilterList g_filterNameList{g_filterNames, kFilterNames, 0};
std::vector<GateRecord> g_gates;
std::vector<SKILL_ATTRIBUTE> g_skills;
MonsterNames g_monsterNames;

uint16_t g_skillKey = 0;
uint16_t g_filterNameKey = 0;
bool g_keysKnown = false;

constexpr BuiltInMonsterName kBuiltInNames[] = {
    {900, "Golden Rabbit", 17},    {901, "Golden Goblin", 18},   {902, "Golden Wolf", 43},
    {903, "Golden Spider", 36},    {904, "Golden Orc", 55},      {905, "Golden Yeti", 46},
    {906, "Golden Lizard", 66},    {907, "Golden Golem", 72},    {908, "Golden Serpent", 84},
    {909, "Golden Wyvern", 94},    {910, "Golden Ogre", 96},     {911, "Golden Knight", 88},
    {912, "Golden Troll", 100},    {913, "Golden Wraith", 93},   {914, "Golden Basilisk", 98},
    {915, "Golden Dragon", 105},
};

void ReportAndQuit(const std::string& text) {
  ClientLogWrite("%s\r\n", text.c_str());
  // A start-up table the client cannot do without: the start-up failure code.
  client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, 1);
}

// A text list read to its end without its closing "end" line was cut short
// (or is no such list); the rows before stay.
void LogScriptWithoutEnd(const char* path, int rows) {
  ClientLogWrite("[DataTables] %s ends without its \"end\" line after %d rows: cut short or not a list\r\n", path,
                 rows);
}

bool HoldsControlByte(const char* text) {
  for (; *text != '\0'; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return true;
  }
  return false;
}

void LogShortFile(const char* path, int records, int expected) {
  ClientLogWrite("[DataTables] %s ends after %d of %d records\r\n", path, records, expected);
}

void CopyTableText(char* target, const uint8_t* source, size_t size) {
  std::memcpy(target, source, size);
  target[size - 1] = '\0';  // a reader never runs past its field
}

bool EnsureKeys() {
  if (g_keysKnown) return true;
  std::string error;
  if (LoadGameDataTableKeys(error)) return true;
  ClientLogWrite("[DataTables] %s\r\n", error.c_str());
  return false;
}

// Reads a block of records and the u32 behind it; false (reported as
// corrupt) when the file holds less.
bool ReadBlock(client::data::DataFileReader& file, const char* path, std::vector<uint8_t>& block, uint32_t& trailer) {
  uint8_t tail[4] = {};
  if (!file.ReadExact(block.data(), static_cast<int>(block.size())) || !file.ReadExact(tail, 4)) {
    ClientLogWrite("[DataTables] %s is shorter than its %zu-byte block\r\n", path, block.size() + 4);
    ReportDataTableCorrupt(path);
    return false;
  }
  client::ByteReader(tail, 4).U32(trailer);
  return true;
}

void LoadFilterList(const char* path, FilterList& list, bool checked) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportDataTableMissing(path);
    return;
  }
  std::vector<uint8_t> block(static_cast<size_t>(list.Capacity) * kFilterWordSize, 0);
  uint32_t trailer = 0;
  if (!ReadBlock(file, path, block, trailer)) return;
  if (checked) {
    if (!EnsureKeys() || client::ComputeDataChecksum(block.data(), block.size(), g_filterNameKey) != trailer) {
      ReportDataTableCorrupt(path);
      return;
    }
  }
  list.Count = list.Capacity;
  int notText = 0;
  for (int i = 0; i < list.Capacity; ++i) {
    uint8_t* record = block.data() + static_cast<size_t>(i) * kFilterWordSize;
    client::ApplyXorMask3(record, kFilterWordSize);
    CopyTableText(list.Words[i], record, kFilterWordSize);
    if (list.Words[i][0] == '\0') {
      list.Count = i;
      break;
    }
    if (HoldsControlByte(list.Words[i])) ++notText;
  }
  // The word list has no checksum: words that are no text tell a damaged file.
  if (notText > 0)
    ClientLogWrite("[DataTables] %s: %d of %d words hold control bytes: the file may be damaged\r\n", path, notText,
                   list.Count);
}

}  // namespace

DialogRecord* DialogTable() { return g_dialogs; }
FilterList& FilterWordList() { return g_filterWordList; }
FilterList& FilterNameList() { return g_filterNameList; }
std::vector<GateRecord>& GateTable() { return g_gates; }
std::vector<SKILL_ATTRIBUTE>& SkillAttributeTable() { return g_skills; }
MonsterNames& MonsterNameTable() { return g_monsterNames; }

void AllocateGameDataTables() {
  g_gates.assign(kGateRecords, GateRecord{});
  g_skills.assign(kSkillRecords, SKILL_ATTRIBUTE{});
}

void ReleaseGameDataTables() {
  g_gates.clear();
  g_gates.shrink_to_fit();
  g_skills.clear();
  g_skills.shrink_to_fit();
}

const BuiltInMonsterName* BuiltInMonsterNames(size_t& count) {
  count = std::size(kBuiltInNames);
  return kBuiltInNames;
}

void ClearGameDataTables() {
  for (DialogRecord& page : g_dialogs) page = DialogRecord{};
  std::memset(g_filterWords, 0, sizeof(g_filterWords));
  std::memset(g_filterNames, 0, sizeof(g_filterNames));
  g_filterWordList.Count = 0;
  g_filterNameList.Count = 0;
  std::fill(g_gates.begin(), g_gates.end(), GateRecord{});
  std::fill(g_skills.begin(), g_skills.end(), SKILL_ATTRIBUTE{});
  g_monsterNames = MonsterNames{};
}

bool LoadGameDataTableKeys(std::string& error) {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    error = std::string("cannot read ") + client::kDeploymentPath;
    return false;
  }
  std::vector<unsigned long long> skill;
  std::vector<unsigned long long> filterName;
  if (!client::ReadDeploymentNumbers(text, "Data", "SkillKey", 1, 0xFFFFull, skill, error) ||
      !client::ReadDeploymentNumbers(text, "Data", "FilterNameKey", 1, 0xFFFFull, filterName, error))
    return false;
  SetGameDataTableKeys(static_cast<uint16_t>(skill[0]), static_cast<uint16_t>(filterName[0]));
  return true;
}

void SetGameDataTableKeys(uint16_t skillKey, uint16_t filterNameKey) {
  g_skillKey = skillKey;
  g_filterNameKey = filterNameKey;
  g_keysKnown = true;
}

void ReportDataTableMissing(const std::string& path) { ReportAndQuit(path + " - Arquivo não encontrado."); }
// A file that is there but empty is said to be empty, not damaged.
void ReportDataTableCorrupt(const std::string& path) {
  ReportAndQuit(path + " - " + client::DataFileFaultText(client::FindDataFileFault(path), true) + ".");
}

void LoadDialogTable(const char* path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportDataTableMissing(path);
    return;
  }
  uint8_t record[kDialogRecordSize];
  int outOfRange = 0;
  for (int page = 0; page < kDialogPages; ++page) {
    if (!file.ReadExact(record, static_cast<int>(kDialogRecordSize))) {
      LogShortFile(path, page, kDialogPages);
      return;
    }
    client::ApplyXorMask3(record, kDialogRecordSize);
    DialogRecord& d = g_dialogs[page];
    CopyTableText(d.Text, record, sizeof(d.Text));
    client::ByteReader reader(record + 300, kDialogRecordSize - 300);
    reader.I32(d.AnswerCount);
    for (int32_t& next : d.NextPage) reader.I32(next);
    for (int32_t& action : d.Action) reader.I32(action);
    for (int i = 0; i < kDialogAnswers; ++i) CopyTableText(d.Answers[i], record + 384 + 64 * i, 64);
    if (d.AnswerCount < 0 || d.AnswerCount > kDialogAnswers) ++outOfRange;
  }
  // The pages have no checksum: answer counts beyond the answers tell a damaged file.
  if (outOfRange > 0)
    ClientLogWrite("[DataTables] %s: %d of %d pages count answers outside 0..%d: the file may be damaged\r\n", path,
                   outOfRange, kDialogPages, kDialogAnswers);
}

void LoadGateTable(const char* path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportDataTableMissing(path);
    return;
  }
  if (g_gates.size() != kGateRecords) AllocateGameDataTables();
  uint8_t record[kGateRecordSize];
  int inverted = 0;
  for (int gate = 0; gate < kGateRecords; ++gate) {
    if (!file.ReadExact(record, static_cast<int>(kGateRecordSize))) {
      LogShortFile(path, gate, kGateRecords);
      return;
    }
    client::ApplyXorMask3(record, kGateRecordSize);
    client::ByteReader reader(record, kGateRecordSize);
    GateRecord& g = g_gates[static_cast<size_t>(gate)];
    reader.U8(g.Kind);
    reader.U8(g.World);
    reader.U8(g.X1);
    reader.U8(g.Y1);
    reader.U8(g.X2);
    reader.U8(g.Y2);
    reader.U16(g.Target);
    reader.U16(g.Carried1);
    reader.U16(g.Level);
    reader.U16(g.Carried2);
    if (g.Kind != 0 && (g.X1 > g.X2 || g.Y1 > g.Y2)) ++inverted;
  }
  // The table has no checksum: gates whose corners are the wrong way round tell a damaged file.
  if (inverted > 0)
    ClientLogWrite("[DataTables] %s: %d gates have their corners the wrong way round: the file may be damaged\r\n",
                   path, inverted);
}

void LoadSkillTable(const char* path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportDataTableMissing(path);
    return;
  }
  std::vector<uint8_t> block(kSkillRecords * kSkillRecordSize, 0);
  uint32_t trailer = 0;
  if (!ReadBlock(file, path, block, trailer)) return;
  if (!EnsureKeys() || client::ComputeDataChecksum(block.data(), block.size(), g_skillKey) != trailer) {
    ReportDataTableCorrupt(path);
    return;
  }
  if (g_skills.size() != kSkillRecords) AllocateGameDataTables();
  for (int i = 0; i < kSkillRecords; ++i) {
    uint8_t* record = block.data() + static_cast<size_t>(i) * kSkillRecordSize;
    client::ApplyXorMask3(record, kSkillRecordSize);
    std::memcpy(g_skills[static_cast<size_t>(i)].Bytes, record, kSkillRecordSize);
  }
}

void LoadFilterTable(const char* path) { LoadFilterList(path, g_filterWordList, false); }
void LoadFilterNameTable(const char* path) { LoadFilterList(path, g_filterNameList, true); }

void LoadMonsterNames(const char* path) {
  if (!OpenScriptFile(path)) {
    ClientLogWrite("[DataTables] %s is missing: monsters keep only the built-in names\r\n", path);
    return;
  }
  MonsterNames& t = g_monsterNames;
  int token = GetScriptToken();
  while (token != kTokenEnd && !(token == kTokenName && std::strcmp(ScriptTokenText(), "end") == 0)) {
    if (t.Count >= kMonsterNameRows) break;
    MONSTER_NAME_ENTRY& row = t.Rows[t.Count++];
    row.Type = static_cast<uint16_t>(ScriptNumberAsInt());
    GetScriptToken();
    GetScriptToken();
    std::strncpy(row.Name, ScriptTokenText(), kMonsterNameSize - 1);
    row.Name[kMonsterNameSize - 1] = '\0';
    token = GetScriptToken();
  }
  if (token == kTokenEnd) LogScriptWithoutEnd(path, t.Count);
  for (const BuiltInMonsterName& builtIn : kBuiltInNames) {
    if (t.Count >= kMonsterNameRows) break;
    MONSTER_NAME_ENTRY& row = t.Rows[t.Count++];
    row.Type = builtIn.type;
    std::strncpy(row.Name, builtIn.name, kMonsterNameSize - 1);
    row.Name[kMonsterNameSize - 1] = '\0';
    row.Level = builtIn.level;
  }
  CloseScriptFile();
}

void LoadMonsterLevels(const char* path) {
  if (!OpenScriptFile(path)) {
    ClientLogWrite("[DataTables] %s is missing: monsters keep their levels of the name list\r\n", path);
    return;
  }
  int rows = 0;
  int token = GetScriptToken();
  while (token != kTokenEnd && !(token == kTokenName && std::strcmp(ScriptTokenText(), "end") == 0)) {
    const int32_t type = ScriptNumberAsInt();
    if ((token = GetScriptToken()) == kTokenEnd) break;
    ++rows;
    const uint16_t level = static_cast<uint16_t>(ScriptNumberAsInt());
    for (MONSTER_NAME_ENTRY& row : g_monsterNames.Rows) {
      if (row.Type == type) {
        row.Level = level;
        break;
      }
    }
    token = GetScriptToken();
  }
  if (token == kTokenEnd) LogScriptWithoutEnd(path, rows);
  CloseScriptFile();
}

const char* GetMonsterName(int32_t type) {
  for (const MONSTER_NAME_ENTRY& row : g_monsterNames.Rows) {
    if (row.Type == type) return row.Name;
  }
  CustomMonster* custom = CGMMonsterMng::GetInstance().FindEntry(type);
  if (custom != nullptr && custom->name[0] != '\0') return custom->name.data();
  return nullptr;
}

bool IsSkillUseType1(uint32_t skill) { return skill < g_skills.size() && g_skills[skill].UseType() == 1; }
bool IsSkillUseType3(uint32_t skill) { return skill < g_skills.size() && g_skills[skill].UseType() == 3; }

}  // namespace qx::assets
