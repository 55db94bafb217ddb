// The boxes that ask before an item is used: the repair of the pet item
// 6693 with jewel 7181, the fruit and the part-charge fruit, the portal and
// return charms, the revive charm and the Santa invitation. Each layout
// fills the box the factory made; OK finds the item again by the
// inventory's pending key and sends the use request. The ring's new-look
// offer answers yes (OK, Enter) or no (cancel, Escape).
#pragma once

#include "ui/CommonMessageBox.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

class CFenrirRepairMsgBoxLayout : public TMsgBoxLayout<CFenrirRepairMsgBox> {
 public:
  bool SetLayout() override;
};
class CUseFruitMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
 public:
  bool SetLayout() override;
};
class CUsePartChargeFruitMsgBoxLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
 public:
  bool SetLayout() override;
};
class CUsePortalCharmMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CReturnPortalCharmMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CUseReviveCharmMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CRingSkinChangeMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CUseSantaInvitationMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Raise one box; false when none was shown. The repair box takes jewel 7181's
// inventory position and the wire position of item 6693.
bool RaiseFenrirRepairBox(int jewelPosition, int targetWirePosition);
template <typename TLayout>
bool RaiseItemUseBox() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
