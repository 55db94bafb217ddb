// The framework's tab strip: equally wide tab buttons in a row, each with a
// caption, a value and an enabled flag. A click (press and release on the
// same enabled tab) selects a tab's value and reports it; the page controls
// bound to the selected value are shown and enabled, the others hidden and
// disabled. The control's width is one tab's width.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/InteractiveControl.h"

namespace qx::framework {

struct SFTabItemData {
  std::string text;
  int32_t value = 0;
  bool enabled = true;
};

class SFTabs : public SFInteractiveControl {
 public:
  // Copies the tabs and drops the tabs provider.
  void SetTabs(const std::vector<SFTabItemData>& tabs);
  void SetTabsProvider(std::function<std::vector<SFTabItemData>()> provider) { tabs_provider_ = std::move(provider); }
  void SetSelectedProvider(std::function<int()> provider) { selected_provider_ = std::move(provider); }
  void SetOnTabSelected(std::function<void(int, int)> callback) { on_tab_selected_ = std::move(callback); }
  // Checked against the tabs at the next frame.
  void SetSelected(int value) { selected_ = value; }
  int GetSelected() const { return selected_; }
  void SetSpacing(int spacing) { spacing_ = spacing > 0 ? spacing : 0; }
  int GetSpacing() const { return spacing_; }
  void SetTextColors(uint32_t normal, uint32_t selected);
  void SetTextures(int32_t texture, const float source[4], int32_t selectedTexture, const float selectedSource[4]);
  // A null page is ignored; a bound page takes the new value.
  void BindPage(int value, SFControl* page);
  void UnbindPage(SFControl* page);
  // The provider's tabs when it is set, else the fixed ones.
  std::vector<SFTabItemData> GetTabs() const;
  // n tabs and the gaps between them; 0 for no tabs.
  int TotalWidth(int n) const;
  // The tab under the cursor; -1 when none.
  int TabIndexAt() const;
  int HoveredIndex() const { return hovered_index_; }
  int PressedIndex() const { return pressed_index_; }

  // The whole strip, gaps included.
  bool HitTest(int x, int y) const override;
  void Render() override;
  bool Update() override;

 private:
  // Keeps the selected value on an enabled tab, then shows its pages.
  void CheckSelection(const std::vector<SFTabItemData>& tabs);
  void SyncPages();
  void TabRect(int index, int& x, int& y) const;

  std::vector<SFTabItemData> tabs_;
  std::function<std::vector<SFTabItemData>()> tabs_provider_;
  std::function<int()> selected_provider_;
  std::function<void(int, int)> on_tab_selected_;
  std::vector<std::pair<int, SFControl*>> pages_;  // not owned
  int32_t selected_ = 0;
  int32_t spacing_ = 2;
  int32_t texture_ = 30000;
  int32_t selected_texture_ = 30000;
  float texture_source_[4] = {0, 0, 0, 0};
  float selected_texture_source_[4] = {0, 0, 0, 0};
  uint32_t text_color_ = 0xFFFFFFFFu;
  uint32_t selected_text_color_ = 0xFFFFE4A0u;
  int32_t hovered_index_ = -1;
  int32_t pressed_index_ = -1;
};

}  // namespace qx::framework
