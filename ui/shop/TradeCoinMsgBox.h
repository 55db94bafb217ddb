// The trade window's coin box: four numeric entries (the money and three
// kinds of coin) with a Tab chain between them; OK offers the amounts in the
// trade, which refuses amounts above the hero's holdings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"

namespace qx::ui {

class CUITextInputBox;

inline constexpr int kTradeCoinEntries = 4;

class CTradeCoinMsgBoxLayout : public CNewUIMessageBoxBase {
 public:
  CTradeCoinMsgBoxLayout();
  ~CTradeCoinMsgBoxLayout() override;

  // Type 0 (OK) or 1 (OK and cancel), the 230 x 223 box at the depth, its
  // buttons and the four entries at "0"; always false, as callers ignore it.
  bool Initialize(int type, float depth);
  void CreateInputs();
  void PlaceButtons();
  // The four amounts (a missing or unreadable entry counts 0); when any is
  // above 0 they go to the trade window's offer.
  void ApplyAmounts();
  std::array<uint32_t, kTradeCoinEntries> ReadAmounts() const;

  void Release() override;
  bool Update() override;
  bool Render() override;

  int GetType() const { return type_; }
  CUITextInputBox* Input(int index) { return inputs_[static_cast<size_t>(index)].get(); }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  void ReleaseInputs();

  int type_ = 0;
  std::array<std::unique_ptr<CUITextInputBox>, kTradeCoinEntries> inputs_;
  CNewUIMessageBoxButton ok_, cancel_;
};

int TradeCoinOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int TradeCoinOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// Created, handed to the manager and set up as type 1 at depth 3.
bool RaiseTradeCoinBox();

}  // namespace qx::ui
