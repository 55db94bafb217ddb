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

// How a text tooltip is drawn: the box centred on x (UI units), its top at
// y (its bottom with placement 8); every box 2 x halfWidth pixels wide when
// halfWidth is above 0, else as wide as its widest line; the text alignment
// code of each line in its box (1 left, 3 centred); backgrounds drawn when
// background is 1.
// With withItemModel the model of modelItem stands at the top of the main
// box, above its lines, and the tooltip does not pop in. With windowBody the
// boxes are the body of the window drawing them (a window drawn as a text
// tooltip): they count as what that window drew, so what keeps clear of
// windows (the notice board, the world's overlays) keeps clear of them; a
// hover tooltip is no part of the window it is drawn in.
struct TooltipModelItem {
  int type = -1;  // group * 512 + index; -1 none
  int levelWord = 0;
  int excellent = 0;
  int ancient = 0;
};
// How far a tooltip box's background reaches above the top it is drawn at
// (window pixels).
inline constexpr int kTooltipBackgroundAbovePx = 8;
struct TooltipTextRequest {
  int x = 0, y = 0;
  int halfWidth = 0;
  int alignment = 3;
  int placement = 0;
  int background = 1;
  bool withItemModel = false;
  TooltipModelItem modelItem;
  bool windowBody = false;
};

// The tooltip drawer the item texts subsystem supplies: the lines as the
// request asks, with what the tooltip line store's one-shot requests add.
// Until one is registered nothing is drawn.
using TooltipTextRenderer = void (*)(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines);
void SetTooltipTextRenderer(TooltipTextRenderer renderer);
void RenderTooltipText(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines);
// The lines centred on x below y with backgrounds.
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
