/*
 * Shows the main menu as an HTML document and passes the player's choice back through one shared
 * state. UpdateMainMenuDocument opens or refreshes the document while it is hidden,
 * OnMainMenuEvent stores a choice, and TakeMainMenuChoice hands it over once. A choice must be
 * taken before the document is hidden, since hiding drops it.
 */
#include "ui/hud/MainMenuDocument.h"

#include <cstdlib>

#include "app/Preferences.h"
#include "ui/hud/HudDocumentHost.h"

namespace qx::ui::hud {

namespace {

// The same value as kF8 (0x77) in the entry table; the two must change together, or the ranking
// entry shows a raw character as its shortcut.
constexpr int kRankingKey = 119;

}  // namespace

MainMenuDocumentState& GetMainMenuDocumentState() {
  static MainMenuDocumentState state;
  return state;
}

// Clears only this record; a document that is showing stays on screen, and HideMainMenuDocument
// will then no longer hide it.
void ResetMainMenuDocument() { GetMainMenuDocumentState() = MainMenuDocumentState{}; }

std::string MainMenuShortcut(int key) {
  if (key == kRankingKey) return "F8";
  if (key == 0) return "";
  return std::string(1, static_cast<char>(key));
}

Json::Value BuildMainMenuModel(const std::vector<MainMenuEntry>& entries) {
  Json::Value model(Json::objectValue);
  model["Title"] = client::SelectLanguageText("Menu principal", "Main menu", "Menú principal");
  model["Close"] = client::SelectLanguageText("Voltar ao jogo", "Back to game", "Volver al juego");
  Json::Value items(Json::arrayValue);
  for (size_t i = 0; i < entries.size(); ++i) {
    const MainMenuEntry& e = entries[i];
    Json::Value item(Json::objectValue);
    // The position in the list, not the icon number: it is the value a "Select" event is expected
    // to bring back, so the choice must be looked up in the same list.
    item["Index"] = static_cast<int>(i);
    item["Label"] = e.label != nullptr ? e.label : "";
    item["Icon"] = "smn-icon smn-i" + std::to_string(e.icon);
    item["Shortcut"] = MainMenuShortcut(e.key);
    item["Notice"] = HasMenuBadge(e.key, e.action);
    items.append(item);
  }
  model["Items"] = items;
  return model;
}

void OnMainMenuEvent(const std::string& event, const Json::Value& arguments) {
  MainMenuDocumentState& s = GetMainMenuDocumentState();
  if (event == "Dismiss") {
    s.pendingChoice = kMainMenuDismiss;
    return;
  }
  if (event != "Select" || !arguments.isArray() || arguments.empty()) return;
  const Json::Value& first = arguments[0];
  int choice = 0;
  // The argument may arrive as a bool, number or numeric string, so "3" and 3.0 both choose index
  // 3. A newer event replaces a choice not yet taken.
  if (first.isBool())
    choice = first.asBool() ? 1 : 0;
  else if (first.isInt())
    choice = first.asInt();
  else if (first.isDouble())
    choice = static_cast<int>(first.asDouble());
  else if (first.isString())
    choice = std::atoi(first.asCString());
  s.pendingChoice = choice;
}

bool UpdateMainMenuDocument() {
  IHudDocumentHost& host = HudDocumentHost();
  MainMenuDocumentState& s = GetMainMenuDocumentState();
  if (!host.IsPanelEnabled(kMainMenuDocument)) return false;
  // The model is built only on the way from hidden to visible, so badges keep their state while
  // the menu stays open.
  if (!host.IsDocumentVisible(kMainMenuDocument)) {
    const Json::Value model = BuildMainMenuModel(GetMainMenuEntries());
    if (host.IsDocumentOpen(kMainMenuDocument)) {
      host.UpdateModel(kMainMenuModel, model);
    } else if (!host.OpenDocumentWithModel(kMainMenuDocument, kMainMenuModel, model, {"Select", "Dismiss"},
                                           OnMainMenuEvent)) {
      return false;
    }
    host.ShowDocument(kMainMenuDocument, true);
    s.shown = true;
  }
  // Recorded on each handled frame; HideStaleSolsticeMenu compares it with the host's count to
  // tell whether the menu is still being offered.
  s.reloadCount = host.GetUiReloadCount();
  return true;
}

int TakeMainMenuChoice() {
  MainMenuDocumentState& s = GetMainMenuDocumentState();
  const int choice = s.pendingChoice;
  s.pendingChoice = kMainMenuNoChoice;
  return choice;
}

void HideMainMenuDocument() {
  MainMenuDocumentState& s = GetMainMenuDocumentState();
  // A document that this code did not show is left alone, and so is the pending choice.
  if (!s.shown) return;
  HudDocumentHost().ShowDocument(kMainMenuDocument, false);
  s.shown = false;
  s.pendingChoice = kMainMenuNoChoice;
}

void HideStaleSolsticeMenu(bool inMainScene) {
  MainMenuDocumentState& s = GetMainMenuDocumentState();
  IHudDocumentHost& host = HudDocumentHost();
  if (!s.shown || !host.IsDocumentVisible(kMainMenuDocument)) return;
  if (inMainScene && host.GetUiReloadCount() == s.reloadCount) return;
  HideMainMenuDocument();
}

}  // namespace qx::ui::hud
