/*
 * Lays out, hit-tests and draws a floating item list from the state of an ItemLinkBoard, and keeps
 * the clicks it takes from other windows. Once a frame UpdateAnnouncedItemsPanel gathers pointer,
 * keys and buttons, lets HandleAnnouncedItemsInput decide, clears the shared button flags when the
 * panel took the input, and queues the drawing for later. Input and drawing get their rectangles
 * from the same functions, so what is clicked matches what is seen. The board holds the items and
 * the open and loading states; nothing about the panel is stored here between frames.
 */
#include "game/AnnouncedItemsPanel.h"

#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "platform/VirtualKeys.h"
#include "ui/ChatDrawing.h"
#include "ui/CustomItemHelpers.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/kit/WindowFrame.h"
#include "ui/tooltip/NewUIItemTooltip.h"

namespace qx::game {

namespace {

constexpr int kFramedLook = 6;
// Offsets of the cell grid from the panel's corner. Six cells of 40 make the grid 240 wide, so the
// 256 wide panel keeps 8 free on either side; changing one of these numbers moves the others out
// of balance.
constexpr int kCellsLeft = 8;
constexpr int kCellsTop = 22;
constexpr int kCellInset = 3;
// Counted from the panel's right edge to the box's left edge: the box starts at x 10 + 256 - 17 =
// 249 and ends before 261.
constexpr int kCloseBoxRight = 17;
constexpr int kCloseBoxTop = 3;
constexpr int kCloseBoxSize = 12;
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 3;
constexpr int kAlignRight = 4;

// The left and top edges count, the right and bottom ones do not, so a pointer on the border of
// two neighbouring cells hits just one of them.
bool Inside(const AnnouncedItemsRect& r, float x, float y) {
  return x >= static_cast<float>(r.x) && x < static_cast<float>(r.x + r.width) && y >= static_cast<float>(r.y) &&
         y < static_cast<float>(r.y + r.height);
}

// The font is state of the kit's text object, not an argument of the draw call, so it has to be
// set before the text is drawn.
void Text(const std::string& text, int x, int y, int width, uint32_t colour, int font, int alignment) {
  ui::KitText().SetFont(font);
  ui::RenderTextWithColors(text.c_str(), x, y, width, 0, colour, 0, alignment);
}

void DrawPlainBox(const AnnouncedItemsRect& r, const std::string& title) {
  ui::FillColorRect(r.x, r.y, r.width, r.height, 0.0f, 0.0f, 0.0f, 0.85f);
  ui::OutlineColorRect(r.x, r.y, r.width, r.height, 0.45f, 0.38f, 0.22f, 1.0f);
  Text(title, r.x, r.y + 4, r.width, ui::chat::Rgba(255, 210, 120, 255), ui::kKitFontBold, kAlignCentre);
  Text("X", r.x + r.width - 14, r.y + 4, 0, ui::chat::Rgba(255, 255, 255, 255), ui::kKitFontBold, kAlignLeft);
}

}  // namespace

// Rounds up to whole rows: 7 items give (7 + 5) / 6 = 2 rows and a height of 58 * 2 + 30 = 146. An
// empty list still gets a row, 88 high in all, which leaves room for the message line.
AnnouncedItemsRect AnnouncedItemsPanelRect(int count) {
  const int rows = count > 0 ? (count + kAnnouncedItemsPerRow - 1) / kAnnouncedItemsPerRow : 1;
  return {kAnnouncedItemsPanelX, kAnnouncedItemsPanelY, kAnnouncedItemsPanelWidth,
          kAnnouncedItemCellHeight * rows + 30};
}

// Fills the rows from left to right: index 7 is column 1 of row 1, at x 10 + 8 + 40 = 58 and y 90
// + 22 + 58 = 170. The index is not checked against the list.
AnnouncedItemsRect AnnouncedItemCell(int index) {
  return {kAnnouncedItemsPanelX + kCellsLeft + kAnnouncedItemCellWidth * (index % kAnnouncedItemsPerRow),
          kAnnouncedItemsPanelY + kCellsTop + kAnnouncedItemCellHeight * (index / kAnnouncedItemsPerRow),
          kAnnouncedItemCellWidth, kAnnouncedItemCellHeight};
}

AnnouncedItemsAction HandleAnnouncedItemsInput(ItemLinkBoard& board, const AnnouncedItemsInput& input) {
  if (!board.ListOpen()) return AnnouncedItemsAction::kNone;
  const AnnouncedItemsRect panel = AnnouncedItemsPanelRect(static_cast<int>(board.ListItems().size()));
  const bool inside = Inside(panel, input.mouseX, input.mouseY);
  const AnnouncedItemsRect closeBox{panel.x + panel.width - kCloseBoxRight, panel.y + kCloseBoxTop, kCloseBoxSize,
                                    kCloseBoxSize};
  // Escape works wherever the pointer is. This test has to come before the one for consumed
  // clicks, since the close box lies inside the panel and its click would otherwise just be
  // swallowed.
  if (input.escape || (inside && input.rightPressed) ||
      (input.leftPressed && Inside(closeBox, input.mouseX, input.mouseY))) {
    board.CloseList();
    return AnnouncedItemsAction::kClosed;
  }
  return inside && (input.leftPressed || input.rightPressed) ? AnnouncedItemsAction::kConsumed
                                                             : AnnouncedItemsAction::kNone;
}

bool IsPointerOverAnnouncedItemsPanel(const ItemLinkBoard& board, float mouseX, float mouseY) {
  return board.ListOpen() &&
         Inside(AnnouncedItemsPanelRect(static_cast<int>(board.ListItems().size())), mouseX, mouseY);
}

int AnnouncedItemUnderPointer(const ItemLinkBoard& board, float mouseX, float mouseY) {
  // No cells are drawn while the list loads, so none can be hit then.
  if (!board.ListOpen() || board.ListLoading()) return -1;
  const int count = static_cast<int>(board.ListItems().size());
  for (int i = 0; i < count; ++i)
    if (Inside(AnnouncedItemCell(i), mouseX, mouseY)) return i;
  return -1;
}

void DrawAnnouncedItemsPanel(const ItemLinkBoard& board, float mouseX, float mouseY, bool framed) {
  if (!board.ListOpen()) return;
  const std::vector<assets::ITEM>& items = board.ListItems();
  const int count = static_cast<int>(items.size());
  const AnnouncedItemsRect panel = AnnouncedItemsPanelRect(count);
  const std::string title = "Itens anunciados - " + board.ListName();
  if (framed) {
    ui::RenderWindowFrame(static_cast<float>(panel.x), static_cast<float>(panel.y),
                          static_cast<float>(panel.width), static_cast<float>(panel.height), title.c_str(), true);
  } else {
    DrawPlainBox(panel, title);
  }
  if (board.ListLoading() || count == 0) {
    const char* text = board.ListLoading() ? "Carregando..." : "Nenhum item anunciado nos \xC3\xBAltimos 30 min";
    // Centres the line in the space below the title; for an empty list that is y 90 + 22 + 66 / 2
    // - 6 = 139.
    Text(text, panel.x, panel.y + kCellsTop + (panel.height - kCellsTop) / 2 - 6, panel.width,
         ui::chat::Rgba(200, 200, 200, 255), ui::kKitFontNormal, kAlignCentre);
    ui::KitDraw().SetColor(1, 1, 1, 1);
    return;
  }
  const int hovered = AnnouncedItemUnderPointer(board, mouseX, mouseY);
  for (int i = 0; i < count; ++i) {
    const AnnouncedItemsRect cell = AnnouncedItemCell(i);
    ui::DrawDarkPanel(cell.x, cell.y, cell.width, cell.height, i == hovered ? 0.25f : 0.55f);
  }
  // The models above the cells, in one pass.
  ui::BeginItem3DRender();
  for (int i = 0; i < count; ++i) {
    const AnnouncedItemsRect cell = AnnouncedItemCell(i);
    const assets::ITEM& item = items[static_cast<size_t>(i)];
    // The inset of 3 on each side leaves the model 34 by 52 of a 40 by 58 cell.
    ui::RenderItem3DModel(static_cast<float>(cell.x + kCellInset), static_cast<float>(cell.y + kCellInset),
                          static_cast<float>(cell.width - 2 * kCellInset),
                          static_cast<float>(cell.height - 2 * kCellInset), item.Type, item.Level,
                          item.ExcellentOption, item.AncientOption, true);
  }
  ui::EndItem3DRender();
  ui::KitDraw().SetColor(1, 1, 1, 1);
  // The level labels need their own loop after the 3D pass; drawn together with the cells they
  // would lie under the models.
  for (int i = 0; i < count; ++i) {
    const int level = items[static_cast<size_t>(i)].ItemLevel();
    if (level <= 0) continue;
    const AnnouncedItemsRect cell = AnnouncedItemCell(i);
    Text("+" + std::to_string(level), cell.x, cell.y + 2, cell.width - 3, ui::chat::Rgba(255, 204, 51, 255),
         ui::kKitFontBold, kAlignRight);
  }
  // Without a hit the index is -1, which must not reach the array access below.
  if (hovered < 0) return;
  if (ui::CNewUIItemTooltip* tooltip = ui::GetItemTooltip())
    tooltip->RenderItemTooltip(static_cast<int>(mouseX) + 16, static_cast<int>(mouseY) - 10,
                               &items[static_cast<size_t>(hovered)], false, 0, false);
}

void UpdateAnnouncedItemsPanel(ItemLinkBoard& board) {
  if (!board.ListOpen()) return;
  AnnouncedItemsInput input;
  input.mouseX = client::PointerX;
  input.mouseY = client::PointerY;
  input.escape = ui::IsKeyPress(client::platform::VK_ESCAPE);
  // The key table's press lasts the frame, whoever has read the button before.
  input.leftPressed = ui::IsKeyPress(ui::kKeyLeftButton) || client::LeftButtonPressed != 0;
  input.rightPressed = ui::IsKeyPress(client::platform::VK_RBUTTON) || client::RightButtonPressed != 0;
  const AnnouncedItemsAction action = HandleAnnouncedItemsInput(board, input);
  // Closing and consuming both clear the flags, so code that reads them later in the frame does
  // not act on the same click.
  if (action != AnnouncedItemsAction::kNone) {
    client::LeftButtonPressed = 0;
    client::RightButtonPressed = 0;
  }
  if (action == AnnouncedItemsAction::kClosed) return;
  const bool framed = ui::hud::HudLookOf(client::GetClientCustomData().Mode16()) == kFramedLook;
  // The drawing runs later: pointer and look are copied as they are now, but the board is held by
  // reference and must outlive the queued call. Its items are read at that time, and the ListOpen
  // test in DrawAnnouncedItemsPanel covers a list closed in between.
  ui::QueueDeferredDraw([&board, x = input.mouseX, y = input.mouseY, framed] {
    DrawAnnouncedItemsPanel(board, x, y, framed);
  });
}

}  // namespace qx::game
