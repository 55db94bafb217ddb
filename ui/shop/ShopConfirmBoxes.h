// The confirmations the NPC shop raises: the gamble purchase (its OK buys
// the chosen cell at the gamble price) and the sale of a valuable item (its
// OK sells the cursor item, its Cancel puts the item back). Each shows as
// the common OK/Cancel box with its first line.
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kGambleBuyText = 1612;
inline constexpr int kHighValueSellText = 536;

class CGambleBuyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

class CHighValueItemCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// False when no box could be made.
bool RaiseGambleBuyBox();
bool RaiseHighValueSellBox();

}  // namespace qx::ui
