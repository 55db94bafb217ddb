/*
 * Connects the HTML character selection document to the windows that own the real state.
 * CharSelectClickHandler only stores a clicked key; UpdateCharSelectDocument, run once per frame,
 * takes it, calls the matching window or roster operation, and then builds a fresh model from the
 * resulting state and pushes it. The selection and creation views share one document, and the
 * creation window has precedence when both are shown. What must last from frame to frame, such as
 * the pending key, the last click and the texts already logged, lives in g_charPanel.
 */
#include "scenes/character/CharSelectPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "app/ClientClock.h"
#include "html/RmlPanelCalls.h"
#include "html/RmlUtf8.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogWrite.h"
#include "scenes/CharacterScene.h"
#include "scenes/PanelDocuments.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharCreationViewData.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectLayout.h"
#include "scenes/character/CharacterClassNames.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/GlobalText.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {

namespace {

constexpr int kRosterKeyUp = 38;
constexpr int kRosterKeyDown = 40;
constexpr uint8_t kLogOutToServerList = 2;
// The caret is on for 530 ms and off for the next 530: tick 1000 falls in period 1, so off, and
// tick 1100 in period 2, so on.
constexpr uint32_t kCreationCaretMs = 530;

CharSelectPanelState g_charPanel;

bool CharFlowWindowShown(LoginFlowWindow which) {
  // A window that does not exist counts as hidden, so callers need no null test of their own.
  CWin* window = GetLoginFlowWindows().Window(which);
  return window != nullptr && window->IsShown();
}

// The sign test runs first, so a selection of -1 is never passed on as a slot number.
bool SelectedSlotOccupied() { return SelectedCharacterSlot >= 0 && IsRosterSlotOccupied(SelectedCharacterSlot); }

std::string TextUtf8(const std::string& narrow) { return qxrml::EnsureUtf8(narrow.c_str()); }

// The slot must be occupied, because the record is dereferenced directly; the caller tests
// IsRosterSlotOccupied first. The name is passed on as the roster gives it, while the class and
// guild texts are converted to UTF-8 here.
CharSelectRosterEntry RosterEntryOf(int slot) {
  const world::CHARACTER& c = *GetRosterCharacter(slot);
  const RosterExtras& extras = GetRosterExtras(slot);
  CharSelectRosterEntry entry;
  entry.slot = slot;
  entry.name = RosterCharacterName(slot);
  entry.classCode = c.Class;
  entry.className = TextUtf8(ClassNameOf(c.Class));
  entry.guildStatus = c.GuildStatus;
  entry.guildText = TextUtf8(text::GetGlobalText(GuildStatusTextNumber(c.GuildStatus)));
  entry.level = extras.level;
  entry.resets = extras.resetCount;
  entry.blocked = (extras.controlByte & kControlBlocked) != 0;
  return entry;
}

void OpenSystemMenuFromPanel() {
  CUIMng& manager = CUIMng::GetInstance();
  manager.ShowWin(GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu));
  manager.SetEscapeParity(true);
}

void HandleCreationKey(const std::string& key, CCharMakeWin& make) {
  // The search starts and ends at position 0, which makes it a prefix test. The rest is the button
  // number: "cc:3" selects button 3.
  if (key.rfind("cc:", 0) == 0) {
    make.SelectClassButton(std::atoi(key.c_str() + 3));
  } else if (key == "cc-ok") {
    make.SubmitCreate();
  } else if (key == "cc-cancel") {
    make.CancelCreate();
  } else if (key == "cc-name") {
    make.FocusNameInput();
  } else if (key == "menu") {
    OpenSystemMenuFromPanel();
  }
}

void RosterClick(const std::string& key) {
  const int slot = std::atoi(key.c_str());
  const uint32_t now = client::GetClientTickCount();
  // Must be worked out before the two fields below are overwritten. The unsigned difference stays
  // right when the tick counter wraps: from 4294967200 to 100 is 196 ms. Comparing keys keeps
  // quick clicks on two different rows from counting as a double click.
  const bool doubleClick = key == g_charPanel.lastClickKey && now - g_charPanel.lastClickTick < kRosterDoubleClickMs;
  g_charPanel.lastClickKey = key;
  g_charPanel.lastClickTick = now;
  const int before = SelectedCharacterSlot;
  SelectRosterSlot(slot);
  if (SelectedCharacterSlot != before) ::ClientLogWrite("> Character slot %d chosen.\r\n", SelectedCharacterSlot + 1);
  // SelectRosterSlot may leave the selection elsewhere, so the game is entered only if the clicked
  // slot really became the selected one.
  if (doubleClick && SelectedCharacterSlot == slot) EnterSelectedCharacter();
}

