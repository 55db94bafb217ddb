#include "ui/NewUISystem.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ExitDiagEvents.h"
#include "app/IniFile.h"
#include "app/LowSpecMode.h"
#include "app/ClientWindowContext.h"
#include "graphics/RenderPasses.h"
#include "platform/ClientLog.h"
#include "text/LanguageService.h"
#include "ui/ChatLogWindow.h"
#include "ui/HelpWindow.h"
#include "ui/WindowMenu.h"
#include "ui/MessageBoxManager.h"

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
constexpr unsigned kLastWindowId = 128, kMiniMap = 72;

bool In(unsigned id, std::initializer_list<unsigned> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Windows whose opening runs their own opening step.
bool OpensWithItsStep(unsigned id) {
  return In(id, {2,  3,  4,  5,  6,  9,  10, 11, 12, 13, 16, 19, 20, 22, 23, 26, 33, 35, 36, 39, 50, 58, 60, 61, 63, 65,
                 66, 67, 68, 69, 72, 73, 74, 75, 76, 77, 78, 79, 83, 86, 87, 88, 89, 90, 124, 125, 126, 127, 128});
}
// Windows whose opening first closes the panel windows.
bool OpensOverPanels(unsigned id) {
  return In(id, {3, 5, 6, 7, 8, 9, 10, 12, 15, 19, 20, 21, 22, 23, 24, 26, 57, 60, 61, 68, 73, 74, 76, 79, 92});
}
// Windows whose opening first closes the side panels.
bool OpensOverSides(unsigned id) { return In(id, {4, 11, 13, 16}); }
// Windows whose closing runs their own closing step.
bool ClosesWithItsStep(unsigned id) {
  return In(id, {2,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 35, 36, 39,
                 50, 58, 59, 60, 61, 62, 63, 65, 67, 68, 69, 73, 76, 77, 78, 79, 86, 88, 90, 92});
}
// Closing steps whose false answer keeps the window open.
bool ClosingCanRefuse(unsigned id) { return In(id, {8, 9, 76, 92}); }

// ---- Feature gates --------------------------------------------------------------------
struct FeatureGates {
  bool read = false;
  int soulSystem = 0;
  int dailyReward = 0;
};
FeatureGates& Gates() {
  static FeatureGates gates;
  return gates;
}
const FeatureGates& ReadGatesOnce() {
  FeatureGates& gates = Gates();
  if (!gates.read) {
    const std::string path = ".\\Data\\Custom\\ClientFeatures.ini";
    gates.soulSystem = clientconfig::ReadIniInt(path, "ClientFeatures", "SoulSystem", 0);
    gates.dailyReward = clientconfig::ReadIniInt(path, "ClientFeatures", "DailyReward", 0);
    gates.read = true;
  }
  return gates;
}

std::string LowerLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  std::string code = service != nullptr ? service->LanguageCode() : "Por";
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

const char* SoulPhaseLine() {
  const std::string code = LowerLanguageCode();
  if (code == "eng") return "Soul System is disabled in this phase.";
  if (code == "spn") return "Soul System está desactivado en esta fase.";
  return "Soul System desativado nesta fase.";
}

}  // namespace

WindowSystemHooks& GetWindowSystemHooks() {
  static WindowSystemHooks hooks;
  return hooks;
}

void ResetClientFeatureGates() { Gates() = FeatureGates{}; }

int CNewUIOptionWindow::GetRenderLevel() const {
  const int lowSpec = client::LowSpecRenderLevel();
  return lowSpec >= 0 && lowSpec < renderLevel_ ? lowSpec : renderLevel_;
}

CNewUISystem* CNewUISystem::GetInstance() { return Instance(); }

void CNewUISystem::Create() {
  if (Instance()) return;
  Instance() = new CNewUISystem();
  CNewUISystem& system = *Instance();
  system.slideWindow_ = std::make_unique<CNewUISlideWindow>();
  if (!system.slideWindow_->Create(system.GetWindowManager())) return;
  CNewUIMessageBoxMng::GetInstance().Create(system.GetWindowManager());
}

