// The friend menu of the classic social windows.
#pragma once

namespace qx::ui {

class CUIFriendMenu {
 public:
  // The periodic refresh of every friend's state in the friend window.
  void OnRefreshTimer() {}
};

CUIFriendMenu& GetFriendMenu();

}  // namespace qx::ui
