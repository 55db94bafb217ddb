// The owner of every in-game window; other code reaches windows through it.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "ui/WindowIds.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class CNewUIItemMng;
}  // namespace qx::world

namespace qx::ui {

class CNewUIChatInputBox;
class CNewUIObjManager;
class CNewUIChatLogWindow;
class CNewUIOptionWindow;
class CNewUISlideWindow;
class CNewUIStubWindow;
class INewUIWindowSteps;
class CNewUI3DRenderMng;

// A window whose drawing is not built yet: only its visibility.
class CNewUIPlainWindow {
 public:
  void Show(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }

 private:
  bool visible_ = false;
};

// What opening and closing windows asks of subsystems not built yet.
struct WindowSystemHooks {
  // The reconnect window waits after a lost connection (its state 1).
  std::function<bool()> reconnectWaiting;
  // The soul point state forbids the soul window in this phase.
  std::function<bool()> soulPhaseLocked;
  // The options window's closing step saves the game options.
  std::function<void()> saveGameOptions;
  // Closing the interaction windows cancels an open trade with the server.
  std::function<void()> sendTradeCancel;
};
WindowSystemHooks& GetWindowSystemHooks();
// Forgets the ClientFeatures.ini gates read so far (tests).
void ResetClientFeatureGates();
// The switches of ".\Data\Custom\ClientFeatures.ini" [ClientFeatures], read
// once per process with default 0; a switch is on only at 1 (the soul
// system's is ReadSoulSystemSwitch).
enum class ClientFeature { SoulSystem, DailyReward, BattlePassShortcut };
bool IsClientFeatureOn(ClientFeature feature);

// Makes the window of an id whose class sits on a floor above the window
// system (the boot registers it): the new window, with its create step's
// answer in created. Without a maker the id gets its stand-in.
using WindowMaker = std::function<std::unique_ptr<CNewUIObj>(CNewUIObjManager* manager, bool& created)>;
// An empty maker removes the id's.
void SetWindowMaker(unsigned id, WindowMaker maker);

class CNewUISystem {
 public:
  // The singleton; null before Create ran once.
  static CNewUISystem* GetInstance();
  // First-stage set-up: the layout registry, the chat log (41), options (35)
  // and slide (46) windows and the message-box manager.
  static void Create();
  CNewUIOptionWindow* GetOptionWindow() { return optionWindow_.get(); }
  // The chat log window (it outlives the system; registered by Create).
  CNewUIChatLogWindow* GetChatLogWindow() { return chatLog_; }
  // The chat input line (window 33) once the main scene's windows exist.
  CNewUIChatInputBox* GetChatInputBox();
  // The own personal-shop window and another player's shop window.
  CNewUIPlainWindow* GetMyShopInventory() { return &myShop_; }
  CNewUIPlainWindow* GetPurchaseShopInventory() { return &purchaseShop_; }
  // The window registration and the 3D item cameras registered with it.
  CNewUIObjManager* GetWindowManager() { return windowManager_.get(); }
  CNewUI3DRenderMng* Get3DRenderMng() { return renderMng_.get(); }
  // The item records of the windows' grids and of the cursor item.
  world::CNewUIItemMng* GetItemMng() { return itemMng_.get(); }
  CNewUISystem();
  ~CNewUISystem();
  CNewUISystem(const CNewUISystem&) = delete;
  CNewUISystem& operator=(const CNewUISystem&) = delete;
  // Destroys the singleton (shutdown and tests).
  static void Destroy();

  // Creates the main scene's windows in their fixed order; a failing create
  // step stops with false and leaves the later windows uncreated.
  bool LoadMainSceneInterface();
  // The host of the scrolling help lines (window 46), made by Create.
  CNewUISlideWindow* GetSlideWindow() { return slideWindow_.get(); }
  // The window created under the id, or null; its opening and closing steps.
  CNewUIObj* GetWindow(unsigned id);
  INewUIWindowSteps* GetWindowSteps(unsigned id);
  // The stand-in created under the id, or null.
  CNewUIStubWindow* GetStubWindow(unsigned id);
  class CNewUIHelpWindow* GetHelpWindow();

  // Open, close, or open when closed and close when open, with the steps
  // that go with each window.
  void Show(unsigned id);
  void Hide(unsigned id);
  void Toggle(unsigned id);
  bool IsVisible(unsigned id) const;
  // Closes every open window but the persistent ones.
  void HideAll();
  void HidePanelWindows();
  void HideSidePanels();
  void HideOtherMenuPanels(unsigned keptId);
  // Cancels an open trade with the server and closes the windows of an NPC,
  // a shop, a quest or an event entry.
  void CloseInteractionWindows();
  bool IsExchangeWindowOpen() const;
  bool IsMixWindowOpen() const;
  bool IsItemLockingWindowOpen() const;
  // A window took the mouse this frame, or the held left button went down over the interface.
  bool IsMouseUsedByWindow() const;

  // Teardown of the fast exit: every window hidden, the main scene's windows
  // deleted (the mini map first), the box manager released, the window list
  // emptied. Nothing before Create or a second time.
  void Release();
  bool IsReleased() const { return released_; }
  // After a change of the UI scale.
  void Rescale(double scaleX, double scaleY);

  // The frame: the window manager's mouse, key and update passes; the draw
  // of the windows (a raised one, an open box, left out) with the tooltips
  // they queued. RenderTopLayer, after the HTML panels, draws what opened
  // last (the open box and what it queued) and the item held on the cursor.
  bool Update();
  bool Render();
  void RenderTopLayer();

  // Docks the HUD's right-edge panels and the party list beside the windows
  // open at the right (again when one of them changes its width).
  void PlaceHudAtRightEdge();

 private:
  void OpenStep(unsigned id);
  bool CloseStep(unsigned id);
  void SetFlag(unsigned id, bool visible);
  void RunShowSteps(unsigned id);
  // False when a closing step refused.
  bool RunHideSteps(unsigned id);
  // The window's closing step and its flag off, when it is open.
  void CloseWhenOpen(unsigned id);
  void CloseInventoryExtensions(bool storageToo);

  CNewUIChatLogWindow* chatLog_ = nullptr;
  CNewUIPlainWindow myShop_;
  CNewUIPlainWindow purchaseShop_;
  std::unique_ptr<CNewUIObjManager> windowManager_;
  // These three are held behind pointers (made by the constructor), so that a
  // user of the system needs their classes only where it calls them.
  // After the manager: it leaves the manager when destroyed.
  std::unique_ptr<CNewUIOptionWindow> optionWindow_;
  std::unique_ptr<CNewUI3DRenderMng> renderMng_;
  // Before the windows: their grids release their records to it.
  std::unique_ptr<world::CNewUIItemMng> itemMng_;
  std::map<unsigned, std::unique_ptr<CNewUIObj>> windows_;
  std::unique_ptr<CNewUISlideWindow> slideWindow_;
  bool released_ = false;
};

}  // namespace qx::ui
