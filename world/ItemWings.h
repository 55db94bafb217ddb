// The wing table: per wing item type the defence per level, four rate
// values, the options its option bits stand for, how it is drawn and, for
// wings the client does not know by itself, its model. Filled at start-up
// from the wing section of the custom data pack, the built-in defaults and
// Data\Local\CustomWing.tv21.txt, in that order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::world {

// One wing entry as the pack and the table hold it (116 bytes; each value a
// 32-bit integer of which the users read the low 16 bits).
struct CustomWingEntry {
  static constexpr size_t kSize = 116;
  static constexpr int kValues = 20;  // defensePerLevel .. effectClass
  int type = -1;
  int defensePerLevel = 0;  // levels above 9 count as 9
  int rateUp = 0, rateUpPerLevel = 0;
  int rateDown = 0, rateDownPerLevel = 0;
  // The additional option (id, value per level): row 0 when bit 4 of the
  // option byte is set, row 1 when it is clear and the byte is at least 32,
  // row 2 otherwise.
  int addOptions[3][2] = {};
  // Excellent pair k applies when bit k of the option byte is set.
  int excellentOptions[4][2] = {};
  // 0 plain, 1 with the wing effect, 2 with the special effect of 6324..6330.
  int effectClass = 0;
  char modelName[32] = {};  // a wing type that is not built in: its model file in the item folder
};

// One data line of CustomWing.tv21.txt.
struct CustomWingLine {
  int group = 0;
  int index = 0;
  int values[CustomWingEntry::kValues] = {};
  std::string name;
};

// Decodes the 116 bytes; writes them back.
CustomWingEntry ReadCustomWingEntry(const uint8_t* bytes);
void WriteCustomWingEntry(const CustomWingEntry& entry, uint8_t* bytes);
// The text file's lines, all or nothing: false (out empty) for any bad line,
// a missing "end" or no data line.
bool ParseCustomWingText(const std::string& text, std::vector<CustomWingLine>& out);
// The 46 built-in wing types, sorted.
const std::vector<int>& BuiltInWingTypes();
bool IsBuiltInWingType(int type);

class CGMItemWings {
 public:
  static constexpr const char* kTextPath = "Data\\Local\\CustomWing.tv21.txt";
  static constexpr size_t kLargestText = 1048575;

  static CGMItemWings& GetInstance();
  virtual ~CGMItemWings() = default;

  // Reads the pack's wing section (a count and that many scrambled entries),
  // adds the defaults of the built-in types it lacks, then applies the text
  // file. False, with the table as it was, when the section does not fit.
  bool Load(qx::client::ByteReader& reader);
  // The pack reader's name for Load.
  bool ReadPackSection(qx::client::ByteReader& reader) { return Load(reader); }
  // Loads the models of the entries that are not built in and name one.
  void RegisterCustomWingModels();
  // The custom data's apply step: the models above.
  void ApplyPackSection() { RegisterCustomWingModels(); }

  // The entry of an item type, or null (a linear search).
  const CustomWingEntry* FindWing(int itemType) const;
  size_t EntryCount() const { return entries_.size(); }
  // An entry of that type replaced or added (tests).
  void SetWing(int itemType, const CustomWingEntry& entry);
  void ClearWings() { entries_.clear(); }

 private:
  void AddDefaults();
  void ApplyText();

  std::vector<CustomWingEntry> entries_;
};

}  // namespace qx::world
