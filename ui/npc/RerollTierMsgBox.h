// The reroll jewel's box the reroll NPC opens: the recipe, a choice of one
// of four categories (or, when the server's feature flags reroll by stars,
// of four star counts) between two arrows, and OK, which sends the choice as
// the "/rerolljewel" chat command.
#pragma once

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"

namespace qx::ui {

inline constexpr int kRerollChoiceCount = 4;

class CRerollTierMsgBoxLayout : public CNewUIMessageBoxBase {
 public:
  // The 230 x 223 box at the depth with its buttons and the choice at 1/4.
  bool Initialize(float depth);
  bool Update() override;
  bool Render() override;

  // The arrow under the mouse steps the choice, wrapping; true when one was hit.
  bool ClickArrows();
  int ChoiceIndex() const { return index_; }
  void SetChoiceIndex(int index) { index_ = index >= 0 && index < count_ ? index : 0; }
  int SelectorX() const { return selectorX_; }
  int SelectorY() const { return selectorY_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  int selectorX_ = 0, selectorY_ = 0;
  int count_ = kRerollChoiceCount;
  int index_ = 0;
  CNewUIMessageBoxButton ok_, cancel_;
};

int RerollOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int RerollOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// Created, handed to the manager and set up at depth 3.
bool RaiseRerollTierBox();

}  // namespace qx::ui
