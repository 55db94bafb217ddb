#include "framework/ItemHostControl.h"

#include <algorithm>

#include "framework/FrameworkMouse.h"
#include "framework/UiClip.h"
#include "ui/kit/KeyStates.h"

namespace qx::framework {

SFItemHostControl::SFItemHostControl() {
  scroll_.Reset();
  scroll_bar_.SetTarget(&scroll_);
  scroll_bar_.SetMinThumbLength(14);
}

void SFItemHostControl::SetRenderer(std::shared_ptr<SFItemRenderer> renderer) {
  renderer_ = std::move(renderer);
  if (renderer_) row_height_ = std::max(renderer_->PreferredHeight(), 12);
}

SFListItemRecord SFItemHostControl::GetItem(int index) const {
  return model_ != nullptr ? model_->Item(index) : SFListItemRecord{};
}

int SFItemHostControl::GetItemCount() const { return model_ != nullptr ? std::max(model_->Size(), 0) : 0; }

int SFItemHostControl::RowHeight() const {
  if (!renderer_) return row_height_;
  return std::max(renderer_->PreferredHeight(), row_height_);
}

int SFItemHostControl::VisibleRowCount() const {
  if (height_ <= 0) return 0;
  const int row = std::max(RowHeight(), 1);
  return static_cast<int>((static_cast<long long>(height_) + row - 1) / row);
}

int SFItemHostControl::ContentWidth() const { return scroll_.CanScroll() ? std::max(width_ - 13, 0) : width_; }

void SFItemHostControl::UpdateScrollRange() {
  scroll_.SetViewport(VisibleRowCount());
  scroll_.SetTotal(GetItemCount());
}

void SFItemHostControl::LayoutScrollBar() {
  const bool shown = scroll_.CanScroll();
  scroll_bar_.SetVisible(shown);
  scroll_bar_.SetEnabled(shown);
  scroll_bar_.SetOpacity(std::clamp(GetEffectiveOpacity(), 0.0f, 1.0f));
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  scroll_bar_.SetPosition(x + width_ - 10, y);
  scroll_bar_.SetSize(10, height_);
}

int SFItemHostControl::LastRow() const {
  const long long last = static_cast<long long>(FirstRow()) + VisibleRowCount();
  return static_cast<int>(std::min<long long>(last, GetItemCount()));
}

SFItemDrawContext SFItemHostControl::BuildDrawContext(int index, int y) const {
  SFItemDrawContext context;
  context.model = model_;
  context.index = index;
  context.item = GetItem(index);
  context.hovered = index == hovered_index;
  context.selected = index == selected_index_;
  context.pressed = index == pressed_index_;
  context.enabled = context.item.enabled;
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  context.x = ax;
  context.y = y;
  context.w = ContentWidth();
  context.h = RowHeight();
  context.opacity = GetEffectiveOpacity();
  return context;
}

int SFItemHostControl::HitTestRow() const {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const int content = ContentWidth();
  if (!ui::CheckMouseIn(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(content),
                        static_cast<float>(height_))) {
    return -1;
  }
  const int first = FirstRow();
  const int last = LastRow();
  if (first >= last) return -1;
  const long long bottom = static_cast<long long>(ay) + std::max(height_, 0);
  long long rowY = ay;
  const int rowHeight = RowHeight();
  for (int index = first; index < last; ++index) {
    const long long h = std::min<long long>(bottom - rowY, rowHeight);
    if (h <= 0) break;
    if (ui::CheckMouseIn(static_cast<float>(ax), static_cast<float>(rowY), static_cast<float>(content),
                         static_cast<float>(h))) {
      return index;
    }
    rowY += rowHeight;
  }
  return -1;
}

bool SFItemHostControl::Update() {
  ApplyBindings();
  hovered_index = -1;
  if (!visible_ || !enabled_ || !renderer_ || model_ == nullptr) {
    pressed_index_ = -1;
    return false;
  }
  RefreshItems();
  UpdateScrollRange();
  LayoutScrollBar();
  if (scroll_bar_.Update()) return true;

  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  if (ui::CheckMouseIn(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(width_),
                       static_cast<float>(height_))) {
    const int wheel = MouseWheelSteps();
    if (wheel != 0 && scroll_.ScrollByWheel(wheel)) {
      ConsumeMouseWheel();
      return true;
    }
    hovered_index = HitTestRow();
    if (hovered_index >= 0 && ui::IsKeyPress(ui::kKeyLeftButton)) {
      pressed_index_ = hovered_index;
      return true;
    }
    if (ui::IsKeyRelease(ui::kKeyLeftButton)) {
      if (hovered_index >= 0 && hovered_index == pressed_index_) {
        const int index = hovered_index;
        selected_index_ = index;
        pressed_index_ = -1;
        OnItemSelected(index);
        // Last, from a copy: the owner's callback may destroy this host.
        if (on_item_selected_) {
          const auto callback = on_item_selected_;
          callback(index);
        }
        return true;
      }
      pressed_index_ = -1;
    }
    return hovered_index >= 0;
  }
  if (ui::IsKeyNone(ui::kKeyLeftButton) || ui::IsKeyRelease(ui::kKeyLeftButton)) pressed_index_ = -1;
  return false;
}

void SFItemHostControl::Render() {
  ApplyBindings();
  if (!visible_ || !renderer_ || model_ == nullptr || !(GetEffectiveOpacity() > 0.0f)) {
    hovered_index = -1;
    return;
  }
  RefreshItems();
  UpdateScrollRange();
  LayoutScrollBar();
  DrawBackground();

  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const int first = FirstRow();
  const int last = LastRow();
  const long long bottom = static_cast<long long>(ay) + std::max(height_, 0);
  {
    const ScopedUiClip clip(static_cast<float>(ax), static_cast<float>(ay),
                            static_cast<float>(std::max(ContentWidth(), 0)), static_cast<float>(std::max(height_, 0)));
    // The renderer is held for the walk: a row's drawing may replace it.
    const std::shared_ptr<SFItemRenderer> renderer = renderer_;
    long long rowY = ay;
    const int rowHeight = RowHeight();
    for (int index = first; index < last && rowY < bottom; ++index) {
      renderer->Draw(BuildDrawContext(index, static_cast<int>(rowY)));
      rowY += rowHeight;
    }
  }
  if (scroll_bar_.IsVisible()) scroll_bar_.Render();
  DrawOverlay();
  // A row is lit for the pointer of the frame whose update found it there:
  // when no update reaches the host before the next draw (the pointer left
  // the window, a control above it took the mouse, the rows changed) no row
  // stays lit.
  hovered_index = -1;
}

}  // namespace qx::framework
