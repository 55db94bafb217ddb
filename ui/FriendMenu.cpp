#include "ui/FriendMenu.h"

namespace qx::ui {

CUIFriendMenu& GetFriendMenu() {
  static CUIFriendMenu menu;
  return menu;
}

}  // namespace qx::ui
