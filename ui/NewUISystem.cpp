/*
 * Creates the game's windows and decides what else opens, closes or moves when one of them is
 * shown or hidden. Show and Hide are the main ways in: they check the gates, run the steps for the
 * window id, set the visible flag and then place the HUD at the right edge anew. The flags live in
 * the window manager, while this class owns most of the window objects. Create must run before
 * LoadMainSceneInterface, which builds the windows of the main scene. Once a frame Update passes
 * on the input, and the render calls draw the windows with their queued tooltips above them.
 */
#include "ui/overhead/CommandWindow.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/quickcommand/QuickCommandWindow.h"
#include "ui/character/BuffIconBar.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/NewUISystem.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ExitDiagEvents.h"
#include "app/IniFile.h"
#include "app/ClientWindowContext.h"
#include "graphics/RenderPasses.h"
#include "platform/ClientLogWrite.h"
#include "text/LanguageService.h"
#include "ui/UIManager.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/HelpWindow.h"
#include "ui/NewUIManager.h"
#include "ui/OptionWindow.h"
#include "ui/SettingsCatalog.h"
#include "ui/SlideWindow.h"
#include "ui/StubWindows.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/hud/HeroPositionInfo.h"
#include "ui/hud/ItemEnduranceInfo.h"
#include "ui/map/MiniMap.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/itemwindows/MarketPlaceWindow.h"
#include "ui/itemwindows/PetInfoWindow.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/itemwindows/ItemExplanationWindow.h"
#include "ui/itemwindows/SetItemExplanation.h"
#include "ui/vault/StorageExpansion.h"
#include "ui/vault/StorageInventory.h"
#include "ui/hud/HotKeyRouter.h"
#include "ui/hud/MacroGaugeBar.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/hud/MacroSubWindow.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/MasterSkillTreeWindow.h"
#include "ui/hud/SkillList.h"
#include "ui/WindowMenu.h"
#include "ui/WindowSystemNeighbours.h"
#include "text/ScreenAnchors.h"
#include "ui/MessageBoxManager.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui {

