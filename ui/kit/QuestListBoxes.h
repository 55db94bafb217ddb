// The quest windows' lists: the hero's current quests (a click selects one,
// updates the quest info window and asks the server for its details) and the
// quest text lines, each with its own font, colour and alignment, where an
// item line under the mouse shows the item's tooltip.
#pragma once

#include <cstdint>

#include "ui/kit/DerivedListBox.h"

namespace qx::ui {

// A request or reward line of the quest manager.
struct SRequestRewardText {
  const void* font = nullptr;  // the line's font handle
  uint32_t colour = 0;
  char text[64] = {};
  int32_t requestFlag = 0;
  int32_t kind = 0;  // 4: an item line
  int16_t index = 0;
  const void* item = nullptr;  // the item record of an item line (not owned)
};

inline constexpr int32_t kQuestItemLine = 4;

struct SCurQuestItem {
  int32_t selected = 0;
  int32_t questIndex = 0;
  char title[64] = {};
};

struct SQuestContents {
  int32_t selected = 0;
  const void* font = nullptr;
  uint32_t colour = 0;
  int32_t alignment = 1;
  char text[64] = {};
  int32_t requestFlag = 0;
  int32_t kind = 0;
  int16_t index = 0;
  const void* item = nullptr;
};

class CUICurQuestListBox final : public CUIDerivedListBox<SCurQuestItem> {
 public:
  CUICurQuestListBox();
  // Rows read from the top in the order added; the view is at the top and no
  // line is selected.
  virtual void AddText(int questIndex, const char* title);
  virtual void RemoveText(int questIndex);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIQuestContentsListBox final : public CUIDerivedListBox<SQuestContents> {
 public:
  CUIQuestContentsListBox();
  virtual void AddText(const SRequestRewardText* line, int alignment);
  virtual void AddText(const void* font, uint32_t colour, int alignment, const char* text);

  // Every update starts with no line selected: the selected line is the one
  // under the mouse.
  void DoActionSub(int messageOnly) override;
  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
  void RenderAfterRows() override;

 private:
  void AddRow(const SQuestContents& row);
};

}  // namespace qx::ui