void HandleSelectionKey(const std::string& key, int firstFree) {
  // A key that begins with a digit is a roster slot. The cast matters because isdigit is undefined
  // for negative char values, which bytes above 127 can be.
  if (!key.empty() && std::isdigit(static_cast<unsigned char>(key[0]))) {
    RosterClick(key);
  } else if (key == "enter") {
    if (SelectedSlotOccupied()) EnterSelectedCharacter();
  } else if (key == "create") {
    // firstFree is -1 when every shown slot is taken, and the create key then does nothing. The
    // class list is refreshed before the creation window opens, so the window starts from current
    // classes.
    if (firstFree >= 0) {
      if (auto* make = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake)))
        make->RefreshClasses();
      OpenCharacterCreation();
    }
  } else if (key == "delete") {
    auto* selection = dynamic_cast<CCharSelMainWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharSelMain));
    if (SelectedSlotOccupied() && selection != nullptr) selection->RequestDeleteSelected();
  } else if (key == "server") {
    network::SendRequestLogOut(kLogOutToServerList);
    CUIMng::GetInstance().HideWin(GetLoginFlowWindows().Window(LoginFlowWindow::kCharSelMain));
  } else if (key == "menu") {
    OpenSystemMenuFromPanel();
  }
}

// Steps through occupied slots only and wraps at both ends. With slots 0, 2 and 4 filled, Down
// from 4 goes to 0 and Up from 0 goes to 4. Down wins if both keys are pressed, and a selection
// that is not in the list counts as the first position.
void HandleRosterArrows(const std::vector<int>& roster) {
  if (roster.empty()) return;
  const bool down = IsKeyPressNoTextEntry(kRosterKeyDown);
  if (!down && !IsKeyPressNoTextEntry(kRosterKeyUp)) return;
  const int size = static_cast<int>(roster.size());
  const auto it = std::find(roster.begin(), roster.end(), SelectedCharacterSlot);
  const int i = it == roster.end() ? 0 : static_cast<int>(it - roster.begin());
  SelectRosterSlot(roster[static_cast<size_t>(down ? (i + 1) % size : (i + size - 1) % size)]);
}

CreationViewInputs CreationInputs(bool open, int language) {
  CreationViewInputs in;
  in.open = open;
  in.language = language;
  in.caretOn = (client::GetClientTickCount() / kCreationCaretMs) % 2 == 0;
  auto* make = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake));
  // Without a creation window the view still gets its open flag, language and caret; the class
  // list and name keep their defaults.
  if (make == nullptr) return in;
  in.chosenClass = make->ChosenClass();
  in.classList = make->ClassList();
  // enabled runs parallel to classList, one flag per button index, so both must be filled
  // together.
  for (size_t i = 0; i < in.classList.size(); ++i) in.enabled.push_back(make->IsClassButtonEnabled(static_cast<int>(i)));
  in.name = make->GetNameInputText();
  in.nameFocused = make->IsNameInputFocused();
  return in;
}

// The card of the selected character as the document shows it (its name,
// then its level, resets and guild, then its class's role, origin title and
// description) and where its delete line stands, once each time it changes.
void LogShownCard() {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  const std::string name = calls.GetShownText(kCharSelectDocument, "#card .name");
  const std::string stats = calls.GetShownText(kCharSelectDocument, "#card .stats");
  const std::string role = calls.GetShownText(kCharSelectDocument, "#card .role");
  const std::string origin = calls.GetShownText(kCharSelectDocument, "#card .origin");
  const std::string description = calls.GetShownText(kCharSelectDocument, "#card .desc");
  const std::string card = name.empty() ? std::string()
                                        : name + ": " + stats + "; role " + role + "; origin " + origin +
                                              "; description " + description;
  if (card == g_charPanel.loggedCard) return;
  // Stored before the empty test, so a card that vanishes is forgotten and the same card is logged
  // again when it returns.
  g_charPanel.loggedCard = card;
  if (card.empty()) return;
  ::ClientLogWrite("> Character card shows %s.\r\n", card.c_str());
  float x = 0, y = 0;
  if (calls.GetElementPosition(kCharSelectDocument, "delete", x, y))
    ::ClientLogWrite("> Character card's delete line at %d,%d.\r\n", static_cast<int>(x), static_cast<int>(y));
}

// The roster as the document shows it (its count, then its rows), once each
// time it changes.
void LogShownRoster() {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  const std::string count = calls.GetShownText(kCharSelectDocument, "#rosterhead .eyebrow");
  // Unlike the card, an empty count leaves the remembered roster alone, so a moment without text
  // does not cause the same roster to be logged twice.
  if (count.empty()) return;
  const std::string roster = "\"" + count + "\": " + calls.GetShownText(kCharSelectDocument, "#roster");
  if (roster == g_charPanel.loggedRoster) return;
  g_charPanel.loggedRoster = roster;
  ::ClientLogWrite("> Character roster shows %s.\r\n", roster.c_str());
}

