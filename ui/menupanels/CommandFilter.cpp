/*
 * Turns raw command table records into ever narrower lists and draws the last of them as a pop-up.
 * DefinedCommands drops unused records, UsableCommands applies the hero's rights, MatchCommands
 * compares the typed prefix and FirstShown picks the rows in view. CommandSuggestions keeps the
 * outcome of these steps, and the command list window reads the same usable list. The layout is
 * worked out in UI units; just the frame is converted to window pixels when it is drawn.
 */
#include "ui/menupanels/CommandFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/menupanels/AtlasBorderBox.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::menupanels {

namespace {

std::string CommandFieldText(const uint8_t* field, size_t size) {
  const char* text = reinterpret_cast<const char*>(field);
  return std::string(text, strnlen(text, size));
}

// The name plates' atlas, which the pop-up frames itself with; loaded once
// here when no window has loaded it before.
void EnsureSuggestionAtlas() {
  // Set before the lookup and the load, so a picture that fails to load is tried and logged once
  // and not on every drawn frame.
  static bool tried = false;
  if (tried) return;
  tried = true;
  if (assets::CGlobalBitmap::GetInstance().FindTexture(kSuggestionBoxTexture) != nullptr) return;
  constexpr int kWrapRepeat = 0x2901;
  if (!assets::LoadBitmap("Interface\\HUD\\hudPlayerName_I1.tga", kSuggestionBoxTexture, kKitFilterLinear,
                          kWrapRepeat, false))
    ClientLogWrite("[CMD] the command suggestions have no frame picture\r\n");
}

// The frame's border cells are 8 window pixels at every window size.
constexpr float kSuggestionBorderPixels = 8.0f;

// The callers divide by this scale, so a scale of 0 or less, as before the window size is known,
// is replaced by 1.
float SuggestionScaleY() { return client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f; }

// The pixel height of the normal interface font: the font's own, else the
// base size, else the default 12 units at the scale (no fonts yet).
int NormalFontPixelHeight(float scaleY) {
  // The stored height may be negative, so its sign is dropped.
  if (client::UiFontNormal != nullptr && client::UiFontNormal->height != 0) return std::abs(client::UiFontNormal->height);
  if (client::UiBaseFontPx > 0) return client::UiBaseFontPx;
  return static_cast<int>(12.0f * scaleY + 0.5f);
}

}  // namespace

// Takes the largest of the fixed minimum, the font's pixel height converted to UI units plus two,
// and the height the text renderer measures. A 24 pixel font at scale 1.5 gives 16 + 2 = 18 units,
// which beats the minimum of 14.
int SuggestionRowHeight() {
  const float scaleY = SuggestionScaleY();
  const int fontRow = static_cast<int>(std::ceil(static_cast<float>(NormalFontPixelHeight(scaleY)) / scaleY + 2.0f));
  const int measured = static_cast<int>(std::ceil(KitLineHeightUnits(kKitFontNormal)));
  return std::max({kSuggestionRowHeight, fontRow, measured});
}

// The border keeps its pixel size while UI units grow with the window, so its share in units
// shrinks: 8 + 1 = 9 units at scale 1, but 4 + 1 = 5 at scale 2. Rounding up keeps the rows off
// the border at uneven scales.
int SuggestionBoxPadding() {
  const int border = static_cast<int>(std::ceil(kSuggestionBorderPixels / SuggestionScaleY()));
  return std::max(kSuggestionBoxPadding, border + kSuggestionBoxPadding);
}

// Render places the frame and the rows with the same row height and padding, so the three have to
// change together. Three matches with rows of 16 and a padding of 9 make 3 * 16 + 2 * 9 = 66
// units.
int SuggestionBoxHeight(int matches) {
  const int rows = std::clamp(matches, 0, kSuggestionRows);
  return SuggestionRowHeight() * rows + 2 * SuggestionBoxPadding();
}

bool ReadCommandRecord(const uint8_t* bytes, size_t size, CommandRecord& out) {
  if (bytes == nullptr || size < kCommandRecordSize) return false;
  // The id is put together byte by byte, low byte first, so neither the alignment of the record
  // nor the byte order of the machine matters. Four bytes of 0xFF give -1, the id of an unused
  // entry.
  out.id = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
  out.colorCode = bytes[4];
  std::memcpy(out.allowed, bytes + 5, 4);
  out.kind = bytes[9];
  // The three texts lie back to back at 10 to 41, 42 to 141 and 142 to 241; the last two bytes of
  // the record are not read.
  out.command = CommandFieldText(bytes + 10, 32);
  out.information = CommandFieldText(bytes + 42, 100);
  out.hint = CommandFieldText(bytes + 142, 100);
  return true;
}

std::vector<CommandRecord> DefinedCommands(const client::RawRecordTable& table) {
  std::vector<CommandRecord> defined;
  // Records longer than 244 bytes are accepted and their tail is ignored; a shorter record size
  // yields an empty list.
  if (table.recordSize < kCommandRecordSize) return defined;
  for (size_t i = 0; i < table.Count(); ++i) {
    CommandRecord record;
    if (!ReadCommandRecord(table.Record(i), table.recordSize, record)) continue;
    if (record.id != -1 && !record.command.empty()) defined.push_back(std::move(record));
  }
  return defined;
}

