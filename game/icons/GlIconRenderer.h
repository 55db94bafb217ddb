// The icon export's drawing on the client's GL context: the item model
// through the item renderer of the windows, scaled to the icon size and
// centred in the square at the top left of the window, and the square read
// back as RGB.
#pragma once

#include "game/icons/IconExporter.h"

namespace qx::game::icons {

class GlIconRenderer final : public IIconRenderer {
 public:
  int WindowWidth() override;
  void LoadOnDemandModels() override;
  int WindowHeight() override;
  void BeginDraws() override;
  void EndDraws() override;
  void Draw(const IconJob& job, int iconSize, int square, float grey) override;
  bool ReadSquare(int square, std::vector<uint8_t>& rgb) override;
  bool SavePng(const std::string& diskPath, int width, int height, const std::vector<uint8_t>& rgba) override;

 private:
  float pointerX_ = 0, pointerY_ = 0;
  float clearColor_[4] = {};
};

// Opens the model and textures of every row of the on-demand model table
// whose item model is not loaded or has no meshes (repeat wrap, nearest
// filter); a model already loaded is left as it is.
void LoadMissingOnDemandModels();

// The box of a w x h cell item for an icon of size pixels in a square, in
// 640 x 480 virtual units with scale s (pixels per unit).
struct IconDrawBox {
  float x = 0, y = 0, width = 0, height = 0;
};
IconDrawBox IconBoxFor(int cellWidth, int cellHeight, int iconSize, int square, float scale);

}  // namespace qx::game::icons
