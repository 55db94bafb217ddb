// The server's chat commands as the player meets them: the entries of the
// command table of the client custom data that are defined, the ones this
// hero may use (by VIP level and game-master rights) and the suggestion
// pop-up above the chat input line while the typed text begins with "/".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CustomDataRecords.h"

namespace qx::ui::menupanels {

inline constexpr size_t kCommandRecordSize = 244;
// The frame texture of the suggestion pop-up (the name-plate atlas).
inline constexpr int32_t kSuggestionBoxTexture = 31799;
inline constexpr int kSuggestionRows = 7;
inline constexpr int kSuggestionRowHeight = 14;
// The room between the box's edge and its rows where the border leaves it.
inline constexpr int kSuggestionBoxPadding = 1;
inline constexpr uint32_t kSuggestionTextColor = 0xFFC8C8C8u;

// One entry of the command table (244 bytes). Its texts are read up to their
// field's end when a full field holds no terminator.
struct CommandRecord {
  int32_t id = -1;
  uint8_t colorCode = 0;
  uint8_t allowed[4] = {};  // one flag per VIP level 0..3
  uint8_t kind = 0;         // 1 and 2: game-master commands
  std::string command;
  std::string information;
  std::string hint;
};

// Reads one record; false when fewer than 244 bytes are given.
bool ReadCommandRecord(const uint8_t* bytes, size_t size, CommandRecord& out);
// The entries with an id other than -1 and a command text, in table order.
std::vector<CommandRecord> DefinedCommands(const client::RawRecordTable& table);
// The defined commands the hero may use: a player command (or the hero is a
// game master) whose flag of the hero's VIP level is set. A VIP level
// outside 0..3 allows none.
std::vector<CommandRecord> UsableCommands(const std::vector<CommandRecord>& defined, int vipLevel, bool gameMaster);
// The commands whose text begins with the typed text (byte for byte, so
// case-sensitive), in the given order.
std::vector<CommandRecord> MatchCommands(const std::vector<CommandRecord>& visible, const std::string& typed);

// The pop-up's row height in UI units: 14, or the normal font's line and two
// units when the font is taller, so a row's text stays inside its row.
int SuggestionRowHeight();
// The room in UI units between the box's top (or bottom) and its rows: one
// unit, or the frame's border cell (8 window pixels) and one unit, so the
// border never runs through the rows' letters.
int SuggestionBoxPadding();
// The box's height in UI units for the number of matches (up to 7 rows).
int SuggestionBoxHeight(int matches);

// The hero's rights the usable list follows: its VIP level and whether its
// control code marks a game master (8 or 32).
int HeroVipLevel();
bool HeroIsGameMaster();

// The suggestion pop-up's state: the usable list, the text it last matched,
// the matches and its scroll position.
class CommandSuggestions {
 public:
  // Takes the defined commands of a table (done once, from the client's
  // custom data, when nothing was given before the first use).
  void SetDefinedCommands(std::vector<CommandRecord> defined);
  // Rebuilds the usable list for the hero's rights now.
  void RebuildVisibleCommands();
  // Draws the matches of the typed text above (x, y) in UI units, y the
  // pop-up's bottom, as wide as the chat input line.
  void Render(int x, int y, const std::string& typed, int inputWidth);
  // Forgets the typed text, the matches and the scroll.
  void Clear();

  const std::vector<CommandRecord>& Visible() const { return visible_; }
  const std::vector<CommandRecord>& Matches() const { return matches_; }
  float Scroll() const { return scroll_; }
  // The first match the pop-up shows now.
  int FirstShown() const;

 private:
  void EnsureDefined();

  bool definedTaken_ = false;
  std::vector<CommandRecord> defined_;
  std::vector<CommandRecord> visible_;
  std::vector<CommandRecord> matches_;
  std::string lastTyped_;
  float scroll_ = 0.0f;
};

CommandSuggestions& GetCommandSuggestions();

}  // namespace qx::ui::menupanels
