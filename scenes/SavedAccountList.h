// The saved logins the login window offers, kept in the registry.
#pragma once

namespace qx::scenes {

class SavedAccountList {
 public:
  // Empties the list and reads it again from the registry.
  static void Reload();
  // Reloads so far (the list itself comes with the login window).
  static int ReloadCount();
};

}  // namespace qx::scenes