void CNewUISystem::Destroy() {
  // The manager is registered with the window manager that goes with the system.
  if (Instance() == nullptr) return;
  CNewUIMessageBoxMng::GetInstance().Release();
  delete Instance();
  Instance() = nullptr;
}

// ---- Creation and teardown --------------------------------------------------------------

void CNewUISystem::Release() {
  if (released_) return;
  released_ = true;
  windowManager_.SetAllVisible(false);
  windows_.erase(kMiniMap);
  windows_.clear();
  CNewUIMessageBoxMng::GetInstance().Release();
  slideWindow_.reset();
  windowManager_.RemoveAll();
}

bool CNewUISystem::LoadMainSceneInterface() {
  CNewUIMessageBoxMng::GetInstance().Show(true);
  for (size_t i = 0; i < kWindowCreationCount; ++i) {
    const WindowCreationStep& step = kWindowCreationOrder[i];
    if (step.id < 0) continue;
    const unsigned id = static_cast<unsigned>(step.id);
    if (windows_.count(id) != 0) continue;
    const WindowIdRecord* record = FindWindowIdRecord(id);
    if (record == nullptr) continue;
    bool createdOk = false;
    if (id == kHelp) {
      auto help = std::make_unique<CNewUIHelpWindow>();
      CNewUIHelpWindow* created = help.get();
      windows_[id] = std::move(help);
      createdOk = created->Create(&windowManager_, 0, 0);
    } else if (id == kWindowMenuId) {
      auto menu = std::make_unique<CNewUIWindowMenu>();
      CNewUIWindowMenu* created = menu.get();
      windows_[id] = std::move(menu);
      createdOk = created->Create(&windowManager_, static_cast<int>(client::GetScreenWidth()) - kWindowMenuWidth,
                                  static_cast<int>(client::GetScreenHeight()) - 51);
    } else {
      auto window = std::make_unique<CNewUIStubWindow>(*record);
      CNewUIStubWindow* created = window.get();
      windows_[id] = std::move(window);
      createdOk = created->Create(&windowManager_);
    }
    if (!createdOk) {
      ClientLogWrite("[UI] %s (%u) failed its create step; later windows are not created\r\n", step.className,
                          id);
      return false;
    }
  }
  // The script window manager is shown once it exists.
  windowManager_.ShowInterface(95, true);
  return true;
}

