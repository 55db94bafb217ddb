/*
 * Shows the game menu and carries out the choice made in it. Render draws the box as an HTML
 * document when the host can, otherwise with kit images and buttons. A press on either path
 * becomes a button index, which SystemMenuButtonEvent turns into an event posted to the box
 * manager, and the callbacks registered in SetLayout act on it. The document's event handler only
 * stores the index in the shared document state; PumpEscMenuDocument, which must run after the box
 * was drawn in the same pass, posts it.
 */
#include "ui/SystemMenuMsgBox.h"

#include <cctype>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLog.h"
#include "platform/ClientLog.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/CommonMessageBox.h"
#include "ui/BoxDocumentHost.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kSystemMenuClickSound = 25;
constexpr const char* kSystemMenuDocument = "EscMenu";
constexpr const char* kSystemMenuMacroFile = "Data\\Macro.txt";
constexpr const char* kSystemMenuModel = "esc_menu";

// Portuguese, English or Spanish by the language in use (Portuguese for any other).
const char* PickSystemMenuText(const char* portuguese, const char* english, const char* spanish) {
  const text::CLanguageService* service = text::CLanguageService::Global();
  std::string code = service != nullptr ? service->LanguageCode() : "Por";
  // Codes are compared in lower case, so "Eng" and "eng" both match; tolower needs the unsigned
  // char cast for bytes above 127.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "eng") return english;
  if (code == "spn") return spanish;
  return portuguese;
}

struct SystemMenuButtonInfo {
  int caption;
  uint32_t event;
  int top;
};
// The row number is the index used elsewhere: PlaceButtons logs rows 2 and 3, the document's items
// send 0 to 3 and its dismissal sends 4. Reordering the rows means changing those too.
constexpr SystemMenuButtonInfo kSystemMenuButtons[CSystemMenuMsgBox::kButtonCount] = {
    {381, kSystemMenuEventExitGame, 23},       {382, kSystemMenuEventSwitchServer, 53},
    {383, kSystemMenuEventSwitchCharacter, 83}, {385, kSystemMenuEventOptions, 113},
    {384, kSystemMenuEventClose, 143},
};

bool g_hotKeysBlocked = false;

// Blocks only at a level of exactly 0; without the hook the level counts as -1 and nothing is
// blocked.
void BlockHotKeysForHero() {
  const SystemMenuHooks& hooks = GetSystemMenuHooks();
  const int pkLevel = hooks.heroPkLevel ? hooks.heroPkLevel() : -1;
  if (pkLevel == 0) SetHotKeysBlocked(true);
}

void CloseSystemMenu(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kSystemMenuClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
}

// What tells the three ways of leaving apart; logOutKind is 0 for exit, 1 for another character
// and 2 for another server.
struct LeaveChoice {
  bool resetsEventState;
  const char* logLine;
  int mixOpenLineType;
  bool clearsActiveWindow;
  uint8_t logOutKind;
};

// Shared by the three leaving callbacks. Options and macros are saved before the log-out is sent,
// and also when an open mix window makes the choice end in a chat line instead. The menu closes in
// both cases.
int RunLeaveChoice(CNewUIMessageBoxBase* box, const LeaveChoice& choice) {
  SystemMenuHooks& hooks = GetSystemMenuHooks();
  if (choice.resetsEventState && hooks.resetEventState) hooks.resetEventState();
  ClientLogWrite("%s", choice.logLine);
  LogTimestamp(true);
  if (hooks.saveGameOptions) hooks.saveGameOptions();
  text::SaveMacroFile(kSystemMenuMacroFile);
  CNewUISystem* system = CNewUISystem::GetInstance();
  // Without a window system the mix window counts as closed, and the log-out goes out.
  if (system != nullptr && system->IsVisible(kSystemMenuMixWindowId)) {
    GetChatLogWindow()->AddText("", text::GetGlobalText(kSystemMenuMixOpenText), choice.mixOpenLineType, 0, nullptr);
  } else {
    if (choice.clearsActiveWindow && system != nullptr) system->GetWindowManager()->ClearActiveUIObj();
    if (hooks.sendLogOut) hooks.sendLogOut(choice.logOutKind);
    // Only a log-out that went out is followed by the game-state reset that
    // lifts the block, so a refused choice must not set it.
    BlockHotKeysForHero();
  }
  CloseSystemMenu(box);
  return kMsgBoxHandled;
}

}  // namespace

SystemMenuHooks& GetSystemMenuHooks() {
  static SystemMenuHooks hooks;
  return hooks;
}

void SetHotKeysBlocked(bool blocked) { g_hotKeysBlocked = blocked; }
bool AreHotKeysBlocked() { return g_hotKeysBlocked; }

uint32_t SystemMenuButtonEvent(int button) {
  // The index may come from the document, so one outside 0 to 4 closes the menu instead of reading
  // past the table.
  if (button < 0 || button >= CSystemMenuMsgBox::kButtonCount) return kSystemMenuEventClose;
  return kSystemMenuButtons[button].event;
}

