// The mix window's confirmation box: the matched recipe's name in yellow and
// the question line; OK sends the mix request, cancel only closes.
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

class CMixCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

bool RaiseMixCheckBox();

}  // namespace qx::ui
