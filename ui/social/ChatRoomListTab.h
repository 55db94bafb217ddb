// The friend window's conversations tab: every open old window by its title,
// one of them brought to the front or minimised by a double click, and a
// button that minimises them all.
#pragma once

#include <cstdint>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/MixListBoxes.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui::social {

inline constexpr int kChatRoomListMinimiseButton = 1;

class CUIChatRoomListTabWindow : public CUITabWindow {
 public:
  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;

  CUIWindowListBox& WindowList() { return list_; }

 private:
  // A double click on a row: the front window minimised, another one activated.
  void ToggleRowWindow();

  CUIWindowListBox list_;
  CUIButton minimiseAll_;
};

}  // namespace qx::ui::social