// Reads the box's position and size, so it has to run after Create. Each button is centred: the
// box's middle less half the button's width.
void CSystemMenuMsgBox::PlaceButtons() {
  const bool compact = IsCompactBoxSkin();
  const float bw = compact ? 100.0f : 108.0f;
  const float bh = compact ? 26.0f : 29.0f;
  const float left = static_cast<float>(X()) + static_cast<float>(Width()) * 0.5f - bw * 0.5f;
  for (int i = 0; i < kButtonCount; ++i) {
    buttons_[i].SetInfo(kSystemMenuButtonPicture, left, static_cast<float>(Y() + kSystemMenuButtons[i].top), bw, bh, 2,
                        false);
    buttons_[i].SetCaption(text::GetGlobalText(kSystemMenuButtons[i].caption));
  }
  // What the end-to-end road waits on and where it presses.
  const float optionsTop = static_cast<float>(Y() + kSystemMenuButtons[3].top);
  const float switchTop = static_cast<float>(Y() + kSystemMenuButtons[2].top);
  // Layout positions are scaled to screen pixels, taken at each button's centre.
  const int centreX = static_cast<int>((left + bw * 0.5f) * client::UiScaleX);
  ClientLogWrite("> Game menu shown; options button on screen at %d,%d; switch character at %d,%d.\r\n", centreX,
                 static_cast<int>((optionsTop + bh * 0.5f) * client::UiScaleY), centreX,
                 static_cast<int>((switchTop + bh * 0.5f) * client::UiScaleY));
}

bool CSystemMenuMsgBox::Update() {
  for (CNewUIMessageBoxButton& button : buttons_) button.Update();
  return true;
}

// Forgets the box so that no later pump posts to a destroyed one. shown stays set, which lets the
// pump of a later pass find the old stamp and hide the document.
CSystemMenuMsgBox::~CSystemMenuMsgBox() {
  EscMenuDocumentState& state = GetEscMenuDocumentState();
  if (state.box == this) {
    state.box = nullptr;
    state.pending = -1;
  }
}

// A false answer makes Render draw the kit version. While this box's document is already up, only
// the stamp is renewed; a different box gets the document opened again with a fresh model.
bool CSystemMenuMsgBox::RenderHtml() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (!host.IsPanelEnabled(kSystemMenuDocument)) return false;
  EscMenuDocumentState& state = GetEscMenuDocumentState();
  if (state.shown && state.box == this) {
    state.stamp = host.GetHtmlPassCount();
    return true;
  }
  if (!host.OpenEscMenuDocumentWithModel(kSystemMenuDocument, kSystemMenuModel, BuildEscMenuDocumentModel(),
                                         {"Press", "Dismiss"}, OnEscMenuDocumentEvent))
    return false;
  host.ShowDocument(kSystemMenuDocument, true);
  host.SetElementClass(kSystemMenuDocument, "esc_root", "open", true);
  // A press left over from an earlier box must not act on this one.
  state.pending = -1;
  state.box = this;
  state.shown = true;
  state.stamp = host.GetHtmlPassCount();
  return true;
}

EscMenuDocumentState& GetEscMenuDocumentState() {
  static EscMenuDocumentState state;
  return state;
}

EscMenuDocumentModel BuildEscMenuDocumentModel() {
  const SystemMenuHooks& hooks = GetSystemMenuHooks();
  EscMenuDocumentModel model;
  model.title = PickSystemMenuText("MENU", "MENU", "MEN\xC3\x9A");
  // The name is made UTF-8 and then escaped, so markup characters in it show as text.
  model.name = EscapeHtmlText(EnsureUtf8(hooks.heroName ? hooks.heroName() : std::string()));
  char level[32];
  std::snprintf(level, sizeof level, "%s %d", PickSystemMenuText("Nv.", "Lv.", "Nv."),
                assets::CharacterAttr != nullptr ? int{assets::CharacterAttr->level} : 0);
  model.level = level;
  model.resume = PickSystemMenuText("Voltar ao jogo", "Back to game", "Volver al juego");
  model.foot = PickSystemMenuText("volta ao jogo", "back to game", "vuelve al juego");
  // The leading number is the row in kSystemMenuButtons, not the place in this list, so 2 can come
  // first. Closing has no item here and arrives as a dismissal. Two literals are split right after
  // a hex escape, because the e or d that follows would be read as another hex digit.
  model.items = {
      {2, "esc-tile t-char", PickSystemMenuText("Trocar personagem", "Switch character", "Cambiar personaje"),
       PickSystemMenuText("Voltar \xC3\xA0 sele\xC3\xA7\xC3\xA3o", "Back to selection",
                          "Volver a la selecci\xC3\xB3n")},
      {1, "esc-tile t-srv", PickSystemMenuText("Trocar servidor", "Switch server", "Cambiar servidor"),
       PickSystemMenuText("Escolher outra sala", "Pick another room", "Elegir otra sala")},
      {3, "esc-tile t-opt", PickSystemMenuText("Op\xC3\xA7\xC3\xB5" "es", "Options", "Opciones"),
       PickSystemMenuText("V\xC3\xAD" "deo, som e jogo", "Video, sound and game", "Video, sonido y juego")},
      {0, "esc-tile t-exit", PickSystemMenuText("Sair do jogo", "Exit game", "Salir del juego"),
       PickSystemMenuText("Fecha o QX", "Closes QX", "Cierra QX")},
  };
  return model;
}

void OnEscMenuDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args) {
  EscMenuDocumentState& state = GetEscMenuDocumentState();
  // The press is only noted; a second one before the pump replaces it, and one without an argument
  // is ignored.
  if (event == "Press") {
    if (!args.empty()) state.pending = BoxDocumentValueAsInt(args.front());
  } else if (event == "Dismiss") {
    state.pending = 4;
  }
}

void PumpEscMenuDocument() {
  EscMenuDocumentState& state = GetEscMenuDocumentState();
  if (!state.shown) return;
  IBoxDocumentHost& host = BoxDocumentHost();
  // RenderHtml stamps the state with the current pass count. If the stamp says 12 and the count is
  // 13, the box was not drawn in this pass, so the document is hidden and a waiting press dropped.
  if (state.stamp != host.GetHtmlPassCount()) {
    host.SetElementClass(kSystemMenuDocument, "esc_root", "open", false);
    host.ShowDocument(kSystemMenuDocument, false);
    state.shown = false;
    state.box = nullptr;
    state.pending = -1;
    return;
  }
  if (state.pending < 0 || state.box == nullptr) return;
  const int value = state.pending;
  // Cleared before posting, so one press gives one event.
  state.pending = -1;
  // Drawn in this pass, so it is the manager's top box and alive.
  auto* box = const_cast<CSystemMenuMsgBox*>(state.box);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, SystemMenuButtonEvent(value));
}

bool CSystemMenuMsgBox::Render() {
  if (RenderHtml()) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  if (!IsCompactBoxSkin()) {
    const float x = static_cast<float>(X());
    const float y = static_cast<float>(Y());
    RenderImage(kMsgBoxBackTexture, x, y + 2, static_cast<float>(Width() - 8), static_cast<float>(Height() - 10));
    RenderImage(kMsgBoxTopTexture, x, y, 230, 67);
    // Five strips of 15 from 67 reach 142, where the bottom piece starts.
    for (int i = 0; i < 5; ++i) RenderImage(kMsgBoxMiddleTexture, x, y + 67 + 15.0f * static_cast<float>(i), 230, 15);
    RenderImage(kMsgBoxBottomTexture, x, y + 142, 230, 50);
  }
  for (CNewUIMessageBoxButton& button : buttons_) button.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CSystemMenuMsgBoxLayout::SetLayout() {
  CSystemMenuMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(SystemMenuOnMouseRelease, kMsgBoxEventLeftClick);
  box->AddCallback(SystemMenuOnExitGame, kSystemMenuEventExitGame);
  box->AddCallback(SystemMenuOnSwitchServer, kSystemMenuEventSwitchServer);
  box->AddCallback(SystemMenuOnSwitchCharacter, kSystemMenuEventSwitchCharacter);
  box->AddCallback(SystemMenuOnOptions, kSystemMenuEventOptions);
  box->AddCallback(SystemMenuOnClose, kSystemMenuEventClose);
  box->AddCallback(SystemMenuOnClose, kMsgBoxEventEscape);
  box->Create(205, 100, kSystemMenuWidth, kSystemMenuHeight, 3.0f);
  box->PlaceButtons();
  return true;
}

int SystemMenuOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CSystemMenuMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  const EscMenuDocumentState& state = GetEscMenuDocumentState();
  // The kit buttons are not drawn while the document is up, so a click at their place must not
  // press them.
  if (state.shown && state.box == box) return kMsgBoxGoOn;
  for (int i = 0; i < CSystemMenuMsgBox::kButtonCount; ++i) {
    if (!box->GetButton(i).IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, SystemMenuButtonEvent(i));
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

int SystemMenuOnExitGame(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // Unlike the two switches, exit neither resets the event state nor clears the active window.
  return RunLeaveChoice(box, {false, "> Menu - Exit game. ", TYPE_ERROR_MESSAGE, false, 0});
}

int SystemMenuOnSwitchServer(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return RunLeaveChoice(box, {true, "> Menu - Join another server. ", TYPE_ERROR_MESSAGE, true, 2});
}

int SystemMenuOnSwitchCharacter(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return RunLeaveChoice(box, {true, "> Menu - Join with another character. ", TYPE_SYSTEM_MESSAGE, true, 1});
}

int SystemMenuOnOptions(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kSystemMenuOptionWindowId);
  CloseSystemMenu(box);
  // The manager goes on to the close just queued, so the menu is gone in
  // the frame the options window first draws: no frame shows both.
  return kMsgBoxGoOn;
}

int SystemMenuOnClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CloseSystemMenu(box);
  return kMsgBoxHandled;
}

bool CreateSystemMenuMsgBox() {
  std::unique_ptr<CSystemMenuMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
