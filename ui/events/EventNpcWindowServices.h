// What the event NPC windows (the lucky-coin windows 60 and 61, the Gold
// Bowman windows 58 and 59, the Reravor windows 29 and 40) reach outside
// themselves: the inventory, the game link, the boxes, the window system,
// the clock and the Reravor worlds. The defaults reach the real ones; tests
// register recording fakes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::world {
class OBJECT;
}

namespace qx::ui::events {

class IEventNpcWindowServices {
 public:
  virtual ~IEventNpcWindowServices() = default;
  // ---- Windows, boxes, sound, clock ----
  virtual void ShowWindow(unsigned id);
  virtual void HideWindow(unsigned id);
  virtual bool IsWindowVisible(unsigned id);
  // A common OK box with the line.
  virtual void ShowMessage(const std::string& line);
  // True while no message box is open.
  virtual bool MessageBoxesEmpty();
  virtual void PlaySound(int id);
  virtual uint32_t NowMs();
  // ---- Inventory ----
  // Locks (or unlocks) every item grid of the inventory window.
  virtual void LockInventoryGrids(bool locked);
  // The item hanging on the cursor goes back to where it came from.
  virtual void ReturnPickedItem();
  virtual int CountItems(int type, int level);
  // The inventory position of the first item of the type and level; -1 none.
  virtual int FindItemSlot(int type, int level);
  // The first position with a free area of the size; -1 none.
  virtual int FindEmptySlot(int width, int height);
  // The item type in the hero's equipment slot; -1 none.
  virtual int EquippedType(int slot);
  virtual bool IsTransformRing(int type);
  // ---- The Gold Bowman's record (kept by its answers) ----
  // The registered count; 0 until an answer told one.
  virtual int GoldBowmanCount() { return 0; }
  // The last registration answer's 64 bytes of text; all zero for none.
  virtual std::array<uint8_t, 64> GoldBowmanMessage() { return {}; }
  virtual void ClearGoldBowmanMessage() {}
  // The kind and the registered count go back to 0.
  virtual void ResetGoldBowmanRecord() {}
  // ---- Requests ----
  virtual void SendLuckyCoinCount();
  virtual void SendLuckyCoinRegister();
  virtual void SendLuckyCoinExchange(int coins);
  virtual void SendMixExit();
  // The Lena register: kind 0 and the inventory position.
  virtual void SendLenaRegister(int position);
  // The typed code, at most 12 characters; the request pads it into three
  // parts of 4 characters and a zero.
  virtual void SendGoldBowmanCode(const std::string& code);
  virtual void SendGoldBowmanClose();
  virtual void SendReravorState();
  virtual void SendReravorEnter();
  // ---- The Reravor worlds ----
  // The gate NPC starts (or leaves) an action.
  virtual void SetObjectAction(world::OBJECT& object, int action);
  virtual void RemoveEntryJoints(const world::OBJECT* owner);
  virtual bool InReravorThirdWorld();
  // The two counts of the third world's event and its direction's state.
  virtual int ReravorFirstCount();
  virtual int ReravorSecondCount();
  virtual int ReravorDirectionState();
};
IEventNpcWindowServices& EventNpcWindowServices();
// Null restores the defaults.
void SetEventNpcWindowServices(IEventNpcWindowServices* services);
bool EventNpcWindowServicesRegistered();

}  // namespace qx::ui::events
