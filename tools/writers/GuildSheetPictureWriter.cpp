#include "tools/writers/GuildSheetPictureWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PictureCanvas.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr CanvasColour kSteelEdge{110, 150, 190, 255};
constexpr CanvasColour kDeepEdge{58, 78, 98, 255};

CanvasColour Rgb(const uint8_t (&c)[3]) { return {c[0], c[1], c[2], 255}; }

}  // namespace

std::vector<uint8_t> GuildSheetPixels() {
  PictureCanvas canvas(kGuildSheetWidth, kGuildSheetHeight);
  const CanvasColour frame = Rgb(kGuildSheetFrameColor);
  // The frame: a lighter top band edged above, the body edged at the sides, the bottom edged below.
  canvas.Box(0, 0, 585, 66, Rgb(kGuildSheetTopColor), kSteelEdge, 4);
  canvas.Fill(4, 62, 577, 4, Rgb(kGuildSheetTopColor));
  canvas.Fill(0, 66, 585, 184, frame);
  canvas.Fill(0, 66, 4, 184, kSteelEdge);
  canvas.Fill(581, 66, 4, 184, kSteelEdge);
  canvas.Fill(4, 66, 3, 184, kDeepEdge);
  canvas.Fill(578, 66, 3, 184, kDeepEdge);
  canvas.Box(0, 250, 585, 76, frame, kSteelEdge, 4);
  canvas.Fill(4, 250, 577, 4, frame);
  canvas.Gradient(7, 262, 571, 56, frame, {30, 44, 62, 255});
  // The tab in its three states.
  for (int state = 0; state < 3; ++state)
    canvas.Box(0, 330 + 40 * state, 154, 38, Rgb(kGuildSheetTabColor[state]), kDeepEdge, 3);
  // The close corner, plain and lit.
  for (int lit = 0; lit < 2; ++lit) {
    const int x = lit ? 190 : 160;
    canvas.Box(x, 330, 26, 26, Rgb(kGuildSheetCloseColor[lit]), kSteelEdge, 2);
    canvas.Cross(x, 330, 26, 26, 7, 3.0f, {240, 235, 225, 255});
  }
  canvas.Box(160, 370, 298, 30, Rgb(kGuildSheetHeaderColor), kDeepEdge, 2);
  canvas.Box(0, 500, 239, 130, Rgb(kGuildSheetEmblemFrameColor), kSteelEdge, 4);
  // The emblem's seat, where the window draws the guild's 26-unit mark.
  canvas.Box(98, 520, 41, 41, {0, 0, 0, 255}, kDeepEdge, 2);
  return canvas.Pixels();
}

void WriteGuildSheetPicture(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Interface/GuildManager/guild_ui.OZT",
                 WrapImage(EncodeTga(kGuildSheetWidth, kGuildSheetHeight, 4, GuildSheetPixels(), true), kOztPrefix));
}

}  // namespace qx::test
