// The command list (window 87): the server's chat commands this hero may
// use, twelve rows at a time with their information text, opened from the
// utility menu and the main menu's "Comandos". It reads the command store the
// chat suggestions share, rebuilt for the hero's rights on every opening.
#pragma once

#include <cstdint>

#include "ui/NewUIScrollBar.h"
#include "ui/StubWindows.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::menupanels {

class CommandSuggestions;

inline constexpr unsigned kCommandListWindowId = 87;
inline constexpr int kCommandListWidth = 214;
inline constexpr int kCommandListHeight = 230;
inline constexpr int kCommandListRows = 12;
inline constexpr int32_t kCommandListTexture = 31822;  // "Interface\HUD\top_back_3.tga"
inline constexpr int kCommandListTitleText = 28;       // global text

// The text colour of a command record's colour code (codes 1..21 of the
// kit's colour table, any other white), packed as the text renderer takes it.
uint32_t CommandTextColour(uint8_t colorCode);
// The first visible row for the count and the scroll bar's position 0..1.
int CommandListFirstRow(int count, float position);

class CNewUICommandFilter : public CNewUIObj, public INewUIWindowSteps {
 public:
  explicit CNewUICommandFilter(CommandSuggestions& commands);
  ~CNewUICommandFilter() override;
  CNewUICommandFilter(const CNewUICommandFilter&) = delete;
  CNewUICommandFilter& operator=(const CNewUICommandFilter&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  float GetKeyEventOrder() override { return 3.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  const CNewUIScrollBarHTML& ScrollBar() const { return scrollBar_; }

 private:
  bool NewLook() const;

  CommandSuggestions& commands_;
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  CNewUIScrollBarHTML scrollBar_;
  LeftClickArm closeArm_;
  bool textureLoaded_ = false;
};

// Registers the window's maker with the window system.
void RegisterCommandListWindow();

}  // namespace qx::ui::menupanels