std::vector<CommandRecord> UsableCommands(const std::vector<CommandRecord>& defined, int vipLevel, bool gameMaster) {
  std::vector<CommandRecord> usable;
  // This check has to come before the loop, because the level indexes the four flags of each
  // record.
  if (vipLevel < 0 || vipLevel > 3) return usable;
  for (const CommandRecord& record : defined) {
    const bool masterOnly = record.kind == 1 || record.kind == 2;
    // Being a game master lifts the kind restriction but not the flag: the flag of the level must
    // still be exactly 1.
    if ((!masterOnly || gameMaster) && record.allowed[vipLevel] == 1) usable.push_back(record);
  }
  return usable;
}

// An empty typed text matches every entry with a valid id, and a typed text longer than the
// command matches nothing. The results are copies, so later changes to the visible list do not
// reach them.
std::vector<CommandRecord> MatchCommands(const std::vector<CommandRecord>& visible, const std::string& typed) {
  std::vector<CommandRecord> matches;
  for (const CommandRecord& record : visible)
    if (record.id != -1 && record.command.compare(0, typed.size(), typed) == 0) matches.push_back(record);
  return matches;
}

int HeroVipLevel() {
  // The join-map answer carries no VIP level this client keeps yet: level 0.
  return 0;
}

// With no hero loaded the answer is false, so the game-master commands stay out of the list.
bool HeroIsGameMaster() {
  return world::Hero != nullptr && (world::Hero->CtlCode == 8 || world::Hero->CtlCode == 32);
}

// Marks the table as taken, so EnsureDefined will not replace the given list. Emptying the visible
// list makes the next Render rebuild it, and Clear drops matches that came from the former
// commands.
void CommandSuggestions::SetDefinedCommands(std::vector<CommandRecord> defined) {
  defined_ = std::move(defined);
  definedTaken_ = true;
  visible_.clear();
  Clear();
}

void CommandSuggestions::EnsureDefined() {
  if (definedTaken_) return;
  // Set even if the table turns out empty, so the custom data is read once; commands that arrive
  // later have to come in through SetDefinedCommands.
  definedTaken_ = true;
  defined_ = DefinedCommands(client::GetClientCustomData().CommandFilters());
}

void CommandSuggestions::RebuildVisibleCommands() {
  EnsureDefined();
  visible_ = UsableCommands(defined_, HeroVipLevel(), HeroIsGameMaster());
}

// The remembered text and the matches must be emptied together: Render searches again when the
// typed text differs from the remembered one, so stale matches beside an equal text would stay on
// screen.
void CommandSuggestions::Clear() {
  lastTyped_.clear();
  scroll_ = 0.0f;
  matches_.clear();
}

int CommandSuggestions::FirstShown() const {
  const int n = static_cast<int>(matches_.size());
  if (n <= kSuggestionRows) return 0;
  // Scroll is a fraction of the rows that do not fit. With 17 matches and a scroll of 0.5 the
  // first shown is 10 * 0.5 = 5, and at 1.0 it is 10, which leaves exactly the last 7.
  return static_cast<int>(scroll_ * static_cast<float>(n - kSuggestionRows));
}

void CommandSuggestions::Render(int x, int y, const std::string& typed, int inputWidth) {
  if (visible_.empty()) RebuildVisibleCommands();
  // The search runs when the text changes, not on every frame, and a new text starts unscrolled
  // because the old position belonged to another list.
  if (typed != lastTyped_) {
    lastTyped_ = typed;
    scroll_ = 0.0f;
    matches_ = MatchCommands(visible_, typed);
  }
  const int n = static_cast<int>(matches_.size());
  if (n == 0) return;
  const float sx = client::UiScaleX;
  const float sy = client::UiScaleY;
  const int rowHeight = SuggestionRowHeight();
  const int padding = SuggestionBoxPadding();
  const int boxHeight = SuggestionBoxHeight(n);
  if (n > kSuggestionRows &&
      CheckMouseIn(static_cast<float>(x), static_cast<float>(y - boxHeight), static_cast<float>(inputWidth),
                   static_cast<float>(boxHeight)) &&
      client::WheelSteps != 0) {
    if (client::WheelSteps < 0)
      scroll_ = std::min(1.0f, scroll_ + 0.1f);
    else
      scroll_ = std::max(0.0f, scroll_ - 0.1f);
    // The steps are used up here, so code that reads the wheel later in the frame does not scroll
    // as well.
    client::WheelSteps = 0;
  }
  EnsureSuggestionAtlas();
  // The hit test above works in UI units, but the frame is drawn in window pixels, hence the
  // scaling here.
  DrawAtlasBorderBox(kSuggestionBoxTexture, static_cast<float>(x) * sx, static_cast<float>(y - boxHeight) * sy,
                     static_cast<float>(inputWidth) * sx, static_cast<float>(boxHeight) * sy);

  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor();
  const uint32_t savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kSuggestionTextColor);
  const int half = inputWidth / 2;
  const int first = FirstShown();
  for (int r = 0; r < kSuggestionRows && first + r < n; ++r) {
    const CommandRecord& match = matches_[static_cast<size_t>(first + r)];
    // Rows are stacked upwards from the bottom edge, so the first match sits nearest to the input
    // line.
    const int rowY = y - padding - rowHeight * (r + 1);
    text.RenderText(x + 5, rowY, match.information.c_str(), half - 8, rowHeight, 1);
    text.RenderText(x + half + 5, rowY, match.hint.c_str(), half - 4, rowHeight, 1);
  }
  // The renderer is shared, so the text colours found on entry are put back; the font stays at
  // normal.
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
}

CommandSuggestions& GetCommandSuggestions() {
  static CommandSuggestions suggestions;
  return suggestions;
}

}  // namespace qx::ui::menupanels
