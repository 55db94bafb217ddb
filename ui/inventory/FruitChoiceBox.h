// The stat fruit's second box: after the use was confirmed it shows the
// fruit's model and kind and asks whether the fruit adds or removes stat
// points; either choice sends the use request with its option, cancel closes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MsgBoxTextLines.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

inline constexpr uint32_t kFruitChoiceEventAdd = 0x0F05;
inline constexpr uint32_t kFruitChoiceEventRemove = 0x0F06;
inline constexpr int kFruitChoiceAdd = 0, kFruitChoiceRemove = 1, kFruitChoiceCancel = 2;

class CUseFruitCheckMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
 public:
  CUseFruitCheckMsgBox() = default;
  ~CUseFruitCheckMsgBox() override;

  // Callbacks, 230 x 132, buttons, the 3D pass, then the pending item and its
  // two lines; false when no item waits for its use (the factory then takes
  // the box out again).
  bool Initialize(float depth);
  // Appends one line as it is (no wrap, no growth).
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  void SetButtonInfo();

  void Release() override;
  bool Update() override;
  bool Render() override;
  void Render3D() override;
  bool IsVisible3D() override { return true; }

  const assets::ITEM& Item() const { return item_; }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  // Add, remove, cancel.
  CNewUIMessageBoxButton& Button(int index) { return buttons_[static_cast<size_t>(index)]; }

 private:
  void ReleaseFruitBox();

  assets::ITEM item_{};
  std::vector<MsgBoxTextLine> lines_;
  std::array<CNewUIMessageBoxButton, 3> buttons_{};
};

class CUseFruitCheckMsgBoxLayout : public TMsgBoxLayout<CUseFruitCheckMsgBox> {
 public:
  bool SetLayout() override;
};

// The fruit's kind text for its item type and level (-1 for none).
int FruitChoiceKindText(int itemType, int level);
bool RaiseFruitChoiceBox();

}  // namespace qx::ui
