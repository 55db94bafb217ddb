/*
 * Keeps the geometry, the dimming colour and the event-to-callback table that concrete boxes build
 * on. Create sets only geometry and colour, so callbacks may be bound before or after it. The
 * manager's Update looks each queued event up through FindCallback and treats null as nothing
 * bound. Release empties the table along with the geometry.
 */
#include "ui/MessageBoxBase.h"

#include "app/ClientWindowContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

CNewUIMessageBoxBase::CNewUIMessageBoxBase() { ReleaseBase(); }

CNewUIMessageBoxBase::~CNewUIMessageBoxBase() { ReleaseBase(); }

bool CNewUIMessageBoxBase::Create(float /*x*/, float /*y*/, int width, int height, float depth) {
  const int x = static_cast<int>((client::GetScreenWidth() - static_cast<float>(width)) * 0.5f);
  // The bar's height comes off first: on a 480-high screen a 200-high box gets (480 - 51 - 200) *
  // 0.5 = 114.5, cut to 114.
  const int y =
      static_cast<int>((client::GetScreenHeight() - static_cast<float>(kBottomBarHeight) - static_cast<float>(height)) *
                       0.5f);
  SetPos(x, y);
  size_[0] = width;
  size_[1] = height;
  depth_ = depth;
  back_[0] = 0.5f;
  back_[1] = back_[2] = back_[3] = 0.0f;
  return true;
}

void CNewUIMessageBoxBase::Release() { ReleaseBase(); }

void CNewUIMessageBoxBase::ReleaseBase() {
  pos_[0] = pos_[1] = 0;
  size_[0] = size_[1] = 0;
  depth_ = 0.0f;
  passThrough_ = false;
  callbacks_.clear();
}

void CNewUIMessageBoxBase::SetPos(int x, int y) {
  pos_[0] = x;
  pos_[1] = y;
}

void CNewUIMessageBoxBase::AddCallback(MsgBoxCallback callback, uint32_t eventId) {
  // emplace keeps an existing entry, so without this erase a second binding would be ignored.
  callbacks_.erase(eventId);
  callbacks_.emplace(eventId, callback);
}

void CNewUIMessageBoxBase::RemoveCallback(uint32_t eventId) { callbacks_.erase(eventId); }

MsgBoxCallback CNewUIMessageBoxBase::FindCallback(uint32_t eventId) const {
  const auto it = callbacks_.find(eventId);
  return it == callbacks_.end() ? nullptr : it->second;
}

void CNewUIMessageBoxBase::SetSize(int width, int height) {
  size_[0] = width;
  size_[1] = height;
}

void CNewUIMessageBoxBase::RenderDimBackground(bool draw) {
  if (!draw) return;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  // back_ stores alpha first, while SetColor takes it last.
  layer.SetColor(back_[1], back_[2], back_[3], back_[0]);
  layer.ColorRect(0, 0, client::GetScreenWidth(), client::GetScreenHeight(), 0.0f, 0, true);
  // Back to opaque white, so that the dimming colour does not tint what is drawn next.
  layer.SetColor(1, 1, 1, 1);
  layer.DisableAlphaBlend();
  layer.EnableAlphaTest(true);
}

}  // namespace qx::ui
