#include "tools/writers/KitPictureWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// The window's frame, its top where the title stands, its side borders and its
// lower band: one dark plum round the window's back.
constexpr int kWindowTopRgb = 0x2A1C26;
// The columns each side border keeps at the window's outer side; the lower
// band's sides keep as many over its clear rows, so they run on down to it.
constexpr int kWindowRimColumns = 4;
// The message box's body: its top piece, the rows down its middle and its
// bottom piece in one fill, so they read as one box.
constexpr int kMsgBoxBodyRgb = 0x563C63;

}  // namespace

const std::vector<KitPictureFile>& KitPictureFiles() {
  static const std::vector<KitPictureFile> files = {
      {"Data/Interface/newui_msgbox_top.OZT", 256, 67, false, 1, 0, 0, 0, kMsgBoxBodyRgb, 0, 0, false, true},
      {"Data/Interface/newui_msgbox_middle.OZT", 256, 15, false, 1, 0, 0, 0, kMsgBoxBodyRgb, 0, 0, true, true},
      {"Data/Interface/newui_msgbox_bottom.OZT", 256, 50, false, 1, 0, 0, 0, kMsgBoxBodyRgb, 0, 0, true, false},
      {"Data/Interface/newui_msgbox_back.OZJ", 256, 512, true},
      {"Data/Interface/newui_item_back01.OZT", 190, 64, false, 1, 0, 0, 0, kWindowTopRgb},
      {"Data/Interface/newui_item_back04.OZT", 190, 64, false, 1, 0, 0, 0, kWindowTopRgb},
      // The side borders: an edge of four texels on the window's outer side.
      {"Data/Interface/newui_item_back02-L.OZT", 21, 320, false, 1, 0, 0, 0, kWindowTopRgb, kWindowRimColumns, 0},
      {"Data/Interface/newui_item_back02-R.OZT", 21, 320, false, 1, 0, 0, 0, kWindowTopRgb, 0, kWindowRimColumns},
      // The frame's lower edge: a band under the back, which shows through above it (the
      // windows' last rows and buttons reach down into it). The back (391 units from the
      // window's y + 28) ends at y + 419, the piece's row 35, where the band starts.
      {"Data/Interface/newui_item_back03.OZT", 190, 45, false, 1, 0, 0, 35, kWindowTopRgb},
      {"Data/Interface/HUD/newui_msgbox_back.OZT", 256, 512, false},
      {"Data/Interface/HUD/newui_msgbox_border.OZT", 228, 252, false},
      {"Data/Interface/newui_myquest_Line.OZT", 188, 21, false},
      // The page arrows (normal above, pressed below) of the page selectors,
      // the quest progress window and the vault.
      {"Data/Interface/Quest_bt_L.OZT", 17, 36, false, 2, '<'},
      {"Data/Interface/Quest_bt_R.OZT", 17, 36, false, 2, '>'},
      // The character previews' help marker.
      {"Data/Interface/win_question.OZT", 16, 16, false, 1, '?'},
      // The atlas box cells lie on texel row 71, from x 860 to 948; the
      // picture runs on 8 rows under them, so its light rim (its last two
      // rows) is no cell's: in 80 rows the cells' last row was the rim's, and
      // the fill stretched it into a light band over the box's lowest row.
      {"Data/Interface/HUD/hudPlayerName_I1.OZT", 960, 88, false},
      {"Data/Interface/Collections/collections_ui.OZT", 1280, 320, false},
      {"Data/Interface/Kit/PanelFrame.OZT", 1015, 950, false},
      {"Data/Interface/Kit/CornerFrame.OZT", 118, 54, false},
      {"Data/Interface/Kit/PanelFrameAlt.OZT", 1015, 950, false},
      {"Data/Interface/newui_scrollbar_up.OZT", 7, 3, false},
      {"Data/Interface/newui_scrollbar_m.OZT", 7, 15, false},
      {"Data/Interface/newui_scrollbar_down.OZT", 7, 3, false},
      {"Data/Interface/newui_scroll_on.OZT", 15, 30, false},
      {"Data/Interface/newui_scroll_off.OZT", 15, 30, false},
      {"Data/Interface/message_ok_b_all.OZT", 54, 90, false, 3, 'v'},
      {"Data/Interface/loding_cancel_b_all.OZT", 54, 90, false, 3, 'x'},
      // The message window's dialog and input field, loaded by the start-up load.
      {"Data/Interface/message_back.OZT", 352, 113, false},
      {"Data/Interface/delete_secret_number.OZT", 171, 23, false},
      // The mix and lucky-item windows' button (four states stacked).
      {"Data/Interface/newui_bt_mix.OZT", 44, 140, false, 4, '*'},
      // The siege catapult window's target buttons (three states stacked).
      {"Data/Interface/newui_Btn_gate.OZT", 46, 108, false, 3},
      {"Data/Interface/newui_Btn_round.OZT", 77, 141, false, 3},
      // The event timer's art: header, body and footer on the left, the row frames and arrows right.
      {"Data/Interface/EventList/eventlist_ui.OZT", 960, 410, false},
      // The ranking panel's classic background.
      {"Data/Engine/HUD/panel_back08.OZT", 530, 344, false},
      // The ground under a page selector's caption (the reroll box's choice,
      // the ranking panel's tabs), loaded with the in-game shop's pictures.
      {"Data/Interface/InGameShop/IGS_Storage_Page.OZT", 60, 22, false},
  };
  return files;
}

