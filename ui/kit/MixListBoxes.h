// Three single-column lists of short texts: the socket slots of the item in
// the mix window, the gem bundles of the hero's inventory for the gem unmix
// box, and the open windows of the old social windows in the chat-room tab.
#pragma once

#include <cstdint>

#include "ui/kit/DerivedListBox.h"

namespace qx::ui {

struct _SOCKETLIST_TEXT {
  int32_t selected = 0;
  int32_t slotIndex = 0;
  char text[64] = {};
};

struct _UNMIX_TEXT {
  int32_t selected = 0;
  int32_t position = 0;
  int8_t level = -1;  // -1: none
};

struct WINDOWLIST_TEXT {
  int32_t selected = 0;
  int32_t windowId = 0;
  char title[64] = {};
  int32_t value = 0;
};

class CUISocketListBox final : public CUIDerivedListBox<_SOCKETLIST_TEXT> {
 public:
  CUISocketListBox();
  // The slot (from 0) with its text; the newest row is the lowest line, selected.
  virtual void AddText(int slotIndex, const char* text);
  virtual void RemoveText(int slotIndex);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

// Inventory positions 0..192 hold bundles; the unmix flow takes 1..191 only.
inline constexpr int kUnmixLastPosition = 192;

class CUIUnmixgemList final : public CUIDerivedListBox<_UNMIX_TEXT> {
 public:
  CUIUnmixgemList();
  // A bundle at an inventory position (once per position, up to 192); the
  // list reads from the top in ascending order of position.
  virtual void AddText(unsigned position, int level);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

// The one gem unmix list of the process.
CUIUnmixgemList& GetUnmixGemList();

class CUIWindowListBox final : public CUIDerivedListBox<WINDOWLIST_TEXT> {
 public:
  CUIWindowListBox();
  virtual void AddText(int windowId, const char* title, int value);
  virtual void RemoveText(int windowId);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

}  // namespace qx::ui
