#include "tools/writers/PartyWindowLayoutWriter.h"

#include <algorithm>
#include <cmath>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/LayoutFileWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// One piece of the standard background: the kit picture, its size, where it
// lies on the window and the texels of it that cover that place.
struct FramePiece {
  const char* picture;
  int width, height;
  int x, y, drawWidth, drawHeight;
  float sourceWidth, sourceHeight;
};

// In the order the window's standard background draws them: the back, then
// the top, the side borders and the lower band over it.
constexpr FramePiece kFramePieces[] = {
    {"Data/Interface/newui_msgbox_back.OZJ", 256, 512, 2, 28, 186, 391, 185.5f, 390.5f},
    {"Data/Interface/newui_item_back01.OZT", 190, 64, 0, 0, 190, 64, 190.0f, 64.0f},
    {"Data/Interface/newui_item_back02-L.OZT", 21, 320, 0, 64, 21, 320, 20.5f, 319.5f},
    {"Data/Interface/newui_item_back02-R.OZT", 21, 320, 169, 64, 21, 320, 20.5f, 319.5f},
    {"Data/Interface/newui_item_back03.OZT", 190, 45, 0, 384, 190, 45, 189.5f, 44.5f},
};

}  // namespace

std::vector<uint8_t> PartyWindowFramePixels() {
  std::vector<uint8_t> frame(static_cast<size_t>(kPartyFrameWidth) * kPartyFrameHeight * 4, 0);
  for (const FramePiece& piece : kFramePieces) {
    const std::vector<uint8_t> source = KitPicturePixels(piece.picture);
    if (source.size() != static_cast<size_t>(piece.width) * static_cast<size_t>(piece.height) * 4) continue;
    for (int dy = 0; dy < piece.drawHeight; ++dy) {
      const int sy = std::min(piece.height - 1, static_cast<int>((dy + 0.5f) * piece.sourceHeight / piece.drawHeight));
      for (int dx = 0; dx < piece.drawWidth; ++dx) {
        const int sx = std::min(piece.width - 1, static_cast<int>((dx + 0.5f) * piece.sourceWidth / piece.drawWidth));
        const int x = piece.x + dx, y = piece.y + dy;
        if (x < 0 || y < 0 || x >= kPartyFrameWidth || y >= kPartyFrameHeight) continue;
        const uint8_t* texel = &source[(static_cast<size_t>(sy) * static_cast<size_t>(piece.width) + static_cast<size_t>(sx)) * 4];
        // The window draws its pieces alpha-tested: a clear texel leaves what lies under it.
        if (texel[3] == 0) continue;
        std::copy(texel, texel + 4, &frame[(static_cast<size_t>(y) * kPartyFrameWidth + static_cast<size_t>(x)) * 4]);
      }
    }
  }
  return frame;
}

std::string PartyWindowLayoutText(const std::string& frameTexture) {
  JsonNode frame = LayoutElement("partywindow.frame", "image");
  frame.Set("texture", JsonNode::String(frameTexture))
      .Set("layout", LayoutRectArray(0, 0, kPartyFrameWidth, kPartyFrameHeight));
  JsonNode title = LayoutElement("partywindow.title", "text");
  title.Set("layout", LayoutRectArray(60, 10, 72, 21));
  JsonNode exit = LayoutElement("partywindow.button.member_exit", "button");
  exit.Set("layout", LayoutRectArray(159, 63, 13, 13)).Set("rowStep", JsonNode::Int(71));
  JsonNode root = LayoutElement("partywindow", "window");
  root.Set("layout", LayoutRectArray(0, 0, kPartyFrameWidth, kPartyFrameHeight))
      .Set("children", JsonNode::Array().Push(frame).Push(title).Push(exit));
  return LayoutFileText(root);
}

void WritePartyWindowLayout(const std::filesystem::path& root) {
  const std::string text = PartyWindowLayoutText();
  WriteTextUnder(root, kPartyLayoutFile, text);
  WriteFileUnder(root, "Data/Interface/PartyWindowFrame.OZT",
                 WrapImage(EncodeTga(kPartyFrameWidth, kPartyFrameHeight, 4, PartyWindowFramePixels(), true), kOztPrefix));
}

}  // namespace qx::test
