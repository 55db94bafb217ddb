/*
 * Works out how many 190-unit columns the open side windows cover and subtracts them from the
 * screen width. The counting takes its answers from a query function, so the same rules serve the
 * live window system and any caller with its own query.
 */
#include "ui/items/PlayAreaWidth.h"

#include "app/ClientWindowContext.h"
#include <iterator>

#include "ui/NewUISystem.h"
#include "ui/inventory/ExpansionCompanions.h"

namespace qx::ui {

namespace {

// Each of these takes two columns on its own.
constexpr unsigned kTwoColumnWindows[] = {8, 12, 9, 7, 14, 90, 15, 60, 76, 27};
// Each of these takes one column.
constexpr unsigned kOneColumnWindows[] = {13, 16, 3, 21, 6, 22, 23, 24, 4, 18, 10, 5, 25,
                                          26, 19, 20, 58, 59, 62, 73, 68, 69, 70, 66, 75, 74};
// kPet is in neither list above, so it counts only together with the character window.
constexpr unsigned kInventory = 13, kCharacter = 16, kMyQuest = 4, kQuestProgressEtc = 69, kPet = 11;
constexpr unsigned kMacro = 79, kMacroSub = 80;
constexpr unsigned kInventoryExtension = 77, kStorageExtension = 78;

bool AnyOpenOf(const WindowOpenQuery& open, const unsigned* ids, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (open(ids[i])) return true;
  return false;
}

// Without a UI system every window counts as closed, so the full width remains.
bool OpenInWindowSystem(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

}  // namespace

// The first chain picks the widest matching group and does not add windows up: inventory alone
// gives 1, inventory with character 2.
int SideWindowColumns(const WindowOpenQuery& open) {
  int columns = 0;
  const bool character = open(kCharacter);
  if ((open(kInventory) && character) || AnyOpenOf(open, kTwoColumnWindows, std::size(kTwoColumnWindows)) ||
      (character && (open(kMyQuest) || open(kQuestProgressEtc) || open(kPet)))) {
    columns = 2;
  } else if (AnyOpenOf(open, kOneColumnWindows, std::size(kOneColumnWindows))) {
    columns = 1;
  } else if (open(kMacro)) {
    // The helper's window is two columns wide; its sub-window stands in the third.
    columns = open(kMacroSub) ? 3 : 2;
  }
  // An open extension replaces the earlier result, and the inventory's is tested before the
  // storage's.
  if (open(kInventoryExtension)) {
    columns = AnyOpenOf(open, kCompanionWindows.data(), kCompanionWindows.size()) ? 3 : 2;
  } else if (open(kStorageExtension)) {
    columns = 3;
  }
  return columns;
}

// One column leaves 450, two leave 260 and three leave 70.
int GameViewWidthFor(const WindowOpenQuery& open) { return 640 - 190 * SideWindowColumns(open); }

int GameViewRightFor(const WindowOpenQuery& open, float screenWidth) {
  return static_cast<int>(screenWidth) - 190 * SideWindowColumns(open);
}

int GetGameViewWidth() { return GameViewWidthFor(OpenInWindowSystem); }

int GetGameViewRight() { return GameViewRightFor(OpenInWindowSystem, client::GetScreenWidth()); }

}  // namespace qx::ui