const std::vector<KitPictureFile>& TitlePictureFiles() {
  static const std::vector<KitPictureFile> files = [] {
    std::vector<KitPictureFile> list = {
        {"Data/Interface/New_lo_back_01.OZJ", 400, 69, true},
        {"Data/Interface/New_lo_back_02.OZJ", 400, 69, true},
        {"Data/Interface/QX_TITLE.OZT", 216, 138, false},
        {"Data/Interface/lo_121518.OZT", 256, 206, false},
        {"Data/Interface/New_lo_halvor_logo.OZT", 187, 151, false},
        {"Data/Interface/lo_lo.OZJ", 16, 16, true},
        {"Data/Interface/lo_back_tv5_03.OZJ", 400, 100, true},
        {"Data/Interface/lo_back_tv5_04.OZJ", 400, 100, true},
        // The age-rating marks, loaded with the login windows.
        {"Data/Interface/gamecensorship_12.OZT", 99, 116, false},
        {"Data/Interface/gamecensorship_15.OZT", 99, 116, false},
        {"Data/Interface/gamecensorship_18.OZT", 99, 116, false},
        {"Data/Interface/gamecensorship_fear.OZT", 99, 116, false},
        {"Data/Interface/gamecensorship_vio.OZT", 99, 116, false},
    };
    const int sizes[6][2] = {{512, 512}, {512, 512}, {256, 512}, {512, 223}, {512, 223}, {256, 223}};
    for (const char* set : {"lo_back_im0", "lo_back_tv5_im0"})
      for (int i = 0; i < 6; ++i)
        list.push_back({std::string("Data/Interface/") + set + std::to_string(i + 1) + ".OZJ", sizes[i][0],
                        sizes[i][1], true});
    return list;
  }();
  return files;
}

std::vector<uint8_t> PanelPixels(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const auto lighter = [](uint8_t c) { return static_cast<uint8_t>(std::min(255, c + 80)); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
      pixels.insert(pixels.end(), {edge ? lighter(r) : r, edge ? lighter(g) : g, edge ? lighter(b) : b, 255});
    }
  }
  return pixels;
}

