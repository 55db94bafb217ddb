// What the quest, socket and gem-unmix lists ask of windows and game systems
// built elsewhere: the framed box of the HUD looks, the hero's inventory and
// the jewel tables, the gem unmix flow, the quest manager and quest info
// window, the quest detail request, the item tooltip and the guild mark texture. Each hook starts
// with its smallest behaviour; the owning subsystems and tests replace them.
#pragma once

#include <functional>

namespace qx::ui {

struct ClassicListHooks {
  // A framed box of the given style (UI units).
  std::function<void(int x, int y, int w, int h, int style)> framedBox;
  // The type of the item at the hero's inventory position; -1 for none.
  std::function<int(int position)> inventoryItemType;
  // The gem bundle index of an item type; the numbered text of a jewel's name.
  std::function<int(int itemType)> gemBundleIndex;
  std::function<int(int gemBundle)> jewelNameText;
  // Hands the bundle at the position (with its level) to the unmix flow.
  std::function<void(int position, int level)> selectGemBundleForUnmix;
  // The quest manager: whether the quest is of the "Etc" kind.
  std::function<bool(int questIndex)> isQuestByEtc;
  // The quest info window's buttons and contents list.
  std::function<void(bool enabled)> setQuestOpenButtonEnabled;
  std::function<void(bool enabled)> setQuestGiveUpButtonEnabled;
  std::function<void()> refreshQuestContents;
  // Asks the server for the details of a quest.
  std::function<void(int questIndex)> sendRequestQuestDetail;
  // The tooltip of an item record (not owned) anchored at (x, y).
  std::function<void(int x, int y, const void* item)> renderItemTooltip;
  // Builds the guild mark texture from a record of the mark table (palette
  // entry 0 transparent when asked).
  std::function<void(int record, bool transparent)> buildGuildMarkTexture;
  // Gives the letter of the store with that id the check mark; false when
  // the store holds no such letter.
  std::function<bool(int letterId, int checked)> setLetterCheck;
};

// The hooks in use; a test changes them and calls ResetClassicListHooks after.
ClassicListHooks& GetClassicListHooks();
void ResetClassicListHooks();

}  // namespace qx::ui
