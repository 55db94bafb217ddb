// The control behind every vertical list of the framework: the items of a
// list model as rows of one height, drawn by a row renderer and clipped to
// the control, scrolled by the wheel and an embedded scroll bar, with the
// hovered, pressed and selected row. Rows of their own controls (container
// mode) are not offered: no renderer of the framework asks for them.
#pragma once

#include <functional>
#include <memory>

#include "framework/InteractiveControl.h"
#include "framework/ListModel.h"
#include "framework/ScrollModel.h"
#include "framework/Scrollbar.h"

namespace qx::framework {

class SFItemHostControl : public SFInteractiveControl {
 public:
  SFItemHostControl();

  // Not owned; the deriving control owns it.
  void SetModel(SFListModel* model) { model_ = model; }
  // A renderer raises the row height to its preferred one (at least 12).
  void SetRenderer(std::shared_ptr<SFItemRenderer> renderer);
  void SetRowHeight(int h) { row_height_ = h > 12 ? h : 12; }
  void SetOnItemSelected(std::function<void(int)> callback) { on_item_selected_ = std::move(callback); }

  virtual SFListItemRecord GetItem(int index) const;
  virtual int GetItemCount() const;
  // The visible row under the mouse, -1 when none.
  int HitTestRow() const;

  int RowHeight() const;
  int VisibleRowCount() const;
  int ContentWidth() const;
  void UpdateScrollRange();
  void LayoutScrollBar();
  SFItemDrawContext BuildDrawContext(int index, int y) const;

  int HoveredIndex() const { return hovered_index; }
  int SelectedIndex() const { return selected_index_; }
  int PressedIndex() const { return pressed_index_; }
  void SetSelectedIndex(int index) { selected_index_ = index; }
  SFScrollModel& Scroll() { return scroll_; }
  SFScrollbar& ScrollBar() { return scroll_bar_; }

  void Render() override;
  bool Update() override;

 protected:
  // Drawn after the layout steps and before the rows; nothing in the host.
  virtual void DrawBackground() {}
  // Drawn last; nothing in the host.
  virtual void DrawOverlay() {}
  // Right after the selection callback; nothing in the host.
  virtual void OnItemSelected(int /*index*/) {}
  // At the start of every Update and Render: deriving controls pull their data.
  virtual void RefreshItems() {}

 private:
  int FirstRow() const { return scroll_.Position(); }
  int LastRow() const;

  SFListModel* model_ = nullptr;
  std::shared_ptr<SFItemRenderer> renderer_;
  std::function<void(int)> on_item_selected_;
  int row_height_ = 20;
  // The row the last update found under the pointer; each draw forgets it.
  int hovered_index = -1;
  int selected_index_ = -1;
  int pressed_index_ = -1;
  SFScrollModel scroll_;
  SFScrollbar scroll_bar_;
};

}  // namespace qx::framework
