// The jewel mixer's boxes: the choice (combine, split or close), the combine
// box (a jewel kind, then a bundle size), the split box (a bundle of the bag
// from the bundle list), a confirmation for each path and a result box for
// each. The selection, its check and the request are the gem mix state's
// (ui/itemwindows/GemMixState); these boxes walk the player through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

// Events of the jewel boxes.
inline constexpr uint32_t kMsgBoxEventGemCombine = 0x0F07;
inline constexpr uint32_t kMsgBoxEventGemSplit = 0x0F08;
inline constexpr uint32_t kMsgBoxEventGemBundle = 0x0F10;
inline constexpr uint32_t kMsgBoxEventGemSize = 0x0F31;

inline constexpr int kGemCombineText = 1801;
inline constexpr int kGemSplitText = 1800;
inline constexpr int kGemNoBundleText = 1818;

// The three self-drawn boxes share their drawing: the frame of their rows,
// their lines centred from the top, their visible buttons.
class CGemIntegrationBoxBase : public CNewUIMessageBoxBase {
 public:
  void AddMsg(const std::string& text, uint32_t color, uint8_t font) { lines_.push_back({text, color, font}); }
  void Release() override;
  bool Update() override;
  bool Render() override;
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  void SetLineText(size_t line, const std::string& text) {
    if (line < lines_.size()) lines_[line].text = text;
  }
  int FrameRows() const { return frameRows_; }

 protected:
  virtual std::vector<CNewUIMessageBoxButton*> VisibleButtons() = 0;
  virtual void RenderAfterButtons() {}
  std::vector<MsgBoxTextLine> lines_;
  int frameRows_ = 5;
};

class CGemIntegrationMsgBox final : public CGemIntegrationBoxBase {
 public:
  CNewUIMessageBoxButton& CombineButton() { return combine_; }
  CNewUIMessageBoxButton& SplitButton() { return split_; }
  CNewUIMessageBoxButton& CloseButton() { return close_; }

 private:
  std::vector<CNewUIMessageBoxButton*> VisibleButtons() override { return {&combine_, &split_, &close_}; }
  CNewUIMessageBoxButton combine_, split_, close_;
};

class CGemIntegrationUnityMsgBox final : public CGemIntegrationBoxBase {
 public:
  CNewUIMessageBoxButton& KindButton(int kind) { return kinds_[static_cast<size_t>(kind)]; }
  CNewUIMessageBoxButton& SizeButton(int size) { return sizes_[static_cast<size_t>(size)]; }
  CNewUIMessageBoxButton& CloseButton() { return close_; }
  void SetFrameRows(int rows) { frameRows_ = rows; }
  // The kind buttons show while no kind is chosen, the size buttons after.
  bool ShowsKinds() const;

 private:
  std::vector<CNewUIMessageBoxButton*> VisibleButtons() override;
  std::array<CNewUIMessageBoxButton, 10> kinds_;
  std::array<CNewUIMessageBoxButton, 3> sizes_;
  CNewUIMessageBoxButton close_;
};

class CGemIntegrationDisjointMsgBox final : public CGemIntegrationBoxBase {
 public:
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CloseButton() { return close_; }
  void SetFrameRows(int rows) { frameRows_ = rows; }
  // The close button, the bundle list's mouse, and the OK button once a bundle is picked.
  bool Update() override;

 private:
  std::vector<CNewUIMessageBoxButton*> VisibleButtons() override { return {&ok_, &close_}; }
  void RenderAfterButtons() override;
  CNewUIMessageBoxButton ok_, close_;
};

class CGemIntegrationMsgBoxLayout : public TMsgBoxLayout<CGemIntegrationMsgBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationUnityMsgBoxLayout : public TMsgBoxLayout<CGemIntegrationUnityMsgBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationDisjointMsgBoxLayout : public TMsgBoxLayout<CGemIntegrationDisjointMsgBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationUnityCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationDisjointCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationUnityResultMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CGemIntegrationDisjointResultMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// The mixer's talk answer raises the choice, unless a request waits for its answer.
bool RaiseGemIntegrationBox();
bool GemMixRequestPending();
// The server's answer of a good combine or split.
bool RaiseGemCombineResultBox();
bool RaiseGemSplitResultBox();

}  // namespace qx::ui