namespace {

// Never destroyed at process exit: the windows go only with Release or
// Destroy, while the registries they would unregister from still exist.
CNewUISystem*& Instance() {
  static CNewUISystem* instance = nullptr;
  return instance;
}

// ---- Window ids the steps name ----------------------------------------------------
constexpr unsigned kMoveCommand = 2, kInventory = 13, kCharacterInfo = 16, kMixInventory = 9;
constexpr unsigned kChatInput = 33, kHelp = 36, kItemExplanation = 37, kSetItemExplanation = 38;
constexpr unsigned kChaosCastleTime = 44, kMasterSkillTree = 57, kInGameShop = 65, kInvenExpansion = 77;
constexpr unsigned kCommandWindow = 10, kCommandFilter = 87, kFriend = 1, kSoulPoints = 124, kDailyReward = 126;
constexpr unsigned kLastWindowId = 128, kMiniMap = 72, kStorageExpansion = 78, kInventoryCore = 90;
constexpr unsigned kTrade = 7, kStorage = 8, kHeroPosition = 47, kPartyList = 42, kMacroGauge = 81;
// Room kept free at the right edge for the endurance display while that is not toggled; see
// PlaceHudAtRightEdge.
constexpr int kPartyListEdgeRoom = 128;
// The guild window is two columns wide, though it counts as one.
constexpr unsigned kGuildInfo = 6, kGuildManager = 128;
constexpr int kGuildInfoWidth = 380;
// The wide windows of the screen's middle (the soul points, the season pass,
// the quest book and the guild manager) reach over the party list's place at
// the right edge: the list waits under them.
constexpr unsigned kSeasonPass = 125, kQuestSystem = 127;
constexpr unsigned kJewelBank = 83;
// Show takes the party list away for these ids, and Hide brings it back once none of them is
// visible. A new window that covers the list belongs in here, which serves both directions.
constexpr std::initializer_list<unsigned> kOverPartyList = {kSoulPoints, kSeasonPass, kQuestSystem, kGuildManager, kJewelBank};

bool In(unsigned id, std::initializer_list<unsigned> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The side columns beside the inventory, counted from the right edge.
int Column(int n) { return static_cast<int>(client::GetScreenWidth() - 190.0f * static_cast<float>(n)); }
int MenuMode() { return client::GetClientCustomData().Mode16(); }
// Presses or releases a button of the menu bar. Steps that press one when a window opens need a
// matching release in RunHideSteps, or the button stays down.
void Button(int button, bool pressed) { WindowNeighbours().SetMenuButtonState(button, pressed); }

// ---- Feature gates --------------------------------------------------------------------
struct FeatureGates {
  bool read = false;
  int soulSystem = 0;
  int dailyReward = 0;
  int battlePassShortcut = 0;
};
// One shared record, so that ResetClientFeatureGates can clear it and make the next query read the
// file again.
FeatureGates& Gates() {
  static FeatureGates gates;
  return gates;
}
const FeatureGates& ReadGatesOnce() {
  FeatureGates& gates = Gates();
  if (!gates.read) {
    const std::string path = ".\\Data\\Custom\\ClientFeatures.ini";
    // A switch the file does not set stays off; the log names those, so a
    // file cut short or overwritten shows which switches it lost.
    std::string unset;
    // Reads one switch and collects the names of those not set, joined by commas for a single log
    // line, such as "SoulSystem, DailyReward".
    const auto read = [&](const char* key) {
      const std::string text = clientconfig::ReadIniText(path, "ClientFeatures", key, "");
      if (text.empty()) unset += unset.empty() ? key : std::string(", ") + key;
      return clientconfig::ParseIniInt(text, 0);
    };
    gates.soulSystem = read("SoulSystem");
    gates.dailyReward = read("DailyReward");
    gates.battlePassShortcut = read("BattlePassShortcut");
    if (!unset.empty()) ClientLogWrite("[FEATURES] %s sets no %s: off\r\n", path.c_str(), unset.c_str());
    // Set even when switches were missing, so the file is read and the gap logged once, not on
    // every query.
    gates.read = true;
  }
  return gates;
}

// Falls back to Portuguese when no language service exists yet. The cast to unsigned char is
// needed because tolower is undefined for negative values, which a plain char can hold.
std::string LowerLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  std::string code = service != nullptr ? service->LanguageCode() : "Por";
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

// Any code other than "eng" and "spn" gets the Portuguese line.
const char* SoulPhaseLine() {
  const std::string code = LowerLanguageCode();
  if (code == "eng") return "Soul System is disabled in this phase.";
  if (code == "spn") return "Soul System está desactivado en esta fase.";
  return "Soul System desativado nesta fase.";
}

}  // namespace

// The hooks are filled in from outside and may be unset, so the callers here test each one before
// calling it.
WindowSystemHooks& GetWindowSystemHooks() {
  static WindowSystemHooks hooks;
  return hooks;
}

void ResetClientFeatureGates() { Gates() = FeatureGates{}; }

// Only the value 1 switches a feature on; a 2 in the file counts as off.
bool IsClientFeatureOn(ClientFeature feature) {
  const FeatureGates& gates = ReadGatesOnce();
  switch (feature) {
    case ClientFeature::SoulSystem: return gates.soulSystem == 1;
    case ClientFeature::DailyReward: return gates.dailyReward == 1;
    case ClientFeature::BattlePassShortcut: return gates.battlePassShortcut == 1;
  }
  return false;
}

CNewUISystem::CNewUISystem()
    : windowManager_(std::make_unique<CNewUIObjManager>()),
      optionWindow_(std::make_unique<CNewUIOptionWindow>()),
      renderMng_(std::make_unique<CNewUI3DRenderMng>()),
      itemMng_(std::make_unique<world::CNewUIItemMng>()) {
  // The members are built first, since the 3D render manager is given the window manager.
  renderMng_->Create(windowManager_.get());
}

CNewUISystem::~CNewUISystem() = default;

// True while a window has the mouse, and also while the interface still holds a press, so that a
// press begun on a window is not taken for a click into the world.
bool CNewUISystem::IsMouseUsedByWindow() const {
  return windowManager_->GetActiveMouseUIObj() != nullptr || windowManager_->InterfaceHoldsPress();
}

void CNewUISystem::Rescale(double scaleX, double scaleY) { windowManager_->RescaleAll(scaleX, scaleY); }

// Changes the visible flag and nothing else: no opening or closing step, no menu button, no HUD
// placement. The step tables use it to move partner windows without starting those windows' own
// chains.
void CNewUISystem::SetFlag(unsigned id, bool visible) { windowManager_->ShowInterface(id, visible); }

// Null before Create and after Destroy.
CNewUISystem* CNewUISystem::GetInstance() { return Instance(); }

// A second call does nothing while the system exists. The instance is set before any window is
// created, so code reached from a window's Create can already find it.
void CNewUISystem::Create() {
  if (Instance()) return;
  Instance() = new CNewUISystem();
  CNewUISystem& system = *Instance();
  IWindowSystemNeighbours& neighbours = WindowNeighbours();
  neighbours.ClearLayouts();
  neighbours.RegisterLayout("RUDEPartyWindow", ".\\Data\\Engine\\Layout\\PartyWindow.layout");
  neighbours.RegisterLayout("RUDEMainFrameWindow", ".\\Data\\Engine\\Layout\\MainFrameWindow.layout");
  const int screenHeight = static_cast<int>(client::GetScreenHeight());
  // 97 above the bottom edge: a screen 600 high gives 503. A failure here or below returns early
  // but leaves the instance in place, with chatLog_ or slideWindow_ still null; that is why later
  // code tests both.
  if (!ui::GetChatLogWindow()->Create(system.GetWindowManager(), 0, screenHeight - 480 + 383, 6)) return;
  system.chatLog_ = ui::GetChatLogWindow();
  if (!system.optionWindow_->Create(system.GetWindowManager(),
                                   static_cast<int>(text::CenterOnScreenX(kOptionWindowWidth)), 70))
    return;
  system.slideWindow_ = std::make_unique<CNewUISlideWindow>();
  if (!system.slideWindow_->Create(system.GetWindowManager())) return;
  CNewUIMessageBoxMng::GetInstance().Create(system.GetWindowManager());
}

namespace {

// Held inside a function so that the map exists at the first registration, even if that comes from
// another file's static initialisation.
std::map<unsigned, WindowMaker>& WindowMakers() {
  static std::map<unsigned, WindowMaker> makers;
  return makers;
}

const WindowMaker* FindWindowMaker(unsigned id) {
  const auto it = WindowMakers().find(id);
  return it == WindowMakers().end() ? nullptr : &it->second;
}

}  // namespace

// An empty maker removes the entry, and the id then gets a stub window. For an id that has its own
// branch in LoadMainSceneInterface a maker is not asked, because the branches are tried first.
void SetWindowMaker(unsigned id, WindowMaker maker) {
  if (maker)
    WindowMakers()[id] = std::move(maker);
  else
    WindowMakers().erase(id);
}

void CNewUISystem::Destroy() {
  // The manager is registered with the window manager that goes with the system.
  if (Instance() == nullptr) return;
  // The message boxes and the chat log are not owned by the system but are registered with its
  // window manager, so both are taken out before the delete.
  CNewUIMessageBoxMng::GetInstance().Release();
  ui::GetChatLogWindow()->Unregister();
  delete Instance();
  Instance() = nullptr;
}

// ---- Creation and teardown --------------------------------------------------------------

void CNewUISystem::Release() {
  // A second call does nothing. The flag also makes GetWindow answer null for the option window,
  // whose object lives on until the system is deleted.
  if (released_) return;
  released_ = true;
  windowManager_->SetAllVisible(false);
  // Erased on its own so that the mini map goes before the other windows, whatever order clear()
  // takes.
  windows_.erase(kMiniMap);
  windows_.clear();
  CNewUIMessageBoxMng::GetInstance().Release();
  slideWindow_.reset();
  optionWindow_->Unregister();
  if (chatLog_ != nullptr) chatLog_->Unregister();
  chatLog_ = nullptr;
  // Comes after the windows have been destroyed or unregistered one by one, and drops whatever is
  // still registered.
  windowManager_->RemoveAll();
  WindowNeighbours().ClearLayouts();
}

// Builds the windows in the order of kWindowCreationOrder and stops with false at the first that
// fails. Ids already present are skipped, so a repeated call fills in just what is absent. In the
// branches for single ids the window goes into windows_ before its Create runs: GetWindow can find
// it during that call, and it stays there even if the call fails.
bool CNewUISystem::LoadMainSceneInterface() {
  // A new main scene starts without saved charm places.
  GetPortalMgr().Reset();
  CNewUIMessageBoxMng::GetInstance().Show(true);
  if (chatLog_ != nullptr) chatLog_->Show(true);
  if (slideWindow_) slideWindow_->Show(true);
  for (size_t i = 0; i < kWindowCreationCount; ++i) {
    const WindowCreationStep& step = kWindowCreationOrder[i];
    // A negative id marks a step that creates no window here.
    if (step.id < 0) continue;
    const unsigned id = static_cast<unsigned>(step.id);
    if (windows_.count(id) != 0) continue;
    const WindowIdRecord* record = FindWindowIdRecord(id);
    if (record == nullptr) continue;
    bool createdOk = false;
    if (id == kHelp) {
      auto help = std::make_unique<CNewUIHelpWindow>();
      // The raw pointer is kept because the unique_ptr is empty after the move; the branches below
      // follow the same pattern.
      CNewUIHelpWindow* created = help.get();
      windows_[id] = std::move(help);
      createdOk = created->Create(windowManager_.get(), 0, 0);
    } else if (id == kWindowMenuId) {
      auto menu = std::make_unique<CNewUIWindowMenu>();
      CNewUIWindowMenu* created = menu.get();
      windows_[id] = std::move(menu);
      createdOk = created->Create(windowManager_.get(), static_cast<int>(client::GetScreenWidth()) - kWindowMenuWidth,
                                  static_cast<int>(client::GetScreenHeight()) - 51);
    } else if (id == hud::kMainFrameWindowId) {
      auto frame = std::make_unique<hud::CNewUIMainFrameWindow>();
      hud::CNewUIMainFrameWindow* created = frame.get();
      windows_[id] = std::move(frame);
      createdOk = created->Create(windowManager_.get(), renderMng_.get());
    } else if (id == hud::kMacroGaugeWindowId) {
      auto gauge = std::make_unique<hud::CNewUIMacroGaugeBar>();
      hud::CNewUIMacroGaugeBar* created = gauge.get();
      windows_[id] = std::move(gauge);
      // Looks 1 and 2 put the gauge at y 2, the others at y 14.
      const int look = hud::CurrentHudLook();
      createdOk = created->Create(windowManager_.get(), 0, look == 1 || look == 2 ? 2 : 14);
    } else if (id == hud::kMacroMainWindowId) {
      auto settings = std::make_unique<hud::CNewUIMacroMain>();
      hud::CNewUIMacroMain* created = settings.get();
      windows_[id] = std::move(settings);
      createdOk = created->Create(windowManager_.get(), static_cast<int>(client::GetScreenWidth()) - hud::kMacroMainWidth, 0);
    } else if (id == hud::kMacroSubWindowId) {
      auto sub = std::make_unique<hud::CNewUIMacroSub>();
      hud::CNewUIMacroSub* created = sub.get();
      windows_[id] = std::move(sub);
      // 570 is three columns of 190, the place Column(3) gives: x 454 on a screen 1024 wide.
      createdOk = created->Create(windowManager_.get(), static_cast<int>(client::GetScreenWidth()) - 570, 0);
    } else if (id == hud::kHotKeyWindowId) {
      auto router = std::make_unique<hud::CNewUIHotKey>();
      hud::CNewUIHotKey* created = router.get();
      windows_[id] = std::move(router);
      createdOk = created->Create(windowManager_.get());
    } else if (id == hud::kMasterSkillTreeWindowId) {
      auto tree = std::make_unique<hud::CNewUIMasterSkillTree>();
      hud::CNewUIMasterSkillTree* created = tree.get();
      windows_[id] = std::move(tree);
      // For an id that IsFailingWindowId names, Create is not called at all and the step counts as
      // failed, which ends the whole creation. The same test stands in many of the branches below.
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get());
    } else if (id == hud::kHeroPositionWindowId) {
      auto box = std::make_unique<hud::CNewUIHeroPositionInfo>();
      hud::CNewUIHeroPositionInfo* created = box.get();
      windows_[id] = std::move(box);
      createdOk = created->Create(windowManager_.get(), 0, 0);
    } else if (id == hud::kItemEnduranceWindowId) {
      auto box = std::make_unique<hud::CNewUIItemEnduranceInfo>();
      hud::CNewUIItemEnduranceInfo* created = box.get();
      windows_[id] = std::move(box);
      createdOk = created->Create(windowManager_.get(), 2, 26);
    } else if (id == map::kMiniMapWindowId) {
      auto miniMap = std::make_unique<map::CNewUIMiniMap>();
      map::CNewUIMiniMap* created = miniMap.get();
      windows_[id] = std::move(miniMap);
      createdOk = created->Create(windowManager_.get(), 0, 0);
    } else if (id == hud::kSkillListWindowId) {
      auto list = std::make_unique<hud::CNewUISkillList>();
      hud::CNewUISkillList* created = list.get();
      windows_[id] = std::move(list);
      createdOk = created->Create(windowManager_.get(), renderMng_.get());
    } else if (id == kInventory) {
      auto inventory = std::make_unique<CNewUIMyInventory>();
      CNewUIMyInventory* created = inventory.get();
      windows_[id] = std::move(inventory);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - kInventoryWindowWidth, 0);
    } else if (id == kPurchaseShopWindowId) {
      // Two window widths from the right edge, so the inventory fits in the column beside it. The
      // trade, vault, NPC shop and mix windows are placed the same way.
      auto shop = std::make_unique<CNewUIPurchaseShopInventory>();
      CNewUIPurchaseShopInventory* created = shop.get();
      windows_[id] = std::move(shop);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kMyShopWindowId) {
      auto shop = std::make_unique<CNewUIMyShopInventory>();
      CNewUIMyShopInventory* created = shop.get();
      windows_[id] = std::move(shop);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kTradeWindowId) {
      auto trade = std::make_unique<CNewUITrade>();
      CNewUITrade* created = trade.get();
      windows_[id] = std::move(trade);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kStorageWindowId) {
      auto vault = std::make_unique<CNewUIStorageInventory>();
      CNewUIStorageInventory* created = vault.get();
      windows_[id] = std::move(vault);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kStorageExpansionWindowId) {
      auto expansion = std::make_unique<CNewUIStorageExpansion>();
      CNewUIStorageExpansion* created = expansion.get();
      windows_[id] = std::move(expansion);
      createdOk = !IsFailingWindowId(id) &&
                  created->Create(windowManager_.get(), static_cast<int>(client::GetScreenWidth()) - 3 * kInventoryWindowWidth, 0);
    } else if (id == kItemExplanationWindowId) {
      auto explanation = std::make_unique<CNewUIItemExplanationWindow>();
      CNewUIItemExplanationWindow* created = explanation.get();
      windows_[id] = std::move(explanation);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get());
    } else if (id == kSetItemExplanationWindowId) {
      auto explanation = std::make_unique<CNewUISetItemExplanation>();
      CNewUISetItemExplanation* created = explanation.get();
      windows_[id] = std::move(explanation);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), 0, 0);
    } else if (id == kMarketPlaceWindowId) {
      auto market = std::make_unique<CNewUIUnitedMarketPlaceWindow>();
      CNewUIUnitedMarketPlaceWindow* created = market.get();
      windows_[id] = std::move(market);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - kInventoryWindowWidth, 0);
    } else if (id == kPetInfoWindowId) {
      auto pets = std::make_unique<CNewUIPetInfoWindow>();
      CNewUIPetInfoWindow* created = pets.get();
      windows_[id] = std::move(pets);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kNpcShopWindowId) {
      auto shop = std::make_unique<CNewUINPCShop>();
      CNewUINPCShop* created = shop.get();
      windows_[id] = std::move(shop);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kCommandWindow) {
      auto command = std::make_unique<overhead::CNewUICommandWindow>();
      overhead::CNewUICommandWindow* created = command.get();
      windows_[id] = std::move(command);
      createdOk = !IsFailingWindowId(id) &&
                  created->Create(windowManager_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - overhead::kCommandWindowWidth, 0);
    } else if (id == kMixInventory) {
      auto mix = std::make_unique<CNewUIMixInventory>();
      CNewUIMixInventory* created = mix.get();
      windows_[id] = std::move(mix);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kLuckyItemWindowId) {
      auto lucky = std::make_unique<CNewUILuckyItemWnd>();
      CNewUILuckyItemWnd* created = lucky.get();
      windows_[id] = std::move(lucky);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), renderMng_.get(), itemMng_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kInvenExpansion) {
      auto panel = std::make_unique<CNewUIInvenExpansion>();
      CNewUIInvenExpansion* created = panel.get();
      windows_[id] = std::move(panel);
      createdOk = created->Create(windowManager_.get(),
                                  static_cast<int>(client::GetScreenWidth()) - 2 * kInventoryWindowWidth, 0);
    } else if (id == kQuickCommandWindowId) {
      auto menu = std::make_unique<CNewUIQuickCommandWindow>();
      CNewUIQuickCommandWindow* created = menu.get();
      windows_[id] = std::move(menu);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get());
    } else if (id == kMoveCommand) {
      auto warps = std::make_unique<CNewUIMoveCommandWindow>();
      CNewUIMoveCommandWindow* created = warps.get();
      windows_[id] = std::move(warps);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), 1, 19);
    } else if (id == kCharacterInfo) {
      auto sheet = std::make_unique<character::CNewUICharacterInfoWindow>();
      character::CNewUICharacterInfoWindow* created = sheet.get();
      windows_[id] = std::move(sheet);
      createdOk = !IsFailingWindowId(id) &&
                  created->Create(windowManager_.get(), static_cast<int>(client::GetScreenWidth()) - 380, 0);
    } else if (id == character::kBuffBarWindowId) {
      auto bar = std::make_unique<character::CNewUIBuffList>();
      character::CNewUIBuffList* created = bar.get();
      windows_[id] = std::move(bar);
      createdOk = !IsFailingWindowId(id) && created->Create(windowManager_.get(), 0, character::kBuffBarDefaultRow);
    } else if (id == kChatInput && chatLog_ != nullptr) {
      // Needs the chat log, which it is handed at creation. Without one the id falls through to a
      // registered maker or the stub.
      auto input = std::make_unique<CNewUIChatInputBox>();
      CNewUIChatInputBox* created = input.get();
      windows_[id] = std::move(input);
      createdOk = created->Create(windowManager_.get(), chatLog_, 0, static_cast<int>(client::GetScreenHeight()) - 480 + 383);
    } else if (const WindowMaker* maker = FindWindowMaker(id)) {
      // The maker creates the window itself and reports through createdOk. A null window counts as
      // a failure whatever the flag says, while a window returned with a failed flag is still
      // kept.
      std::unique_ptr<CNewUIObj> window = (*maker)(windowManager_.get(), createdOk);
      createdOk = createdOk && window != nullptr;
      if (window) windows_[id] = std::move(window);
    } else {
      // A known id with neither a branch nor a maker gets a stub, so it still has a window object
      // that can be found and shown.
      auto window = std::make_unique<CNewUIStubWindow>(*record);
      CNewUIStubWindow* created = window.get();
      windows_[id] = std::move(window);
      createdOk = created->Create(windowManager_.get());
    }
    // Windows created before the failing one stay; nothing is rolled back.
    if (!createdOk) {
      ClientLogWrite("[UI] %s (%u) failed its create step; later windows are not created\r\n", step.className,
                          id);
      return false;
    }
    // Runs right after the chat input's step, and not again on a repeated call, because the id is
    // skipped by then.
    if (id == kChatInput) BuildSettingsCatalog(*optionWindow_);
  }
  // The script window manager is shown once it exists.
  windowManager_->ShowInterface(95, true);
  return true;
}

