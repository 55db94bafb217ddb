// Boxes that extend the common box's text lines and buttons: the box showing
// a 3D item beside its text, the box showing an item above four text inputs
// with a cycling label, and the box whose bar fills over a fixed time and then
// raises its end event.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/InventoryItem.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MsgBoxTextLines.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CUITextInputBox;

inline constexpr float kItemBoxRenderDepth = 10.9f;

// ---- Seams of the HUD and the item tables -------------------------------------------------
struct ItemBoxHooks {
  // The HUD's potion hot keys, run once per frame while a progress box holds the keys.
  void (*updateItemHotKeys)() = nullptr;
  // The item's cell size (width, height) when its attribute record has a name.
  bool (*itemCellSize)(int itemType, int& width, int& height) = nullptr;
};
ItemBoxHooks& GetItemBoxHooks();

// ---- The 3D item box -----------------------------------------------------------------------
class CNewUI3DItemCommonMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
 public:
  CNewUI3DItemCommonMsgBox() = default;
  ~CNewUI3DItemCommonMsgBox() override;

  // 230 x 132, callbacks, buttons, the paragraph, and the item model joins
  // the 3D pass.
  bool Initialize(int type, const std::string& text, uint32_t color, uint8_t font, float depth);
  bool Initialize(int type, float depth);
  // Wraps at 120 units; the box grows past three lines.
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  void AddDefaultCallbacks();
  void PlaceButtons();

  void Release() override;
  bool Update() override;
  bool Render() override;
  void Render3D() override;
  bool IsVisible3D() override { return true; }

  int GetType() const { return type_; }
  assets::ITEM& Item() { return item_; }
  void SetValue(int32_t value) { value_ = value; }
  int32_t GetValue() const { return value_; }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  bool InitializeBox(int type, float depth);
  void ReleaseItemBox();

  int type_ = 0;
  assets::ITEM item_;
  int32_t value_ = 0;
  std::vector<MsgBoxTextLine> lines_;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

int ItemMsgBoxOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
// Cancel, without a sound.
int ItemMsgBoxOnEscape(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// ---- The item box with four inputs ------------------------------------------------------------
inline constexpr int kItemInputCount = 4;

class CNewUIItem3DInputMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
 public:
  CNewUIItem3DInputMsgBox() = default;
  ~CNewUIItem3DInputMsgBox() override;

  // 190 x 230, four input controls chained by Tab, buttons, the 3D pass.
  bool Initialize(int type, int32_t value, int inputWidth, int inputHeight, int inputLength, int passwordFlag);
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);

  void Release() override;
  bool Update() override;
  bool Render() override;
  void Render3D() override;
  bool IsVisible3D() override { return true; }

  // This frame's left release is over the cycle icon beside the first input
  // and its press began there: only that release cycles the label.
  bool IsCycleIconClicked() const;
  void CycleLabel() { label_ = label_ >= 3 ? 0 : label_ + 1; }
  void SetLabel(int label) { label_ = label; }
  int GetLabel() const { return label_; }
  int GetType() const { return type_; }
  int32_t GetValue() const { return value_; }
  assets::ITEM& Item() { return item_; }
  CUITextInputBox* Input(int i) { return inputs_[static_cast<size_t>(i)].get(); }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  void PlaceButtons();
  void ReleaseInputBox();

  assets::ITEM item_;
  int type_ = 0;
  int32_t value_ = 0;
  int label_ = 0;
  LeftPressOrigin press_;  // where the left press the box saw began
  std::vector<MsgBoxTextLine> lines_;
  std::array<std::unique_ptr<CUITextInputBox>, kItemInputCount> inputs_;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

int ItemInputMsgBoxOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// ---- The progress box -------------------------------------------------------------------------
class CProgressMsgBox : public CNewUIMessageBoxBase {
 public:
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  // Start now-relative times of the client clock (milliseconds, wrapping).
  void SetTimes(uint32_t start, uint32_t duration) {
    start_ = start;
    duration_ = duration;
    end_ = start + duration;
  }
  void Release() override {}
  // The potion keys, then the end event once the time has run out.
  bool Update() override;
  bool Render() override;

  // How far the bar is, 0..1: the time since the start taken modulo 2^32, a
  // duration of 0 counting as done.
  float Progress(uint32_t now) const;
  bool IsComplete(uint32_t now) const;
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }

 private:
  std::vector<MsgBoxTextLine> lines_;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
  uint32_t duration_ = 0;
};

}  // namespace qx::ui
