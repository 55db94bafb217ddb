// The framework's combo box: the selected entry of a list of (id, text)
// items in a one-line box with an arrow. A left click opens the list under
// the box (an item host of the combo box's own), a click on an entry picks
// it, a click elsewhere closes the list, a right click clears the selection.
// The open list is drawn and fed the mouse through the popup layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/InteractiveControl.h"
#include "framework/ItemHostControl.h"
#include "framework/ListModel.h"
#include "framework/TextItemRenderer.h"

namespace qx::framework {

// The combo skin of HUD look 6 and the classic pictures the combo box draws
// when it has none of its own.
inline constexpr int32_t kComboSkinTexture = 35493;
inline constexpr int32_t kComboEditBoxTexture = 31442;
inline constexpr int32_t kComboArrowOpenTexture = 31439;
inline constexpr int32_t kComboArrowClosedTexture = 31440;

class SFComboBox : public SFInteractiveControl {
 public:
  class ComboBoxModel : public SFListModel {
   public:
    int Size() const override { return static_cast<int>(items.size()); }
    // A default record for an index out of range.
    SFListItemRecord Item(int index) const override;
    std::vector<SFListItemRecord> items;
  };

  class ComboDropDownHost : public SFItemHostControl {
   public:
    uint32_t listBackgroundColor = 0xF00B0D12u;
    int32_t listTexture = 30000;
    float listSource[4] = {0, 0, 0, 0};
    float listSlices[4] = {0, 0, 0, 0};

   protected:
    void DrawBackground() override;
  };

  SFComboBox();
  // Withdraws an open list from the popup layer first.
  ~SFComboBox() override;

  // Empties the popup layer (the hosts do it at the start of their draw step).
  static void CloseOpenDropDown();

  // A null text becomes "".
  void AddItem(int id, const char* text);
  void Clear();
  // Selects the first item with the id and scrolls it into the list; no
  // callback. Nothing when no item has it.
  void SelectValue(int id);
  // -1 and "" when nothing is selected.
  int GetSelectedValue() const;
  std::string GetSelectedText() const;
  int GetSelectedIndex() const { return selectedIndex_; }
  void SetOnSelectionChanged(std::function<void()> callback) { onSelectionChanged_ = std::move(callback); }
  // Negative values become 0.
  void SetPadding(int x, int y);
  // Sizes of 0 or less take 11, 10 and 16; a margin of 0 or less takes 0.
  void SetArrowLayout(float width, float height, float slotWidth, float marginRight, float offsetX, float offsetY);
  void SetArrowImages(int32_t closedTexture, const float closedSource[4], int32_t openTexture,
                      const float openSource[4]);
  void SetBackgroundImage(int32_t texture, const float source[4], const float slices[4]);
  void SetDropDownImage(int32_t texture, const float source[4], const float slices[4]);
  void SetDisabledTextColor(uint32_t color) { disabledTextColor_ = color; }

  bool IsOpen() const { return isOpen_; }
  float DropDownHeight() const { return dropDownHeight_; }
  int ItemCount() const { return model_->Size(); }
  ComboDropDownHost& DropDown() { return *dropDown_; }
  SFTextItemRenderer& ItemRenderer() { return *itemRenderer_; }

  void Render() override;
  bool Update() override;
  bool HitTest(int px, int py) const override;

  // The list's selection callback: a valid index is selected (with the
  // callback); the list closes in every case.
  void OnItemChosen(int index);

  static constexpr int kMaxVisibleItems = 5;
  static constexpr int kRowHeight = 15;

 private:
  void SyncDropDown();
  // Feature byte 16 is 6 and the skin picture is loaded.
  static bool ComboSkinAvailable();

  bool isOpen_ = false;
  float dropDownHeight_ = 75.0f;
  int selectedIndex_ = -1;
  std::function<void()> onSelectionChanged_;
  std::unique_ptr<ComboBoxModel> model_;
  std::unique_ptr<ComboDropDownHost> dropDown_;
  std::shared_ptr<SFTextItemRenderer> itemRenderer_;
  std::string emptyText_ = "NENHUM";
  int32_t backgroundTexture_ = 30000;
  int32_t arrowTextureClosed_ = 30000;
  int32_t arrowTextureOpen_ = 30000;
  float backgroundSource_[4] = {0, 0, 0, 0};
  float backgroundSlices_[4] = {0, 0, 0, 0};
  float arrowSourceClosed_[4] = {0, 0, 0, 0};
  float arrowSourceOpen_[4] = {0, 0, 0, 0};
  uint32_t disabledTextColor_ = 0xFF808080u;
  int paddingX_ = 4;
  int paddingY_ = 0;
  float arrowWidth_ = 11.0f;
  float arrowHeight_ = 10.0f;
  float arrowSlotWidth_ = 16.0f;
  float arrowMarginRight_ = 5.0f;
  float arrowOffsetX_ = 0.0f;
  float arrowOffsetY_ = -1.0f;
};

}  // namespace qx::framework
