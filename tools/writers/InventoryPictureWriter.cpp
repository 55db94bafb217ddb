#include "tools/writers/InventoryPictureWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// The grid's frame pieces stand 4 units left of the grid, 3 above, 9 past
// its right edge and 8 past its bottom (the window draws them 14 thick): each
// piece is drawn texel for texel, opaque only on the frame's side of the
// grid's edge, so the cells and their items stay uncovered.
struct FramePiece {
  const char* relative;
  int width, height;
  int left, top, right, bottom;  // the opaque band's bounds: x < left or y < top or x >= right or y >= bottom
};
constexpr int kOpen = 1 << 20;
constexpr FramePiece kFramePieces[] = {
    {"Data/Interface/newui_item_table01(L).OZT", 14, 14, 4, 3, kOpen, kOpen},   // top left
    {"Data/Interface/newui_item_table01(R).OZT", 14, 14, -1, 3, 9, kOpen},      // top right
    {"Data/Interface/newui_item_table02(L).OZT", 14, 14, 4, -1, kOpen, 8},      // bottom left
    {"Data/Interface/newui_item_table02(R).OZT", 14, 14, -1, -1, 9, 8},         // bottom right
    {"Data/Interface/newui_item_table03(Up).OZT", 4, 14, -1, 3, kOpen, kOpen},  // top
    {"Data/Interface/newui_item_table03(Dw).OZT", 4, 14, -1, -1, kOpen, 8},     // bottom
    {"Data/Interface/newui_item_table03(L).OZT", 14, 4, 4, -1, kOpen, kOpen},   // left
    {"Data/Interface/newui_item_table03(R).OZT", 14, 4, -1, -1, 9, kOpen},      // right
};

void WriteFramePieces(const std::filesystem::path& root) {
  for (const FramePiece& piece : kFramePieces) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < piece.height; ++y)
      for (int x = 0; x < piece.width; ++x) {
        const bool band = x < piece.left || y < piece.top || x >= piece.right || y >= piece.bottom;
        rgba.insert(rgba.end(), {200, 168, 112, static_cast<uint8_t>(band ? 255 : 0)});
      }
    WriteFileUnder(root, piece.relative, WrapImage(EncodeTga(piece.width, piece.height, 4, rgba, true), kOztPrefix));
  }
}

// The modern look's mark of a cell whose item is in use, 84 texels square:
// a gold rim 7 texels wide around an amber glow that thins towards the
// middle, where the item's model stands.
void WriteInUseCellMark(const std::filesystem::path& root) {
  constexpr int kSide = 84, kRim = 7;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int edge = std::min(std::min(x, y), std::min(kSide - 1 - x, kSide - 1 - y));
      if (edge < kRim) {
        rgba.insert(rgba.end(), {kInUseCellRim[0], kInUseCellRim[1], kInUseCellRim[2], 255});
      } else {
        const int alpha = std::max(70, 200 - 4 * (edge - kRim));
        rgba.insert(rgba.end(), {170, 110, 25, static_cast<uint8_t>(alpha)});
      }
    }
  WriteFileUnder(root, kInUseCellMarkFile, WrapImage(EncodeTga(kSide, kSide, 4, rgba, true), kOztPrefix));
}

// The frames of a switched-on toggle item's cells, 21 texels square: a
// green rim 2 texels wide, clear inside so the cell shows through. The
// single cell's frame is closed; a taller item's top frame is open at the
// bottom and the frame of the rows below open at the top, so the rim runs
// round the whole item.
void WriteUseBoxFrames(const std::filesystem::path& root) {
  constexpr int kSide = 21, kRim = 2;
  const struct {
    const char* relative;
    bool top, bottom;
  } frames[] = {{kUseBoxFiles[0], true, true}, {kUseBoxFiles[1], true, false}, {kUseBoxFiles[2], false, true}};
  for (const auto& frame : frames) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const bool rim = x < kRim || x >= kSide - kRim || (frame.top && y < kRim) || (frame.bottom && y >= kSide - kRim);
        rgba.insert(rgba.end(), {kUseBoxRim[0], kUseBoxRim[1], kUseBoxRim[2], static_cast<uint8_t>(rim ? 255 : 0)});
      }
    WriteFileUnder(root, frame.relative, WrapImage(EncodeTga(kSide, kSide, 4, rgba, true), kOztPrefix));
  }
}

}  // namespace