void HideCharSelectDocument() {
  // Runs in every frame without a shown window; the flag limits the hide call to the first of
  // them. Clearing the logged texts lets the next showing be logged anew.
  if (!g_charPanel.documentBound) return;
  qxrml::PanelCalls().ShowDocument(kCharSelectDocument, false);
  g_charPanel.documentBound = false;
  g_charPanel.loggedCard.clear();
  g_charPanel.loggedRoster.clear();
}

}  // namespace

CharSelectPanelState& GetCharSelectPanelState() { return g_charPanel; }

// Resets only the remembered state; it does not itself hide the document.
void ResetCharSelectPanel() { g_charPanel = CharSelectPanelState(); }

void CharSelectClickHandler(const std::string&, const std::string& value, int button) {
  // There is room for one key, so a second click before the next update replaces the first.
  if (button == 0 && !value.empty()) g_charPanel.pendingKey = value;
}

void UpdateCharSelectDocument(bool active) {
  if (!IsCharSelectHtmlEnabled()) return;
  // The card and the roster are logged as the last frame drew them: a model
  // pushed in a frame reaches the document only at the context's update
  // before that frame's draw, and a document shown again still holds the
  // model of its last showing until then.
  if (g_charPanel.documentBound && qxrml::PanelCalls().IsDocumentVisible(kCharSelectDocument)) {
    LogShownCard();
    LogShownRoster();
  }
  const bool selWin = CharFlowWindowShown(LoginFlowWindow::kCharSelMain);
  const bool makeWin = CharFlowWindowShown(LoginFlowWindow::kCharMake);
  // Leaving the scene and having both windows hidden are treated alike: the document goes away and
  // no key is handled.
  if (!active || (!selWin && !makeWin)) {
    HideCharSelectDocument();
    return;
  }
  const bool blocked = CUIMng::GetInstance().IsVeilShown();
  const int language = GetCharSelectLanguageIndex();
  HighlightedCharacterSlot = SelectedCharacterSlot;

  std::vector<int> roster;
  // With slots 0, 1 and 3 filled, the list is {0, 1, 3} and firstFree is 2.
  int firstFree = -1;
  for (int n = 0; n < kShownRosterSlots; ++n) {
    if (IsRosterSlotOccupied(n)) roster.push_back(n);
    else if (firstFree < 0) firstFree = n;
  }
  // Repairs a selection that points at no character, for example after a delete, by taking the
  // first occupied slot. It runs before the keys so that enter and delete act on a real character;
  // an empty roster leaves the selection as it is.
  if (!SelectedSlotOccupied() && !roster.empty()) {
    SelectedCharacterSlot = roster.front();
    PlaceRosterCharacters(SelectedCharacterSlot);
    GetLoginFlowWindows().RefreshSelectionButtons();
  }

  std::string key;
  // The swap empties the pending key even while the veil is up, so a click made under it is
  // dropped and does not take effect once the veil goes.
  key.swap(g_charPanel.pendingKey);
  if (!blocked) {
    // Roster keys and arrows are left out while the creation window is shown, so typing a name
    // there cannot move the selection behind it.
    if (makeWin) {
      auto* make = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake));
      if (make != nullptr) HandleCreationKey(key, *make);
    } else {
      HandleSelectionKey(key, firstFree);
      HandleRosterArrows(roster);
    }
  }
  // Entering the game released the roster with the scene: a model built now
  // would draw an empty roster and a count of 0 that the server never sent
  // in the frame that leaves. The document keeps the roster it shows until
  // the next frame hides it.
  if (CurrentSceneId != kSceneCharacterSelect) return;

  // The state after the keys: a create, a delete or a selection may have changed it.
  CharSelectInputs in;
  in.language = language;
  in.locked = blocked;
  in.selectedSlot = SelectedCharacterSlot;
  // The slots are read again because the keys above may have changed them; the earlier list and
  // firstFree served only the key handling.
  for (int n = 0; n < kShownRosterSlots; ++n) {
    if (IsRosterSlotOccupied(n)) in.roster.push_back(RosterEntryOf(n));
    else in.freeSlot = true;
  }
  in.serverName = CServerListManager::GetInstance().GetSelectServerName();
  CharSelectModel model = BuildCharSelectData(in);
  // Asks again whether the creation window is shown instead of reusing makeWin, since a key
  // handled in this frame may have opened or closed it.
  BuildCreationViewData(CreationInputs(CharFlowWindowShown(LoginFlowWindow::kCharMake), language), model.data,
                        model.signature);
  model.signature += CharSelectSignatureTail(in);

  const bool opened = PushPanelModel(kCharSelectDocument, kCharSelectModel, model.data, model.signature,
                                     CharSelectClickHandler, g_charPanel.documentBound, g_charPanel.lastSignature);
  // The static flag makes this a single line per run of the program. It is set only with a filled
  // roster, so an opening with no characters leaves the message for a later one.
  if (static bool logged = false; opened && !logged && !in.roster.empty())
    logged = (::ClientLogWrite("> Character roster shown.\r\n"), true);
}

}  // namespace qx::scenes