namespace {

constexpr int kMostGlyphRows = 8;

// The marks drawn as glyphs of cells ('#' a light cell), each row ended by
// null; null for the marks drawn as strokes.
const char* const* CellGlyph(char mark) {
  static constexpr const char* kQuestion[] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#..", nullptr};
  // An arrow down into a tray: money put in.
  static constexpr const char* kPutIn[] = {"...#...", "...#...", ".#.#.#.", "..###..",
                                           "#..#..#", "#.....#", "#######", nullptr};
  // An arrow up out of a tray: money taken out.
  static constexpr const char* kTakeOut[] = {"...#...", "..###..", ".#.#.#.", "...#...",
                                             "#..#..#", "#.....#", "#######", nullptr};
  static constexpr const char* kLocked[] = {"..###..", ".#...#.", ".#...#.", "#######",
                                            "###.###", "###.###", "#######", nullptr};
  static constexpr const char* kUnlocked[] = {"..###..", ".#...#.", ".#.....", "#######",
                                              "###.###", "###.###", "#######", nullptr};
  static constexpr const char* kPlus[] = {"...#...", "...#...", "...#...", "#######",
                                          "...#...", "...#...", "...#...", nullptr};
  // A spark: things put together.
  static constexpr const char* kSpark[] = {"#..#..#", ".#.#.#.", "..###..", "#######",
                                           "..###..", ".#.#.#.", "#..#..#", nullptr};
  // A stall under its awning: the personal shop opened; with the awning
  // let down over the counter, the shop shut.
  static constexpr const char* kStallOpen[] = {"#######", "#.#.#.#", ".......", ".#...#.",
                                               ".#...#.", "#######", "#.....#", nullptr};
  static constexpr const char* kStallShut[] = {"#######", "#.#.#.#", "#######", "#######",
                                               "#######", "#######", "#.....#", nullptr};
  // A cut jewel: the jewel bank.
  static constexpr const char* kJewel[] = {".#####.", "#.#.#.#", "#######", ".#...#.",
                                           "..#.#..", "...#...", nullptr};
  switch (mark) {
    case 'S': return kStallOpen;
    case 's': return kStallShut;
    case 'J': return kJewel;
    case '?': return kQuestion;
    case 'i': return kPutIn;
    case 'o': return kTakeOut;
    case 'L': return kLocked;
    case 'U': return kUnlocked;
    case '+': return kPlus;
    case '*': return kSpark;
    default: return nullptr;
  }
}

// A light tick or cross, three texels thick, in the middle of a width x
// height panel, so a player can tell the buttons apart.
void DrawButtonMark(std::vector<uint8_t>& panel, int width, int height, char mark) {
  const int size = std::min(width, height) / 2;
  const int left = (width - size) / 2;
  const int top = (height - size) / 2;
  const auto plot = [&](int x, int y) {
    for (int dy = 0; dy < 3; ++dy) {
      const int py = y + dy;
      if (x < 0 || x >= width || py < 0 || py >= height) continue;
      uint8_t* texel = &panel[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      texel[0] = texel[1] = texel[2] = 240;
    }
  };
  if (const char* const* glyph = CellGlyph(mark)) {
    // A glyph of cells, each cell a few texels wide and high.
    int rows = 0, cols = 0;
    while (rows < kMostGlyphRows && glyph[rows] != nullptr) cols = std::max(cols, static_cast<int>(std::strlen(glyph[rows++])));
    const int cell = std::max(1, std::min(width / (cols + 2), height / (rows + 1)));
    const int gx = (width - cols * cell) / 2, gy = (height - rows * cell) / 2;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; glyph[row][col] != '\0'; ++col)
        if (glyph[row][col] == '#')
          for (int dy = 0; dy < cell; ++dy)
            for (int dx = 0; dx < cell; ++dx) {
              uint8_t* texel = &panel[(static_cast<size_t>(gy + row * cell + dy) * static_cast<size_t>(width) +
                                       static_cast<size_t>(gx + col * cell + dx)) * 4];
              texel[0] = texel[1] = texel[2] = 240;
            }
    return;
  }
  for (int i = 0; i < size; ++i) {
    if (mark == '<' || mark == '>') {
      // A chevron: two strokes meeting at the middle row, pointing the mark's way.
      const int half = size / 2;
      const int reach = i <= half ? i : size - 1 - i;
      const int x = mark == '<' ? left + half - reach : left + half / 2 + reach;
      plot(x, top + i);
      plot(x + 1, top + i);
    } else if (mark == 'x') {
      plot(left + i, top + i);
      plot(left + size - 1 - i, top + i);
    } else if (mark == 'h') {
      // A hammer: its head across the upper third, its handle down the middle.
      plot(left + i, top);
      plot(left + i, top + 2);
      if (i >= 5)
        for (int dx = -1; dx <= 1; ++dx) plot(left + size / 2 + dx, top + i);
    } else if (mark == 'v') {
      // The short stroke down to the bottom third, then the long one up.
      const int bottom = top + size - 1;
      if (i < size / 3) plot(left + i, bottom - (size / 3 - i));
      else plot(left + i, bottom - (i - size / 3));
    }
  }
}

// The picture's pixels (RGBA, rows from the top); shade picks the colour of
// a picture without a fixed one.
std::vector<uint8_t> KitPanelPixels(const KitPictureFile& file, uint8_t shade) {
  std::vector<uint8_t> rgba;
  const int frameHeight = file.height / std::max(file.frames, 1);
  for (int frame = 0; frame < std::max(file.frames, 1); ++frame) {
    const auto lift = static_cast<uint8_t>(frame * 30);
    const bool fixed = file.fixedRgb >= 0;
    std::vector<uint8_t> panel =
        fixed ? PanelPixels(file.width, frameHeight, static_cast<uint8_t>(file.fixedRgb >> 16),
                            static_cast<uint8_t>(file.fixedRgb >> 8), static_cast<uint8_t>(file.fixedRgb))
              : PanelPixels(file.width, frameHeight, static_cast<uint8_t>(shade + lift), static_cast<uint8_t>(60 + lift),
                            static_cast<uint8_t>(120 - shade / 4));
    const auto fillEdgeRow = [&](int y) {
      for (int x = 2; x < file.width - 2; ++x)
        for (size_t c = 0; c < 4; ++c)
          panel[(static_cast<size_t>(y) * static_cast<size_t>(file.width) + static_cast<size_t>(x)) * 4 + c] =
              panel[(2 * static_cast<size_t>(file.width) + static_cast<size_t>(x)) * 4 + c];
    };
    if (file.openTop) fillEdgeRow(0), fillEdgeRow(1);
    if (file.openBottom) fillEdgeRow(frameHeight - 2), fillEdgeRow(frameHeight - 1);
    if (file.mark != 0 && (file.markedFrames == 0 || frame < file.markedFrames))
      DrawButtonMark(panel, file.width, frameHeight, file.mark);
    rgba.insert(rgba.end(), panel.begin(), panel.end());
  }
  for (int y = 0; y < std::min(file.clearTop, file.height); ++y)
    for (int x = kWindowRimColumns; x < file.width - kWindowRimColumns; ++x)
      rgba[(static_cast<size_t>(y) * static_cast<size_t>(file.width) + static_cast<size_t>(x)) * 4 + 3] = 0;
  if (file.rimLeft > 0 || file.rimRight > 0)
    for (int y = 0; y < file.height; ++y)
      for (int x = file.rimLeft; x < file.width - file.rimRight; ++x)
        rgba[(static_cast<size_t>(y) * static_cast<size_t>(file.width) + static_cast<size_t>(x)) * 4 + 3] = 0;
  return rgba;
}

// Each picture of a list takes the next shade.
uint8_t ShadeOfListEntry(size_t index) { return static_cast<uint8_t>(40 + 23 * (index + 1)); }

void WriteKitPanelPictureList(const std::filesystem::path& root, const std::vector<KitPictureFile>& files) {
  for (size_t index = 0; index < files.size(); ++index) {
    const KitPictureFile& file = files[index];
    const std::vector<uint8_t> rgba = KitPanelPixels(file, ShadeOfListEntry(index));
    if (file.jpeg) {
      std::vector<uint8_t> rgb;
      for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      WriteFileUnder(root, file.relative, WrapImage(EncodeJpeg(file.width, file.height, 3, rgb), kOzjPrefix));
    } else {
      WriteFileUnder(root, file.relative,
                     WrapImage(EncodeTga(file.width, file.height, 4, rgba, true), kOztPrefix));
    }
  }
}

}  // namespace

void WriteKitPictureList(const std::filesystem::path& root, const std::vector<KitPictureFile>& files) {
  WriteKitPanelPictureList(root, files);
}
std::vector<uint8_t> KitPicturePixels(const std::string& relative) {
  const std::vector<KitPictureFile>& files = KitPictureFiles();
  for (size_t index = 0; index < files.size(); ++index)
    if (files[index].relative == relative) return KitPanelPixels(files[index], ShadeOfListEntry(index));
  return {};
}

void WriteKitPictures(const std::filesystem::path& root) { WriteKitPanelPictureList(root, KitPictureFiles()); }
void WriteTitlePictures(const std::filesystem::path& root) { WriteKitPanelPictureList(root, TitlePictureFiles()); }

}  // namespace qx::test
