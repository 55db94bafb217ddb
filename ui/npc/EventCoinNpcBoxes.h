// The common-box layouts that the event NPCs, the lucky coins and the
// Osbourne NPC raise: the Santa town's visit and leave questions, the
// harvest and white angel questions (OK sends the event's request), the
// lucky coin registration and exchange notices, and the Osbourne NPC's
// notice that opens the mix window in its own mix type.
#pragma once

#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kOsbourneMixType = 5;

class CSantaTownSantaMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CSantaTownLeaveMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CHarvestEventLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CWhiteAngelEventLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CExchangeLuckyCoinMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CExchangeLuckyCoinInvenErrMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CUseRegistLuckyCoinMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CRegistOverLuckyCoinMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class COsbourneMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Raises the layout's box with nothing added; false when none was shown.
template <typename TLayout>
bool RaiseEventCoinNpcBox() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}
// The Santa's box with the line the event result chose.
bool RaiseSantaTownSantaBox(const std::string& line);

}  // namespace qx::ui
