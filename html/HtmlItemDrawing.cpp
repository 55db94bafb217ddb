#include "html/HtmlItemDrawing.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qxrml {

namespace {

constexpr int kHighestItemLevel = 15;
constexpr int kLevelStep = 8;

float PositiveOrOne(float factor) { return factor > 0 ? factor : 1.0f; }

}  // namespace

void RenderHtmlItem(const ItemRenderRequest* request) {
  if (request == nullptr) return;
  const float sx = PositiveOrOne(qx::client::UiScaleX);
  const float sy = PositiveOrOne(qx::client::UiScaleY);
  const int level = std::clamp(request->level, 0, kHighestItemLevel);
  qx::ui::SetItemModelScale(request->scale);
  // The model's drawing sets up and puts back its own view, so this works
  // inside and outside the windows' 2D pass alike.
  qx::ui::RenderItem3DClipped(request->x / sx, request->y / sy, request->width / sx, request->height / sy,
                              request->type, level * kLevelStep, request->exc, request->anc, false);
  qx::ui::SetItemModelScale(1.0f);
}

void RegisterHtmlItemDrawing() { SetItemRenderCallback(&RenderHtmlItem); }

}  // namespace qxrml