// The option window and the chat log are kept outside windows_ and need their own answers. The
// pointer is not handed over: windows in the map die with Release, so callers should ask again and
// not keep it.
CNewUIObj* CNewUISystem::GetWindow(unsigned id) {
  if (id == kOptionWindowId) return released_ ? nullptr : optionWindow_.get();
  if (id == kChatLogWindowId) return chatLog_;
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

// Null when the window is absent, and also when id 33 holds a stub or some other class because
// there was no chat log at creation.
CNewUIChatInputBox* CNewUISystem::GetChatInputBox() { return dynamic_cast<CNewUIChatInputBox*>(GetWindow(kChatInput)); }

// Null for a window that has no opening and closing steps; OpenStep and CloseStep accept that.
INewUIWindowSteps* CNewUISystem::GetWindowSteps(unsigned id) { return dynamic_cast<INewUIWindowSteps*>(GetWindow(id)); }

// Null as soon as the id is held by a real window, so callers must expect that.
CNewUIStubWindow* CNewUISystem::GetStubWindow(unsigned id) { return dynamic_cast<CNewUIStubWindow*>(GetWindow(id)); }

CNewUIHelpWindow* CNewUISystem::GetHelpWindow() { return dynamic_cast<CNewUIHelpWindow*>(GetWindow(kHelp)); }

// ---- Opening and closing -----------------------------------------------------------------

bool CNewUISystem::IsVisible(unsigned id) const { return windowManager_->IsVisible(id); }

// Runs the full Show or Hide, so a gate or a window that refuses to close can leave everything as
// it was.
void CNewUISystem::Toggle(unsigned id) {
  if (IsVisible(id))
    Hide(id);
  else
    Show(id);
}

void CNewUISystem::OpenStep(unsigned id) {
  if (INewUIWindowSteps* window = GetWindowSteps(id)) window->OpeningProcess();
}

// False means the window refuses to close. An absent window, or one without steps, counts as
// closed. Visibility is not checked here, so the closing step also runs on a hidden window.
bool CNewUISystem::CloseStep(unsigned id) {
  INewUIWindowSteps* window = GetWindowSteps(id);
  return window == nullptr || window->ClosingProcess();
}

// Closes a partner window without its own hide chain: a refusal is ignored, no menu button is
// released and the HUD is not moved. Callers inside the step tables use it to avoid running back
// into Hide.
void CNewUISystem::CloseWhenOpen(unsigned id) {
  if (!IsVisible(id)) return;
  CloseStep(id);
  SetFlag(id, false);
}

void CNewUISystem::CloseInventoryExtensions(bool storageToo) {
  CloseWhenOpen(kInvenExpansion);
  if (storageToo) CloseWhenOpen(kStorageExpansion);
}

// Puts the HUD pieces against the right edge of the game view and finds a free place for the party
// list. It reads the visible flags, so it must run after they have been changed.
void CNewUISystem::PlaceHudAtRightEdge() {
  IWindowSystemNeighbours& neighbours = WindowNeighbours();
  int right = neighbours.GameViewRight();
  // Windows 55 and 56 take the plain edge of the view; the shifts below are for the party list
  // alone.
  neighbours.PlaceAtRight(55, right);
  neighbours.PlaceAtRight(56, right);
  if (neighbours.PartyListFollowsRightEdge()) {
    // On a screen 1024 wide with nothing open this gives 1024 - 128 = 896. An open guild window
    // then lowers it to 1024 - 380 = 644. Where the view already ends left of the screen's edge,
    // the 128 are not taken off.
    if (!neighbours.IsEnduranceInfoToggled() && right == static_cast<int>(client::GetScreenWidth()))
      right -= kPartyListEdgeRoom;
    // The list stands left of the guild window's second column too, and of
    // the character sheet, which stands in the second column on its own, so
    // no row of it is drawn under their pages.
    if (IsVisible(kGuildInfo) || IsVisible(kCharacterInfo))
      right = std::min(right, static_cast<int>(client::GetScreenWidth()) - kGuildInfoWidth);
    // The sheet's advanced list opens beside it, further left.
    if (const character::CNewUICharacterInfoWindow* sheet = character::GetCharacterInfoWindow();
        sheet != nullptr && IsVisible(kCharacterInfo) && character::g_bAdvancedOpen)
      right = std::min(right, std::min(sheet->X(), sheet->AdvancedPanelX()));
    neighbours.PlacePartyListAtX(right);
  }
}

// Opens a window if the gates allow it; a refused call returns without a result, so callers that
// need to know must ask IsVisible. The order matters: gates, then the steps that clear the way,
// then the window's own flag, then the HUD.
void CNewUISystem::Show(unsigned id) {
  if (id == kMasterSkillTree && !client::GetClientCustomData().Flag26()) return;
  // Noted before the gates below, so a request that they refuse is recorded too.
  client::ExitDiagUiEvent(id);
  // While the cash shop is up (CNewUIInGameShop::IsShopVisible) no other window opens.
  if (IsVisible(kInGameShop)) return;
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  // No window opens through Show while the hook reports that a reconnect is waited for.
  if (hooks.reconnectWaiting && hooks.reconnectWaiting()) return;
  if (id == kSoulPoints) {
    // Without the feature the request is dropped silently; with it but in a locked phase, the
    // player gets a line in the chat log.
    if (ReadGatesOnce().soulSystem != 1) return;
    if (hooks.soulPhaseLocked && hooks.soulPhaseLocked()) {
      if (chatLog_ != nullptr) chatLog_->AddText("", SoulPhaseLine(), TYPE_SYSTEM_MESSAGE, 0, nullptr);
      return;
    }
  }
  if (id == kDailyReward && ReadGatesOnce().dailyReward != 1) return;
  // While the mix window is up, a window other than these four may open only if the mix window
  // agrees to close. Just its closing step runs here; its visible flag is left to the steps that
  // follow.
  if (!In(id, {kFriend, kInventory, kInvenExpansion, kCommandFilter}) && IsVisible(kMixInventory) &&
      !CloseStep(kMixInventory))
    return;
  // Window 79 asks the mix window even when that is not visible, since CloseStep does not look at
  // the flag.
  if (id == 79 && !CloseStep(kMixInventory)) return;
  // Taken before the steps, because they may clear this window's own flag. Showing window 5 again,
  // for example, hides it in HidePanelWindows and raises it afterwards, which must not be logged
  // as a new opening.
  const bool wasVisible = IsVisible(id);
  // Must come before SetFlag: the lists of windows to hide often contain the id being opened, and
  // the other order would hide it again.
  RunShowSteps(id);
  SetFlag(id, true);
  // A window that opens says so once (a road counts one opening a click).
  if (!wasVisible && IsVisible(id)) ClientLogWrite("[UI] window %u shown\r\n", id);
  PlaceHudAtRightEdge();
  // With either expansion open, the hero position and the party list are taken away; Hide restores
  // them once both are closed.
  if (WindowNeighbours().IsInvenExpansionExtended() || IsVisible(kStorageExpansion)) {
    SetFlag(kHeroPosition, false);
    SetFlag(kPartyList, false);
  }
  // The party list waits under a window over its place until that closes
  // (Hide shows the list again).
  if (In(id, kOverPartyList)) SetFlag(kPartyList, false);
}

// Clears the way for a window and raises its partners, per id. The flag of the window itself is
// left to Show. A partner is mostly raised with SetFlag, because a nested Show would run that
// partner's steps and could close the window being opened.
void CNewUISystem::RunShowSteps(unsigned id) {
  IWindowSystemNeighbours& neighbours = WindowNeighbours();
  const int mode = MenuMode();
  // Left edges of the three side columns: 834, 644 and 454 on a screen 1024 wide.
  const int c1 = Column(1), c2 = Column(2), c3 = Column(3);
  // The full Hide with its steps, but just for a visible window, since Hide would run the closing
  // steps of a hidden one as well.
  const auto hideWhenOpen = [this](unsigned other) {
    if (IsVisible(other)) Hide(other);
  };
  switch (id) {
    case 1:
      Button(3, true);
      neighbours.OpenFriendMainWindow(static_cast<int>(client::GetScreenWidth()) - 250,
                                      static_cast<int>(client::GetScreenHeight()) - 221);
      break;
    // The move list, the help and the two item explanation windows exclude each other. 37 and 38
    // below do the same but have no opening step.
    case 2: case 36:
      for (unsigned other : {kMoveCommand, kHelp, kItemExplanation, kSetItemExplanation})
        if (other != id) Hide(other);
      OpenStep(id);
      break;
    case 37: case 38:
      for (unsigned other : {kMoveCommand, kHelp, kItemExplanation, kSetItemExplanation})
        if (other != id) Hide(other);
      break;
    case 3: case 6:
      HidePanelWindows();
      OpenStep(id);
      // The button numbers depend on the menu mode: in modes 1 and 2 button 5 belongs to window 6,
      // in modes 3 and 4 to window 4. RunHideSteps must use the same pairs.
      if (mode == 1 || mode == 2) Button(id == 3 ? 6 : 5, true);
      break;
    case 4:
      HideSidePanels();
      if (IsVisible(kCharacterInfo)) neighbours.SetWindowPos(4, c1, 0);
      // Window 4 shares its place with the inventory and with window 11, so those two are closed,
      // while the character sheet may stay open beside it.
      hideWhenOpen(kInventory);
      hideWhenOpen(11);
      OpenStep(4);
      if (mode == 3 || mode == 4) Button(5, true);
      break;
    case 5: case 10: case 19: case 20: case 22: case 23: case 26: case 61: case 68: case 73:
      HidePanelWindows();
      OpenStep(id);
      break;
    // These stand beside the inventory, which is raised with them and presses menu button 2. No
    // opening step runs for them, unlike for 9, 12 and 60 below.
    case 7: case 8: case 92:
      HidePanelWindows();
      SetFlag(kInventory, true);
      Button(2, true);
      break;
    case 9: case 12: case 60:
      HidePanelWindows();
      OpenStep(id);
      SetFlag(kInventory, true);
      Button(2, true);
      break;
    // Window 11 belongs to the character sheet, so the sheet is raised with it; hiding the sheet
    // closes 11 again.
    case 11:
      hideWhenOpen(kInventory);
      hideWhenOpen(4);
      HideSidePanels();
      SetFlag(kCharacterInfo, true);
      Button(1, true);
      OpenStep(11);
      break;
    case 13:
      HideSidePanels();
      Button(2, true);
      if (IsVisible(kCharacterInfo)) neighbours.SetWindowPos(kInventory, c1, 0);
      hideWhenOpen(4);
      OpenStep(kInventory);
      break;
    case 14:
      // HidePanelWindows would close the expansion and the inventory, so when the expansion is
      // open just the sheet makes way and the shop is placed beside what is there.
      if (IsVisible(kInvenExpansion)) {
        Hide(kCharacterInfo);
        neighbours.PlaceInvenExpansionFor(14);
      } else {
        HidePanelWindows();
        SetFlag(kInventory, true);
      }
      Button(2, true);
      neighbours.SetShopOpenButtonLocked(neighbours.IsCursedTempleWorld());
      break;
    case 15: case 21: case 24: case 57:
      HidePanelWindows();
      break;
    case 16:
      HideSidePanels();
      Button(1, true);
      // The sheet can stand next to the inventory or window 4, whichever is open; that one is put
      // back into the first column. Window 90 is closed only in the inventory case.
      if (IsVisible(kInventory)) {
        neighbours.SetWindowPos(kInventory, c1, 0);
        CloseWhenOpen(kInventoryCore);
      } else if (IsVisible(4)) {
        neighbours.SetWindowPos(4, c1, 0);
      }
      OpenStep(kCharacterInfo);
      break;
    case 29:
      // These three go through Hide and run their closing steps; the ids in the loop lose just
      // their flag. The loop includes 29 itself, which Show raises again afterwards.
      Hide(kFriend);
      Hide(kInventory);
      Hide(kCharacterInfo);
      for (unsigned other : {9u,  8u,  12u, 14u, 15u, 11u, 4u,  5u,  3u,  23u, 22u, 10u, 6u,  29u, 30u, 62u,
                             66u, 58u, 59u, 73u, 68u, 69u, 70u, 74u, 75u, 76u, 77u, 83u, 90u, 92u})
        SetFlag(other, false);
      neighbours.HideResetPanel();
      break;
    // These open over whatever is there: the opening step runs and no other window is hidden at
    // this point.
    case 33: case 35: case 39: case 50: case 58: case 63: case 66: case 67: case 72: case 75: case 83:
    case 124: case 125: case 126: case 127: case 128:
      OpenStep(id);
      break;
    case 34:
      if (auto* menu = dynamic_cast<CNewUIWindowMenu*>(GetWindow(kWindowMenuId))) menu->OpeningProcess();
      Button(4, true);
      break;
    case 44:
      // The chat input gives way to this window; nothing in its hide steps brings the input back.
      hideWhenOpen(kChatInput);
      break;
    case 65:
      // The cash shop stands alone: every visible window that is not persistent goes through its
      // full Hide. Show then refuses other windows until the shop is closed.
      for (unsigned other = 1; other <= kLastWindowId; ++other)
        if (other != id && !IsPersistentWindowId(other) && IsVisible(other)) Hide(other);
      neighbours.HideResetPanel();
      OpenStep(id);
      break;
    case 69:
      hideWhenOpen(kInventory);
      if (IsVisible(4)) {
        Hide(4);
        neighbours.SetWindowPos(69, c1, 0);
      }
      if (IsVisible(kCharacterInfo)) neighbours.SetWindowPos(69, c1, 0);
      OpenStep(69);
      break;
    case 74:
      HidePanelWindows();
      OpenStep(74);
      neighbours.SetWindowPos(74, c1, 0);
      break;
    case 76:
      HidePanelWindows();
      OpenStep(76);
      SetFlag(kInventory, true);
      break;
    case 77:
      // When the neighbours cannot place the expansion beside the open windows, the panels are
      // cleared, the inventory is raised and the expansion goes into the second column.
      if (!neighbours.PlaceInvenExpansionFor(0)) {
        HidePanelWindows();
        SetFlag(kInventory, true);
        neighbours.SetWindowPos(kInvenExpansion, c2, 0);
      }
      // The inventory and the storage expansion exclude each other; case 78 does the same the
      // other way round.
      CloseWhenOpen(kStorageExpansion);
      OpenStep(kInvenExpansion);
      break;
    case 78:
      CloseWhenOpen(kInvenExpansion);
      SetFlag(kInventory, true);
      SetFlag(kStorage, true);
      // The storage expansion needs all three columns: inventory in the first, vault in the second
      // and itself in the third, at x 454 on a screen 1024 wide.
      neighbours.SetWindowPos(kStorageExpansion, c3, 0);
      OpenStep(kStorageExpansion);
      break;
    case 79:
      HidePanelWindows();
      OpenStep(79);
      break;
    case 85:
      HideOtherMenuPanels(85);
      break;
    case 86: case 87: case 88: case 89:
      // Windows 85 to 89 form one group of which one stays open. 85 above belongs to it but has no
      // opening step.
      OpenStep(id);
      HideOtherMenuPanels(id);
      break;
    case 90:
      // As for window 14, an open expansion is kept and 90 is placed next to it. The opening step
      // runs only on the other path.
      if (IsVisible(kInvenExpansion)) {
        Hide(kCharacterInfo);
        neighbours.PlaceInvenExpansionFor(90);
      } else {
        HidePanelWindows();
        SetFlag(kInventory, true);
        OpenStep(kInventoryCore);
      }
      break;
    default:
      break;
  }
}

void CNewUISystem::Hide(unsigned id) {
  const bool wasVisible = IsVisible(id);
  // A window may refuse to close. Then its flag, the log and the HUD stay as they are, though
  // partners closed earlier in the steps do not come back.
  if (!RunHideSteps(id)) return;
  SetFlag(id, false);
  if (wasVisible) ClientLogWrite("[UI] window %u hidden\r\n", id);
  PlaceHudAtRightEdge();
  // Runs after any hide, not just after that of an expansion, so HUD pieces hidden by Show return
  // as soon as nothing covers them.
  if (!WindowNeighbours().IsInvenExpansionExtended() && !IsVisible(kStorageExpansion)) {
    // Closing the jewel bank while the quest book is still open must not bring the party list
    // back, so the whole group is checked.
    const bool listCovered = std::any_of(kOverPartyList.begin(), kOverPartyList.end(),
                                         [this](unsigned over) { return IsVisible(over); });
    for (unsigned hud : {kHeroPosition, kPartyList, kMacroGauge})
      if (hud != kPartyList || !listCovered) SetFlag(hud, true);
  }
}

// Runs the closing steps for an id and undoes what RunShowSteps did to buttons, partners and
// places. False means that a window refused; Hide then leaves the flag set. The refusal counts
// only for 8, 9, 76 and 92, also when it is the inventory that is being closed; other windows
// cannot stop their closing.
bool CNewUISystem::RunHideSteps(unsigned id) {
  IWindowSystemNeighbours& neighbours = WindowNeighbours();
  const int mode = MenuMode();
  const int x1 = Column(1);
  switch (id) {
    case 1:
      Button(3, false);
      neighbours.HideAllFriendWindows();
      break;
    case 2: case 10:
      CloseStep(kCommandWindow);
      break;
    case 3:
      if (mode == 1 || mode == 2) Button(6, false);
      break;
    case 4:
      CloseStep(4);
      neighbours.SetWindowPos(4, x1, 0);
      if (mode == 3 || mode == 4) Button(5, false);
      break;
    case 5: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 32: case 33: case 35:
    case 39: case 50: case 58: case 59: case 62: case 63: case 67: case 68: case 69: case 73: case 77: case 78:
    case 79: case 86: case 88: case 90:
      CloseStep(id);
      break;
    case 14: case 15:
      CloseStep(id);
      // The inventory goes back to the first column, as the shop beside it may have moved it.
      neighbours.SetWindowPos(kInventory, x1, 0);
      break;
    case 6:
      CloseStep(6);
      if (mode == 1 || mode == 2) Button(5, false);
      break;
    case 7: case 12:
      CloseStep(id);
      Button(2, false);
      SetFlag(kInventory, false);
      CloseInventoryExtensions(false);
      break;
    case 8: case 9: case 92:
      // Asked before anything else is touched: after a refusal the inventory must stay up beside
      // the window that is still open.
      if (!CloseStep(id)) return false;
      Button(2, false);
      SetFlag(kInventory, false);
      CloseInventoryExtensions(id == kStorage);
      break;
    case 13:
      // Partners that may refuse come first. They are closed by step and flag, not with Hide,
      // because their hide steps would take the inventory down as well. If one refuses, those
      // before it in the list are already closed.
      for (unsigned other : {9u, 92u, 8u, 76u}) {
        if (!IsVisible(other)) continue;
        if (!CloseStep(other)) return false;
        SetFlag(other, false);
        if (other == kStorage) CloseWhenOpen(kStorageExpansion);
      }
      Button(2, false);
      // These cannot refuse. An open trade is cancelled instead of getting its closing step, and
      // 14 loses just its flag. 76 is already hidden by the first loop if it was open.
      for (unsigned other : {12u, 14u, 15u, 7u, 60u, 61u, 76u, 90u, 77u}) {
        if (!IsVisible(other)) continue;
        if (other == kTrade)
          neighbours.CancelTrade();
        else if (other != 14)
          CloseStep(other);
        SetFlag(other, false);
      }
      neighbours.SetWindowPos(kInventory, x1, 0);
      CloseStep(kInventory);
      break;
    case 16:
      Button(1, false);
      if (IsVisible(4)) neighbours.SetWindowPos(4, x1, 0);
      if (IsVisible(kInventory)) neighbours.SetWindowPos(kInventory, x1, 0);
      // Window 11 was opened together with the sheet and does not stay without it.
      if (IsVisible(11)) Hide(11);
      if (IsVisible(69)) neighbours.SetWindowPos(69, x1, 0);
      break;
    case 34:
      Button(4, false);
      break;
    case 60: case 61:
      CloseStep(id);
      CloseWhenOpen(kInventory);
      break;
    case 65:
      CloseStep(65);
      Button(0, false);
      break;
    case 76:
      if (!CloseStep(76)) return false;
      CloseWhenOpen(kInventory);
      break;
    default:
      break;
  }
  return true;
}

// Goes through Hide, so each window runs its closing steps; one that refuses stays open, and
// persistent windows are left alone.
void CNewUISystem::HideAll() {
  for (unsigned id = 1; id <= kLastWindowId; ++id)
    if (!IsPersistentWindowId(id) && IsVisible(id)) Hide(id);
  // The classic NPC window closes with the rest, so the next NPC talk opens it again.
  if (CUIManager* classic = GetUIManager()) classic->Close(kClassicNpcWindowKind);
  WindowNeighbours().HideResetPanel();
}

void CNewUISystem::HidePanelWindows() {
  // The inventory goes first, while the flags of its partners still stand: its hide steps run the
  // closing steps of an open vault, mix or trade window only if they find it visible. The loop
  // below clears flags alone, so clearing them first would skip those steps.
  Hide(kInventory);
  Hide(kCharacterInfo);
  for (unsigned id : {9u,  8u,  12u, 14u, 15u, 11u, 4u,  5u,  3u,  23u, 22u, 10u, 6u,  29u, 62u, 66u,
                      58u, 59u, 73u, 68u, 69u, 70u, 74u, 75u, 76u, 77u, 78u, 79u, 83u, 90u, 92u})
    SetFlag(id, false);
  WindowNeighbours().HideResetPanel();
}

// A smaller sweep that leaves the inventory and the character sheet open. It clears flags only; no
// closing step runs for these ids.
void CNewUISystem::HideSidePanels() {
  for (unsigned id : {3u, 10u, 6u, 58u, 59u, 74u, 79u}) SetFlag(id, false);
  WindowNeighbours().HideResetPanel();
}

void CNewUISystem::HideOtherMenuPanels(unsigned keptId) {
  for (unsigned id : {85u, 86u, 87u, 88u, 89u})
    if (id != keptId && IsVisible(id)) Hide(id);
  WindowNeighbours().HideResetPanel();
}

void CNewUISystem::CloseInteractionWindows() {
  if (IsVisible(kTrade)) {
    const WindowSystemHooks& hooks = GetWindowSystemHooks();
    // The hook is called while the trade window is still open; Hide then runs that window's
    // closing step and takes the inventory down with it.
    if (hooks.sendTradeCancel) hooks.sendTradeCancel();
    Hide(kTrade);
  }
  // Through Hide, so partners follow: hiding the vault, 8, also closes the inventory and both
  // expansions.
  for (unsigned id : {8u, 21u, 4u, 5u, 12u, 22u, 19u, 20u, 30u, 14u, 83u, 90u, 15u, 62u, 66u, 73u, 68u, 69u, 70u,
                      60u, 61u, 75u})
    if (IsVisible(id)) Hide(id);
}

// The ids of IsMixWindowOpen plus the vault, 8, and the cash shop, 65. An id added to one of these
// three queries usually needs a look at the other two.
bool CNewUISystem::IsExchangeWindowOpen() const {
  for (unsigned id : {9u, 29u, 8u, 65u, 76u, 92u})
    if (IsVisible(id)) return true;
  return false;
}

bool CNewUISystem::IsMixWindowOpen() const {
  for (unsigned id : {9u, 29u, 76u, 92u})
    if (IsVisible(id)) return true;
  return false;
}

// The exchange windows plus the master skill tree, 57.
bool CNewUISystem::IsItemLockingWindowOpen() const {
  for (unsigned id : {9u, 29u, 8u, 65u, 76u, 57u, 92u})
    if (IsVisible(id)) return true;
  return false;
}

// ---- The frame --------------------------------------------------------------------------------

bool CNewUISystem::Update() {
  // Mouse and keys are handled before the windows' own update, so a window sees this frame's input
  // when it updates.
  itemMng_->Update();
  windowManager_->UpdateMouseEvent();
  windowManager_->UpdateKeyEvent();
  return windowManager_->Update();
}

bool CNewUISystem::Render() {
  client::graphics::BeginOrtho2D();
  const bool result = windowManager_->Render();
  // Tooltips and pop-up texts the windows queued lie above all of them.
  RunDeferredDraws();
  client::graphics::EndOrtho2D();
  return result;
}

void CNewUISystem::RenderTopLayer() {
  // A second pass for the raised windows. They may queue tooltips of their own, so the queue is
  // run again before the projection ends.
  client::graphics::BeginOrtho2D();
  windowManager_->RenderRaised();
  RunDeferredDraws();
  client::graphics::EndOrtho2D();
  // Drawn last, so the picked item lies over the windows and their tooltips.
  RenderPickedItem();
}

}  // namespace qx::ui