const std::vector<KitPictureFile>& InventoryPictureFiles() {
  static const std::vector<KitPictureFile> files = {
      // The equipment slots at the sizes the window draws them.
      {"Data/Interface/newui_item_weapon(L).OZT", 46, 66, false},
      {"Data/Interface/newui_item_weapon(R).OZT", 46, 66, false},
      {"Data/Interface/newui_item_cap.OZT", 46, 46, false},
      {"Data/Interface/newui_item_upper.OZT", 46, 66, false},
      {"Data/Interface/newui_item_lower.OZT", 46, 46, false},
      {"Data/Interface/newui_item_gloves.OZT", 46, 46, false},
      {"Data/Interface/newui_item_boots.OZT", 46, 46, false},
      {"Data/Interface/newui_item_wing.OZT", 61, 46, false},
      {"Data/Interface/newui_item_fairy.OZT", 46, 46, false},
      {"Data/Interface/newui_item_necklace.OZT", 24, 24, false},
      {"Data/Interface/newui_item_ring.OZT", 24, 24, false},
      {"Data/Interface/HUD/newui_item_wisp.OZT", 46, 46, false},
      // The slots of the earrings, the flag and the core, and the core window's plate.
      {"Data/Interface/HUD/newui_item_earring.OZT", 24, 24, false},
      {"Data/Interface/HUD/newui_item_flag.OZT", 46, 66, false},
      {"Data/Interface/HUD/newui_item_core.OZT", 61, 46, false},
      {"Data/Interface/HUD/newui_item_core_back.OZT", 180, 177, false},
      // The grid: a cell and its frame pieces.
      {"Data/Interface/newui_item_box.OZT", 21, 21, false},
      {"Data/Interface/newui_item_table01(L).OZT", 14, 14, false},
      {"Data/Interface/newui_item_table01(R).OZT", 14, 14, false},
      {"Data/Interface/newui_item_table02(L).OZT", 14, 14, false},
      {"Data/Interface/newui_item_table02(R).OZT", 14, 14, false},
      {"Data/Interface/newui_item_table03(Up).OZT", 4, 14, false},
      {"Data/Interface/newui_item_table03(Dw).OZT", 4, 14, false},
      {"Data/Interface/newui_item_table03(L).OZT", 14, 4, false},
      {"Data/Interface/newui_item_table03(R).OZT", 14, 4, false},
      // The zen bar and the buttons (normal, over and pressed frames).
      {"Data/Interface/newui_item_money.OZT", 170, 26, false},
      {"Data/Interface/newui_exit_00.OZT", 36, 87, false, 3, 'x'},
      {"Data/Interface/newui_repair_00.OZT", 36, 87, false, 3, 'h'},
      {"Data/Interface/newui_Bt_openshop.OZT", 36, 87, false, 3, 'S'},
      {"Data/Interface/newui_Bt_closeshop.OZT", 36, 87, false, 3, 's'},
      // The NPC shop's repair-cost bar.
      {"Data/Interface/newui_item_money2.OZT", 170, 24, false},
      // The title bars of the shops and the trade, the trade's accept and money
      // buttons and the own shop's mode buttons.
      {"Data/Interface/newui_Box_openTitle.OZT", 169, 26, false},
      {"Data/Interface/newui_Account_title.OZT", 169, 26, false},
      {"Data/Interface/newui_Bt_accept.OZT", 36, 58, false, 2, 'v'},
      {"Data/Interface/newui_Bt_money01.OZT", 36, 87, false, 3, 'i'},
      {"Data/Interface/HUD/Button.OZT", 64, 32, false},
      {"Data/Interface/newui_bankjewell_btn.OZT", 36, 87, false, 3, 'J'},
      {"Data/Interface/newui_expansion_btn.OZT", 36, 87, false, 3, '+'},
      // The extension panel: the slot frame, the not-owned mark and the page numbers.
      {"Data/Interface/newui_item_add_table.OZT", 173, 87, false},
      {"Data/Interface/newui_item_add_marking_non.OZJ", 161, 81, true},
      {"Data/Interface/newui_item_add_marking_no01.OZT", 25, 28, false},
      {"Data/Interface/newui_item_add_marking_no02.OZT", 25, 28, false},
      {"Data/Interface/newui_item_add_marking_no03.OZT", 25, 28, false},
      {"Data/Interface/newui_item_add_marking_no04.OZT", 25, 28, false},
      // The vault's money panel, its withdraw and lock buttons; the pet window's tab and life bar.
      {"Data/Interface/newui_item_money3.OZT", 170, 46, false},
      {"Data/Interface/newui_Bt_money02.OZT", 36, 87, false, 3, 'o'},
      {"Data/Interface/newui_Bt_lock02.OZT", 36, 87, false, 3, 'U'},
      {"Data/Interface/newui_Bt_lock.OZT", 36, 87, false, 3, 'L'},
      {"Data/Interface/newui_guild_tab04.OZT", 56, 22, false},
      {"Data/Interface/newui_pet_lifebar01.OZJ", 151, 12, true},
      {"Data/Interface/newui_pet_lifebar02.OZJ", 147, 8, true},
  };
  return files;
}

void WriteInventoryPictures(const std::filesystem::path& root) {
  WriteKitPictureList(root, InventoryPictureFiles());
  WriteFramePieces(root);
  WriteInUseCellMark(root);
  WriteUseBoxFrames(root);
}

}  // namespace qx::test
