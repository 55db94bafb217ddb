// The two-page help text (window 36), drawn with the tooltip renderer in the
// top left corner: F1 opens it, F1 again turns to page two, a third F1 or
// Esc closes it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

// One line of the shared tooltip table: at most 99 bytes, a colour code (a
// palette code 0..21 or a packed colour) and a bold flag; a table line also
// carries its column texts and may have a background colour (0: none).
struct TooltipLine {
  TooltipLine() = default;
  TooltipLine(std::string lineText, int color = 0, bool isBold = false)  // NOLINT: brace-built everywhere
      : text(std::move(lineText)), colorCode(color), bold(isBold) {}

  std::string text;
  int colorCode = 0;
  bool bold = false;
  std::vector<std::string> columns;
  uint32_t background = 0;
};

// The tooltip drawer the item texts subsystem supplies: the lines at (x, y)
// with the alignment, in their background frame. Until one is registered
// nothing is drawn.
using TooltipTextRenderer = void (*)(int x, int y, const std::vector<TooltipLine>& lines, int alignment);
void SetTooltipTextRenderer(TooltipTextRenderer renderer);
void RenderTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment);

// The lines of a help page (0 or 1); empty for any other page.
std::vector<TooltipLine> BuildHelpPage(int page);

class CNewUIHelpWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIHelpWindow();
  ~CNewUIHelpWindow() override;

  // Registers the window as id 36, hidden; false with a null manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  // The next page; past the second the window closes (no sound).
  void NextPage();
  int GetPage() const { return page_; }
  void OpeningProcess() override { page_ = 0; }
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  // F1 turns the page (and closes past the second), Esc closes.
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 8.3f; }
  float GetKeyEventOrder() override { return 10.0f; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int page_ = 0;
};

}  // namespace qx::ui
