/*
 * Holds two pieces of process-wide state, the character-list flag and the dialog text lines,
 * beside helpers that keep nothing between calls. SetDialogTextLines fills the one object that
 * GetDialogTextLines hands out, so a new dialog's texts replace the last one's. Slot placement
 * writes straight into the character records, and the folder helper goes through the path resolver
 * and then drops its cache.
 */
#include "main/FrameRoutines.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/GamePathResolver.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::client {

namespace {

uint8_t g_characterListFlag = 0;
constexpr int kCharacterSelectSlots = 10;
constexpr float kSlotHeadingDegrees = 90.0f;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

float MaxFloat(float a, float b) { return a > b ? a : b; }
float MinFloat(float a, float b) { return a > b ? b : a; }

void SetCharacterListFlag(uint8_t flag) { g_characterListFlag = flag; }
uint8_t GetCharacterListFlag() { return g_characterListFlag; }

void PlaceCharacterSelectSlots(int selected) {
  for (int slot = 0; slot < kCharacterSelectSlots; ++slot) {
    qx::world::CHARACTER* character = qx::world::GetCharacter(slot);
    if (!character || !character->Object.Live) continue;
    qx::world::OBJECT& object = character->Object;
    object.Angle[2] = kSlotHeadingDegrees;
    // An index outside 0..9, such as -1, matches no slot and so puts every live character back.
    // Only the first two coordinates are written; the third keeps its value.
    const float* position = slot == selected ? kSelectedSlotPosition : kWaitingSlotPosition;
    object.Position[0] = position[0];
    object.Position[1] = position[1];
  }
}

void EnsureParentFolder(const std::string& path) {
  const size_t last = path.find_last_of("\\/");
  if (last == std::string::npos) return;
  // A run of separators before the file name is dropped: "Shots//a.jpg" has its last one at 6, end
  // steps back to 5 and the folder is "Shots".
  size_t end = last;
  while (end > 0 && IsSeparator(path[end - 1])) --end;
  // A root prefix ("\" or "/") stays part of the folder.
  std::string folder = path.substr(0, end == 0 ? 1 : end);
  if (folder.empty()) return;

  std::string diskFolder;
  if (IsSeparator(folder.front())) {
    diskFolder = folder;
    std::replace(diskFolder.begin(), diskFolder.end(), '\\', '/');
  } else if (!qx::client::data::ResolveGamePath(folder, diskFolder)) {
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(diskFolder, error);
  // The resolver's listings no longer show the new folders.
  qx::client::data::ClearPathCache();
}

DialogTextLines& GetDialogTextLines() {
  static DialogTextLines lines;
  return lines;
}

int SetDialogTextLines(int count, int firstId, int kind) {
  DialogTextLines& dialog = GetDialogTextLines();
  // A count of 40 becomes 32 and -1 becomes 0. Lines past the new count keep their old text, so
  // readers must stop at count.
  const int lines = std::clamp(count, 0, kDialogTextLineCapacity);
  for (int i = 0; i < lines; ++i) {
    const std::string text = qx::text::GetGlobalText(firstId + i);
    std::array<char, kDialogTextLineBytes>& line = dialog.lines[static_cast<size_t>(i)];
    line.fill('\0');
    std::memcpy(line.data(), text.data(), std::min(text.size(), line.size() - 1));
  }
  dialog.count = lines;
  return 1;
}

}  // namespace qx::client
