// What the temple event's state asks of the windows and the party list,
// which live above the world: whether the result window (32) is open, the
// drag of the cursor item and closing every window, and the names of the
// hero's party. Until the event windows register their own, the stand-in
// has no window open and no party.
#pragma once

#include <string>

namespace qx::world {

class ICursedTempleServices {
 public:
  virtual ~ICursedTempleServices() = default;
  virtual bool IsResultWindowVisible() { return false; }
  // Gives the item on the cursor back to where it was picked from.
  virtual void ReturnPickedItem() {}
  virtual void HideAllWindows() {}
  // The hero's party list, in its order; 0 members when the hero has none.
  virtual int PartyMemberCount() { return 0; }
  virtual std::string PartyMemberName(int /*member*/) { return {}; }
};

ICursedTempleServices& CursedTempleServices();
// Registers the services (not owned); null puts the stand-in back.
void SetCursedTempleServices(ICursedTempleServices* services);
bool CursedTempleServicesRegistered();

}  // namespace qx::world
