// The "CharSelectData" model of the "CharSelect" document: the selected
// character's card (class colours, role, description, portrait, level,
// resets, guild), the roster entries, the create and enter texts in three
// languages, and the signature of the state the model was built from (the
// roster values, the selection, the modal and free-slot states, the
// language and the creation view's part).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qx::scenes {

// One row of the class presentation table (by base class 0..6).
struct CharSelectClassRow {
  const char* image;
  const char* accent;  // six hex digits
  const char* icon;
  const char* role[3];         // Portuguese, English, Spanish
  const char* description[3];  // Portuguese, English, Spanish
  const char* origin;
};
// The row of a class code's base class (row 0 for 7 and above).
const CharSelectClassRow& GetCharSelectClassInfo(int classCode);
// The row of a class index 0..6 (row 0 for any other).
const CharSelectClassRow& CharSelectClassRowOf(int row);
// Base classes 0..6 have a row of the table. A later class has none: its role
// is its own description line from the text table, and its origin title and
// longer description are its own words, rather than the first row's, which
// belong to another class. Language 0 Portuguese, 1 English, 2 Spanish.
bool HasCharSelectClassRow(int baseClass);
std::string CharSelectClassRole(int baseClass, int language);
std::string CharSelectClassDescription(int baseClass, int language);
std::string CharSelectClassOrigin(int baseClass);
// The accent keys of a view (prefix "" for the card, "Cc" for the creation
// view): the colour and its line, ground and rune tints and the glow.
void SetAccentKeys(qxrml::Data& data, const std::string& prefix, const std::string& accent);

struct CharSelectRosterEntry {
  int slot = 0;
  std::string name;       // raw, as the record holds it
  std::string className;  // UTF-8
  std::string guildText;  // UTF-8
  int classCode = 0;
  int level = 0;
  uint32_t resets = 0;
  int guildStatus = 0;
  bool blocked = false;
};

struct CharSelectInputs {
  int language = 0;  // 0 Portuguese, 1 English, 2 Spanish
  bool locked = false;
  int selectedSlot = -1;
  std::vector<CharSelectRosterEntry> roster;  // occupied slots in slot order
  bool freeSlot = false;
  std::string serverName;
};

struct CharSelectModel {
  qxrml::Data data;
  std::string signature;
};

// Everything but the creation keys; the signature ends before the creation
// part, which the caller appends before the tail (CharSelectSignatureTail).
CharSelectModel BuildCharSelectData(const CharSelectInputs& in);
// "|", the selected slot, "L"/"l", "F"/"f" and the language.
std::string CharSelectSignatureTail(const CharSelectInputs& in);

}  // namespace qx::scenes
