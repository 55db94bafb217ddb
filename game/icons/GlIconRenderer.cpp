/*
 * Draws one item model at a time into the client's own window and reads the pixels back from GL.
 * BeginDraws saves the pointer and the clear colour and EndDraws restores them, so each group of
 * Draw and ReadSquare calls belongs between the two. The box arithmetic works in virtual units,
 * while reading back works in window pixels.
 */
#include "game/icons/GlIconRenderer.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "graphics/GL.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ImageFileWriters.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::game::icons {

IconDrawBox IconBoxFor(int cellWidth, int cellHeight, int iconSize, int square, float scale) {
  const float s = scale > 0 ? scale : 1.0f;
  const int cells = std::max(1, std::max(cellWidth, cellHeight));
  // Scale that gives the longer side iconSize pixels: 160 pixels, 2 cells and s = 2 give 160 / (2
  // * 20 * 2) = 2, so the side is 80 units, or 160 pixels.
  const float f = static_cast<float>(iconSize) / (static_cast<float>(cells) * 20.0f * s);
  // A cell keeps at least 20 units: 48 pixels, 4 cells and s = 2 give f = 0.3, which becomes 1,
  // and the item is then drawn larger than iconSize.
  const float g = std::max(1.0f, f);
  IconDrawBox box;
  box.width = static_cast<float>(cellWidth) * 20.0f * g;
  box.height = static_cast<float>(cellHeight) * 20.0f * g;
  box.x = (static_cast<float>(square) / s - box.width) / 2.0f;
  box.y = (static_cast<float>(square) / s - box.height) / 2.0f;
  return box;
}

namespace {

constexpr int kRepeatWrap = 0x2901;    // GL_REPEAT
constexpr int kNearestFilter = 0x2600;  // GL_NEAREST

}  // namespace

void LoadMissingOnDemandModels() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (const OnDemandIconModel& row : OnDemandIconModels()) {
    const int n = assets::MODEL_ITEM + row.type;
    const assets::BMD* record = models.TableRecord(n);
    if (record != nullptr && record->Loaded && record->NumMeshs > 0) continue;
    models.OpenModel(n, row.modelFolder, row.modelFile, -1);
    models.LoadModelTextures(n, row.textureFolder, kRepeatWrap, kNearestFilter, true);
  }
}

void GlIconRenderer::LoadOnDemandModels() { LoadMissingOnDemandModels(); }

int GlIconRenderer::WindowWidth() { return static_cast<int>(client::WindowPixelWidth); }
int GlIconRenderer::WindowHeight() { return static_cast<int>(client::WindowPixelHeight); }

void GlIconRenderer::BeginDraws() {
  // A second call without EndDraws between them would save the parked position and lose the real
  // pointer.
  pointerX_ = client::PointerX;
  pointerY_ = client::PointerY;
  client::PointerX = client::PointerY = -5000.0f;
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor_);
}

void GlIconRenderer::EndDraws() {
  client::PointerX = pointerX_;
  client::PointerY = pointerY_;
  glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
}

void GlIconRenderer::Draw(const IconJob& job, int iconSize, int square, float grey) {
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(job.type);
  const IconDrawBox box = IconBoxFor(attr.CellWidth, attr.CellHeight, iconSize, square, client::UiScaleY);
  glClearColor(grey, grey, grey, 1.0f);
  // Depth is cleared with the colour, since depth left by the previous draw could hide parts of
  // this one.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  ui::BeginItem3DRender();
  ui::RenderItem3D(box.x, box.y, box.width, box.height, job.type, job.level * 8, job.excellent, 0, false);
  ui::EndItem3DRender();
  client::graphics::FlushGraphics();
}

bool GlIconRenderer::ReadSquare(int square, std::vector<uint8_t>& rgb) {
  rgb.assign(static_cast<size_t>(square) * square * 3, 0);
  GLint pack = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  // Rows must be packed without padding to fit rgb: a square of 78 has rows of 234 bytes, which an
  // alignment of 4 would stretch to 236.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts y from the bottom, so the top square of 256 in a window 768 high starts at 512. The
  // window must be at least square pixels high.
  glReadPixels(0, WindowHeight() - square, square, square, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glPixelStorei(GL_PACK_ALIGNMENT, pack);
  return true;
}

bool GlIconRenderer::SavePng(const std::string& diskPath, int width, int height, const std::vector<uint8_t>& rgba) {
  // The writer flips rows read from GL; the image is already top first.
  std::vector<uint8_t> flipped(rgba.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(&rgba[static_cast<size_t>(height - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  return client::graphics::SavePng(diskPath, width, height, flipped.data(), static_cast<int>(row));
}

}  // namespace qx::game::icons