CNewUIObj* CNewUISystem::GetWindow(unsigned id) {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

INewUIWindowSteps* CNewUISystem::GetWindowSteps(unsigned id) { return dynamic_cast<INewUIWindowSteps*>(GetWindow(id)); }

CNewUIStubWindow* CNewUISystem::GetStubWindow(unsigned id) { return dynamic_cast<CNewUIStubWindow*>(GetWindow(id)); }

CNewUIHelpWindow* CNewUISystem::GetHelpWindow() { return dynamic_cast<CNewUIHelpWindow*>(GetWindow(kHelp)); }

// ---- Opening and closing -----------------------------------------------------------------

bool CNewUISystem::IsVisible(unsigned id) const { return windowManager_.IsVisible(id); }

void CNewUISystem::Toggle(unsigned id) {
  if (IsVisible(id))
    Hide(id);
  else
    Show(id);
}

void CNewUISystem::Show(unsigned id) {
  if (id == kMasterSkillTree && !client::GetClientCustomData().Flag26()) return;
  client::ExitDiagUiEvent(id);
  if (IsVisible(kInGameShop)) return;
  const WindowSystemHooks& hooks = GetWindowSystemHooks();
  if (hooks.reconnectWaiting && hooks.reconnectWaiting()) return;
  if (id == kSoulPoints) {
    if (ReadGatesOnce().soulSystem != 1) return;
    if (hooks.soulPhaseLocked && hooks.soulPhaseLocked()) {
      if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", SoulPhaseLine(), 3, 0, nullptr);
      return;
    }
  }
  if (id == kDailyReward && ReadGatesOnce().dailyReward != 1) return;
  if (!In(id, {kFriend, kInventory, kInvenExpansion, kCommandFilter}) && IsVisible(kMixInventory)) {
    INewUIWindowSteps* mix = GetWindowSteps(kMixInventory);
    if (mix != nullptr && !mix->ClosingProcess()) return;
  }
  // Windows that share their place close each other.
  if (In(id, {kMoveCommand, kHelp, kItemExplanation, kSetItemExplanation}))
    for (unsigned other : {kMoveCommand, kHelp, kItemExplanation, kSetItemExplanation})
      if (other != id) Hide(other);
  if (id == kChaosCastleTime && IsVisible(kChatInput)) Hide(kChatInput);
  if (id == kInGameShop)
    for (unsigned other = 1; other <= kLastWindowId; ++other)
      if (other != id && !IsPersistentWindowId(other) && IsVisible(other)) Hide(other);
  if (In(id, {85, 86, 87, 88, 89})) HideOtherMenuPanels(id);
  if (OpensOverPanels(id)) HidePanelWindows();
  if (OpensOverSides(id)) HideSidePanels();
  if (In(id, {7, 8, 9, 12, 60, 76, 92})) windowManager_.ShowInterface(kInventory, true);
  if (OpensWithItsStep(id))
    if (INewUIWindowSteps* window = GetWindowSteps(id)) window->OpeningProcess();
  windowManager_.ShowInterface(id, true);
}

void CNewUISystem::Hide(unsigned id) {
  if (id == kInventory) {
    // The windows that lean on the inventory close first; one that refuses keeps both.
    for (unsigned other : {9u, 92u, 8u, 76u}) {
      if (!IsVisible(other)) continue;
      INewUIWindowSteps* window = GetWindowSteps(other);
      if (window != nullptr && !window->ClosingProcess()) return;
      windowManager_.ShowInterface(other, false);
    }
  }
  if (ClosesWithItsStep(id)) {
    // The move command list closes through the command window's step.
    INewUIWindowSteps* window = GetWindowSteps(id == kMoveCommand ? kCommandWindow : id);
    if (window != nullptr && !window->ClosingProcess() && ClosingCanRefuse(id)) return;
  }
  if (In(id, {7, 8, 9, 12, 92})) windowManager_.ShowInterface(kInventory, false);
  windowManager_.ShowInterface(id, false);
}

void CNewUISystem::HideAll() {
  for (unsigned id = 1; id <= kLastWindowId; ++id)
    if (!IsPersistentWindowId(id) && IsVisible(id)) Hide(id);
}

void CNewUISystem::HidePanelWindows() {
  Hide(kInventory);
  Hide(kCharacterInfo);
  for (unsigned id : {9u,  8u,  12u, 14u, 15u, 11u, 4u,  5u,  3u,  23u, 22u, 10u, 6u,  29u, 62u, 66u,
                      58u, 59u, 73u, 68u, 69u, 70u, 74u, 75u, 76u, 77u, 78u, 79u, 83u, 90u, 92u})
    windowManager_.ShowInterface(id, false);
}

void CNewUISystem::HideSidePanels() {
  for (unsigned id : {3u, 10u, 6u, 58u, 59u, 74u, 79u}) windowManager_.ShowInterface(id, false);
}

void CNewUISystem::HideOtherMenuPanels(unsigned keptId) {
  for (unsigned id : {85u, 86u, 87u, 88u, 89u})
    if (id != keptId && IsVisible(id)) Hide(id);
}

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

bool CNewUISystem::IsItemLockingWindowOpen() const {
  for (unsigned id : {9u, 29u, 8u, 65u, 76u, 57u, 92u})
    if (IsVisible(id)) return true;
  return false;
}

// ---- The frame --------------------------------------------------------------------------------

bool CNewUISystem::Update() {
  windowManager_.UpdateMouseEvent();
  windowManager_.UpdateKeyEvent();
  return windowManager_.Update();
}

bool CNewUISystem::Render() {
  client::graphics::BeginOrtho2D();
  const bool result = windowManager_.Render();
  client::graphics::EndOrtho2D();
  return result;
}

}  // namespace qx::ui
