/*
 * Runs the friends window, a document with tabs for friends, letters and blocked names. The click
 * handler only stores a click; the next update takes it, changes the panel state or calls a
 * service, then builds the whole model together with a text key and pushes the model only when the
 * key has changed. Friends and letters are read from the social stores on each build, while the
 * selection, the menu, the status line and the pending deletions live in state_. An update that
 * reaches its end records the UI reload count, and CloseIfStale hides the document once that count
 * has moved on without another update.
 */
#include "html/CommunityDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "app/Preferences.h"
#include "html/RmlUtf8.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterStore.h"

namespace qxrml {

namespace {

constexpr int kClickSound = 25;
constexpr int kLetterTextOffset = 62;
// These element ids also arrive as click actions, and HandleAction compares against them to ignore
// clicks on the window itself and on the input fields.
constexpr char kWindowId[] = "community_window";
constexpr char kMenuId[] = "friend_name_menu";
constexpr char kBlockInput[] = "block_input";
constexpr char kAddInput[] = "add_input";
// The room PlaceMenu keeps between the menu's top and the window's bottom edge.
constexpr float kMenuHeight = 140.0f;

// The text of the player's language.
const char* InLanguage(const char* portuguese, const char* english, const char* spanish) {
  return qx::client::SelectLanguageText(portuguese, english, spanish);
}

// The first "%d" or "%s" of a text replaced by the value; the value itself
// is never read as a format.
std::string Fill(const std::string& format, const std::string& value) {
  // The search stops before a '%' that ends the text, so format[at + 1] stays in range. "Letters
  // (%d new)" with 3 gives "Letters (3 new)"; a text without a placeholder comes back unchanged.
  for (size_t at = format.find('%'); at != std::string::npos && at + 1 < format.size(); at = format.find('%', at + 1))
    if (format[at + 1] == 'd' || format[at + 1] == 's') return format.substr(0, at) + value + format.substr(at + 2);
  return format;
}
std::string Fill(const std::string& format, int value) { return Fill(format, std::to_string(value)); }

// Only spaces and tabs count as blank; line breaks are kept by both trim functions.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimTrailing(std::string text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  return text;
}

std::string TrimBoth(std::string text) {
  // The end is trimmed first, so a text of blanks only is already empty here and the substr below
  // starts at 0. "  Bob " becomes "Bob".
  text = TrimTrailing(std::move(text));
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  return text.substr(first);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The name in a zeroed 11-byte buffer, cut at 10 bytes.
struct NameBuffer {
  // At most kCommunityNameBytes are copied, so the last byte stays zero and ends the string. The
  // buffer lives only as long as this object, which must outlast the send call that gets its
  // pointer.
  explicit NameBuffer(const std::string& name) {
    std::memcpy(bytes, name.data(), std::min<size_t>(name.size(), kCommunityNameBytes));
  }
  char bytes[kCommunityNameBytes + 1] = {};
};

qx::ui::social::LetterStore& Letters() { return qx::ui::social::GetLetterList(); }
qx::ui::social::FriendList& Friends() { return qx::ui::social::GetFriendList(); }

// The body of a kept letter-text frame: its length at offset 6, its text from 62.
bool KeptLetterText(uint32_t id, std::string& text) {
  const std::vector<uint8_t>* packet = Letters().FindLetterText(static_cast<uint16_t>(id));
  // False means that no frame is kept for this letter, and text is left untouched. A kept frame
  // without any text still returns true, so the reading pane shows an empty letter and not the
  // loading text.
  if (packet == nullptr) return false;
  text.clear();
  if (packet->size() <= static_cast<size_t>(kLetterTextOffset)) return true;
  const size_t declared = static_cast<size_t>((*packet)[6] | (*packet)[7] << 8);
  // The declared length is low byte first: bytes 0x2C and 0x01 give 300. It is cut to what the
  // frame really holds, so a 100-byte frame yields at most 38 bytes of text.
  const size_t length = std::min(declared, packet->size() - kLetterTextOffset);
  text.assign(reinterpret_cast<const char*>(packet->data()) + kLetterTextOffset, length);
  // The text ends at its first zero byte; with none, find returns npos and substr keeps
  // everything.
  text = text.substr(0, text.find('\0'));
  return true;
}

}  // namespace

// States 252, 254 and 255 are offline; 253 is online, but has its own location text.
bool IsFriendOnline(uint8_t state) { return state < 252 || state == 253; }

// Meant for online states only. State 253 has a fixed text, and the others show their number
// counted from one, so state 0 reads as 1.
std::string FormatFriendLocation(uint8_t state) {
  if (state == 253) return EnsureUtf8(qx::text::GetGlobalText(1041).c_str());
  return EnsureUtf8(qx::text::FormatTextArgs(qx::text::GetGlobalText(1042), {static_cast<int>(state) + 1}).c_str());
}

std::string StripCarriageReturns(const std::string& text) {
  // Converted first and stripped afterwards, so "a\r\nb" becomes "a\nb" and the line breaks
  // survive.
  std::string out = EnsureUtf8(text.c_str());
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  return out;
}

bool CommunityDocument::PanelOn() { return calls_.IsPanelEnabled(kCommunityDocument); }

void CommunityDocument::OnCommunityClick(const std::string& action, const std::string& value, int button) {
  // Button 0 works everywhere. Button 1 counts only on a named row of the blocked tab, where it
  // opens the name menu.
  if (button != 0 && !(button == 1 && state_.tab == 2 && !value.empty())) return;
  // A click that carries a name is always a "row", whatever element id came with it. Only one
  // click is kept, so a second one before the next update replaces the first.
  state_.pendingAction = action.empty() || !value.empty() ? "row" : action;
  state_.pendingValue = value;
  state_.pendingButton = button;
}

bool CommunityDocument::UpdateCommunityDocument() {
  if (!PanelOn()) return false;
  if (!state_.pendingAction.empty()) {
    // Copied and cleared before handling, so that a click acts only once even when the update
    // returns early.
    const std::string action = state_.pendingAction;
    const std::string value = state_.pendingValue;
    state_.pendingAction.clear();
    state_.pendingValue.clear();
    ClientLogWrite("[FRIEND] community action %s\r\n", action.c_str());
    // After a close the model is not built, as the code below would show the document again. The
    // result is still true because the panel did handle this update.
    if (!HandleAction(action, value)) return true;
  }
  std::string key;
  const Data model = BuildModel(key);
  // Both are needed: after CloseIfStale has cleared open, the document goes through the full
  // opening again, even if the host still reports it visible.
  if (calls_.IsDocumentVisible(kCommunityDocument) && state_.open) {
    // A change that leaves the key the same is not pushed, so whatever can change while the window
    // is open must also be added to the key in BuildModel.
    if (key != state_.changeKey) {
      calls_.UpdateModel(kCommunityModel, model);
      state_.changeKey = key;
    }
  } else {
    if (!calls_.OpenDocumentWithModel(kCommunityDocument, kCommunityModel, model)) return false;
    ClientLogWrite("[FRIEND] community document opened\r\n");
    calls_.ShowDocument(kCommunityDocument, true);
    // The handler captures this, so the object must live as long as the document can send clicks.
    // It only queues; the work is done in the next update.
    calls_.SetClickHandler(
        kCommunityDocument, "data-name",
        [this](const std::string& id, const std::string& v, int button) { OnCommunityClick(id, v, button); });
    state_.changeKey = key;
  }
  const int friends = static_cast<int>(Friends().Entries().size());
  if (friends != state_.shownFriends) {
    state_.shownFriends = friends;
    ClientLogWrite("[FRIEND] community document lists friends: %d\r\n", friends);
  }
  calls_.SetElementClass(kCommunityDocument, kWindowId, "open", true);
  state_.open = true;
  // Renewed on each full update, which keeps CloseIfStale from closing a window that is still
  // being updated.
  state_.buildPass = calls_.GetUiReloadCount();
  return true;
}

// Returns false only for the close button. The order of the branches matters: named actions come
// first, then any other click with a value selects a row. An action whose condition fails, such as
// "menu_whisper" without a menu, falls through to the end and makes no sound.
bool CommunityDocument::HandleAction(const std::string& action, const std::string& value) {
  CommunityPanelState& s = state_;
  if (action == "community_window" || action == "community_root" || action == kAddInput || action == kBlockInput)
    return true;
  if (action == "close_button") {
    services_.hideWindow();
    services_.playSound(kClickSound);
    return false;
  }
  bool matched = true;
  if (action == "tab_friendly") {
    s.tab = 0;
    s.selectedLetter = 0;
    s.menuTarget.clear();
  } else if (action == "tab_letters") {
    s.tab = 1;
    s.menuTarget.clear();
    // Opening the letters tab also clears the new-letter notice.
    services_.clearNewLetter();
  } else if (action == "tab_blocked") {
    s.tab = 2;
    s.selectedLetter = 0;
    s.menuTarget.clear();
    s.statusText.clear();
  } else if (action == "group_blocked") {
    s.blockedCollapsed = !s.blockedCollapsed;
  } else if (action == "menu_unblock" && !s.menuTarget.empty()) {
    Unblock();
  } else if (action == "btn_block") {
    Block();
  } else if (action == "letter_close") {
    s.selectedLetter = 0;
  } else if (action == "letter_whisper" && s.selectedLetter != 0) {
    if (const auto* header = Letters().FindLetter(static_cast<uint16_t>(s.selectedLetter)))
      services_.setWhisperName(header->sender);
  } else if (action == "letter_delete" && s.selectedLetter != 0) {
    // Nothing is sent yet; this brings up the confirmation, and "delete_ok" sends the request.
    s.letterPendingDeletion = s.selectedLetter;
  } else if (action == "row" && value.size() > 2 && value.rfind("#L", 0) == 0) {
    // Letter rows carry "#L" and the id as their value, for example "#L15", as set in BuildModel.
    // The size check rules out a bare "#L".
    SelectLetter(value);
  } else if (action == "group_online") {
    s.onlineCollapsed = !s.onlineCollapsed;
  } else if (action == "group_offline") {
    s.offlineCollapsed = !s.offlineCollapsed;
  } else if (action == "menu_close") {
    s.menuTarget.clear();
  } else if (action == "menu_whisper" && !s.menuTarget.empty()) {
    services_.setWhisperName(s.menuTarget);
    s.menuTarget.clear();
  } else if (action == "menu_delete" && !s.menuTarget.empty()) {
    // The name moves from the menu to the confirmation, so the menu closes as the question
    // appears.
    s.friendPendingDeletion = s.menuTarget;
    s.menuTarget.clear();
  } else if (action == "delete_ok" && s.letterPendingDeletion != 0) {
    // When a letter and a friend both wait for confirmation, the letter is answered first, which
    // matches the question shown by DeleteText. The friend's question then follows.
    services_.sendLetterDelete(static_cast<uint16_t>(s.letterPendingDeletion));
    // The reading pane closes at once, without waiting for the letter to leave the store.
    if (s.selectedLetter == s.letterPendingDeletion) s.selectedLetter = 0;
    s.letterPendingDeletion = 0;
  } else if (action == "delete_cancel" && s.letterPendingDeletion != 0) {
    s.letterPendingDeletion = 0;
  } else if (action == "delete_ok" && !s.friendPendingDeletion.empty()) {
    const NameBuffer name(s.friendPendingDeletion);
    services_.sendDeleteFriend(name.bytes);
    s.friendPendingDeletion.clear();
  } else if (action == "delete_cancel") {
    s.friendPendingDeletion.clear();
  } else if (action == "btn_add") {
    AddFriend();
  } else if (!value.empty()) {
    // Reached by friend and blocked rows, since letter rows were taken above.
    SelectRow(value);
  } else {
    matched = false;
  }
  if (matched) {
    // SelectRow reads pendingButton, so it is reset only after the action has run.
    s.pendingButton = 0;
    services_.playSound(kClickSound);
  }
  return true;
}

void CommunityDocument::SelectLetter(const std::string& value) {
  // Skips "#L" and reads the decimal id: "#L15" gives 15.
  const uint32_t id = static_cast<uint32_t>(std::strtoul(value.c_str() + 2, nullptr, 10));
  state_.selectedLetter = id;
  std::string text;
  // A letter whose text is not kept is asked for, but repeated clicks on the one asked for last
  // send nothing more. Only one id is remembered, so clicking another letter in between allows a
  // new request.
  if (!KeptLetterText(id, text) && id != state_.lastRequestedLetter) {
    services_.sendLetterRead(static_cast<uint16_t>(id));
    state_.lastRequestedLetter = id;
  }
}

void CommunityDocument::SelectRow(const std::string& value) {
  state_.selectedName = value;
  // On the blocked tab a left click only selects; the right button goes on to open the menu. On
  // the friends tab a left click does both.
  if (state_.tab == 2 && state_.pendingButton == 0) {
    state_.menuTarget.clear();
    return;
  }
  state_.menuTarget = value;
  state_.menuTargetOnline = false;
  for (const auto& row : Friends().Entries())
    if (EnsureUtf8(row.name.c_str()) == value) state_.menuTargetOnline = IsFriendOnline(row.state);
  PlaceMenu();
}

void CommunityDocument::PlaceMenu() {
  float mx = 0, my = 0, wx = 0, wy = 0, ww = 0, wh = 0, mw = 0, mh = 0;
  services_.clickPosition(mx, my);
  // Without the window's position and size the menu keeps the place it had.
  if (!calls_.GetElementPosition(kCommunityDocument, kWindowId, wx, wy) ||
      !calls_.GetElementSize(kCommunityDocument, kWindowId, ww, wh))
    return;
  // A menu without a measured size counts as zero wide, which skips the right edge check below.
  if (!calls_.GetElementSize(kCommunityDocument, kMenuId, mw, mh)) mw = mh = 0;
  // Screen position becomes a position inside the window, 4 pixels right of the click. With the
  // window at 100, 300 wide, a click at 380 and a menu 120 wide, left is 284; as 284 + 120 passes
  // 300, it moves back to 180.
  float left = mx - wx + 4;
  if (mw > 0 && left + mw > ww) left = ww - mw;
  float top = my - wy + 2;
  if (top + kMenuHeight > wh) top = wh - kMenuHeight;
  // Comes after the edge checks, so a menu larger than the window starts at its top left corner
  // instead of outside it.
  left = std::max(left, 0.0f);
  top = std::max(top, 0.0f);
  calls_.SetElementProperty(kCommunityDocument, kMenuId, "left", std::to_string(static_cast<int>(left)) + "px");
  calls_.SetElementProperty(kCommunityDocument, kMenuId, "top", std::to_string(static_cast<int>(top)) + "px");
}

void CommunityDocument::SetStatus(const std::string& text, bool error) {
  state_.statusText = text;
  state_.statusError = error;
  // The start of the display time; BuildModel drops the text once kCommunityStatusMs have passed.
  state_.statusTime = services_.now();
}

void CommunityDocument::Block() {
  // The checks run from cheap to final, and the first that fails sets the message. The size is
  // counted in bytes, so accented letters may use more than one. A name that is too long gets the
  // same message as an empty one.
  const std::string name = TrimBoth(calls_.GetFormValue(kCommunityDocument, kBlockInput));
  const std::string hero = services_.heroName();
  if (name.empty() || name.size() > static_cast<size_t>(kCommunityNameBytes)) {
    SetStatus(InLanguage("Digite o nome do personagem", "Type the character name", "Escribe el nombre del personaje"), true);
  } else if (!hero.empty() && SameIgnoringCase(name, hero)) {
    SetStatus(InLanguage("Você não pode bloquear a si mesmo", "You cannot block yourself", "No puedes bloquearte a ti mismo"),
              true);
  } else if (services_.isBlocked(name)) {
    SetStatus(InLanguage("Esse nome já está bloqueado", "This name is already blocked", "Ese nombre ya está bloqueado"), true);
  } else if (services_.blockedNames().size() >= kCommunityBlockCapacity) {
    // The 50 is written into the texts and does not follow kCommunityBlockCapacity.
    SetStatus(InLanguage("Lista cheia (50 nomes)", "List is full (50 names)", "Lista llena (50 nombres)"), true);
  } else if (services_.block(name)) {
    SetStatus(Fill(InLanguage("%s bloqueado", "%s blocked", "%s bloqueado"), name), false);
    // The field is emptied only on success, so a refused name stays there to be corrected.
    calls_.SetFormValue(kCommunityDocument, kBlockInput, "");
  } else {
    SetStatus("", true);
  }
}

void CommunityDocument::Unblock() {
  for (const std::string& entry : services_.blockedNames()) {
    // menuTarget is the converted name from the model, while unblock must get the entry as it is
    // stored.
    if (EnsureUtf8(entry.c_str()) != state_.menuTarget) continue;
    if (services_.unblock(entry))
      SetStatus(Fill(InLanguage("%s desbloqueado", "%s unblocked", "%s desbloqueado"), state_.menuTarget), false);
    // Leaves the loop right after the match, so the list is not walked any further once unblock
    // may have changed it.
    break;
  }
  // The menu closes and the selection goes even when no entry matched or unblock refused.
  if (state_.selectedName == state_.menuTarget) state_.selectedName.clear();
  state_.menuTarget.clear();
}

void CommunityDocument::AddFriend() {
  // Only trailing blanks are cut here, unlike in Block. An empty or too long name returns without
  // a message and leaves the field as typed.
  const std::string name = TrimTrailing(calls_.GetFormValue(kCommunityDocument, kAddInput));
  if (name.empty() || name.size() > static_cast<size_t>(kCommunityNameBytes)) return;
  const NameBuffer buffer(name);
  services_.sendAddFriend(buffer.bytes);
  calls_.SetFormValue(kCommunityDocument, kAddInput, "");
}

Data CommunityDocument::BuildModel(std::string& key) {
  CommunityPanelState& s = state_;
  qx::ui::social::LetterStore& letters = Letters();
  // Letters can leave the store at any time. Ids that no longer exist are dropped before anything
  // is built, so the model and the key agree and no confirmation stays up for a missing letter.
  if (s.selectedLetter != 0 && letters.FindLetter(static_cast<uint16_t>(s.selectedLetter)) == nullptr)
    s.selectedLetter = 0;
  if (s.letterPendingDeletion != 0 && letters.FindLetter(static_cast<uint16_t>(s.letterPendingDeletion)) == nullptr)
    s.letterPendingDeletion = 0;
  // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
  if (!s.statusText.empty() && static_cast<uint32_t>(services_.now() - s.statusTime) > kCommunityStatusMs)
    s.statusText.clear();

  Data data;
  data.MakeObject();
  key.clear();

  // Friends, online and offline, in the list's order.
  Data& online = data["OnlineFriends"].MakeArray();
  Data& offline = data["OfflineFriends"].MakeArray();
  for (const auto& row : Friends().Entries()) {
    const std::string name = EnsureUtf8(row.name.c_str());
    const bool isOnline = IsFriendOnline(row.state);
    Data& friendRow = (isOnline ? online : offline).Append();
    friendRow["Name"] = name;
    friendRow["Selected"] = name == s.selectedName;
    friendRow["ShowLevel"] = false;
    friendRow["LevelNum"] = "";
    friendRow["MasterNum"] = "";
    friendRow["ResetNum"] = "";
    friendRow["LocationText"] = isOnline ? FormatFriendLocation(row.state) : std::string();
    // One piece of the key per friend, for example "Ann:3*," for a selected friend in state 3. A
    // change of state, order or selection therefore pushes the model.
    key += row.name + ":" + std::to_string(row.state) + (name == s.selectedName ? "*" : "") + ",";
  }
  const int onlineCount = static_cast<int>(online.array.size());
  const int offlineCount = static_cast<int>(offline.array.size());

  // Letters and the reading pane.
  Data& letterRows = data["Letters"].MakeArray();
  int unread = 0;
  for (const auto& header : letters.Letters()) {
    Data& row = letterRows.Append();
    row["Key"] = "#L" + std::to_string(header.id);
    row["From"] = EnsureUtf8(header.sender.c_str());
    row["Subject"] = EnsureUtf8(header.subject.c_str());
    row["Date"] = EnsureUtf8(header.date.c_str());
    row["Unread"] = header.read == 0;
    row["Selected"] = header.id == s.selectedLetter;
    unread += header.read == 0 ? 1 : 0;
    // A letter adds "#L7u," while unread and "#L7r," once read, so a read mark updates the list.
    key += "#L" + std::to_string(header.id) + (header.read != 0 ? "r" : "u") + ",";
  }
  const int letterCount = static_cast<int>(letterRows.array.size());
  const qx::ui::social::LetterStoreHeader* selected =
      s.selectedLetter != 0 ? letters.FindLetter(static_cast<uint16_t>(s.selectedLetter)) : nullptr;
  std::string body;
  // False while the text has been asked for but has not arrived; ReadText then shows the loading
  // text.
  const bool bodyKept = selected != nullptr && KeptLetterText(s.selectedLetter, body);
  data["LettersTab"] = s.tab == 1;
  data["LettersEmpty"] = letterCount == 0;
  data["LettersEmptyText"] = InLanguage("Nenhuma carta", "No letters", "Sin cartas");
  data["LetterTabText"] = unread == 0 ? InLanguage("Cartas", "Letters", "Cartas")
                                      : Fill(InLanguage("Cartas (%d novas)", "Letters (%d new)", "Cartas (%d nuevas)"), unread);
  data["LetterCountText"] = Fill(InLanguage("%d cartas", "%d letters", "%d cartas"), letterCount);
  // The reading pane hides while a letter deletion waits for its answer and returns on cancel.
  data["ReadVisible"] = selected != nullptr && s.letterPendingDeletion == 0;
  data["ReadSubject"] = selected != nullptr ? EnsureUtf8(selected->subject.c_str()) : std::string();
  // The bytes C2 B7 are the UTF-8 middle dot between the sender and the date.
  data["ReadMeta"] = selected != nullptr ? InLanguage("De: ", "From: ", "De: ") + EnsureUtf8(selected->sender.c_str()) +
                                               "  \xC2\xB7  " + EnsureUtf8(selected->date.c_str()) + " " +
                                               EnsureUtf8(selected->time.c_str())
                                         : std::string();
  data["ReadText"] = bodyKept ? StripCarriageReturns(body) : InLanguage("Carregando...", "Loading...", "Cargando...");
  data["LetterWhisperText"] = InLanguage("Sussurrar", "Whisper", "Susurrar");
  data["WhisperText"] = InLanguage("Sussurrar", "Whisper", "Susurrar");
  data["LetterDeleteText"] = InLanguage("Excluir", "Delete", "Eliminar");
  // For tab 1 with letter 7 open and its text kept, this adds "|T1|R7b|D0". The "b" makes the pane
  // change from the loading text to the letter when the text arrives.
  key += "|T" + std::to_string(s.tab) + "|R" + std::to_string(s.selectedLetter) + (bodyKept ? "b" : "") + "|D" +
         std::to_string(s.letterPendingDeletion);

  // The window and the parts this client leaves empty.
  data["Title"] = InLanguage("Amigos", "Friends", "Amigos");
  data["FriendTabText"] = InLanguage("Lista de amigos", "Friend list", "Lista de amigos");
  data["FriendlyTab"] = s.tab == 0;
  // Fixed values, so they need no part in the key.
  for (const char* name : {"InvitesTab", "ShowInvites", "ShowExtra", "InvitesCollapsed", "RequestInner", "RequestVisible"})
    data[name] = false;
  for (const char* name : {"InviteTabText", "InviteCountText", "InviteHeader", "RequestText"}) data[name] = "";
  data["InvitesEmpty"] = true;
  data["Invites"].MakeArray();

  // The block list.
  Data& blockedRows = data["BlockedPlayers"].MakeArray();
  for (const std::string& stored : services_.blockedNames()) {
    if (stored.empty()) continue;
    const std::string name = EnsureUtf8(stored.c_str());
    Data& row = blockedRows.Append();
    row["Name"] = name;
    // Friends and blocked names share selectedName, so a name in both lists is marked in both.
    row["Selected"] = name == s.selectedName;
    key += "#B" + stored + (name == s.selectedName ? "*" : "") + ",";
  }
  const int blockedCount = static_cast<int>(blockedRows.array.size());
  data["ShowBlocked"] = true;
  data["BlockedTab"] = s.tab == 2;
  data["BlockedTabText"] = InLanguage("Bloqueados", "Blocked", "Bloqueados");
  data["BlockedEmpty"] = blockedCount == 0;
  data["BlockedEmptyText"] = InLanguage("Nenhum jogador bloqueado", "No blocked players", "Ningún jugador bloqueado");
  data["BlockedCollapsed"] = s.blockedCollapsed;
  data["UnblockText"] = InLanguage("Desbloquear", "Unblock", "Desbloquear");
  data["BlockButtonText"] = InLanguage("Bloquear", "Block", "Bloquear");
  // The status text is part of the key, so both its appearance and its expiry reach the document.
  key += std::string("|B") + (s.blockedCollapsed ? "1" : "0") + s.statusText;

  // Counts, group headers, the status line, the menu and the confirmation.
  data["FriendCountText"] = Fill(InLanguage("%d amigos", "%d friends", "%d amigos"), onlineCount + offlineCount);
  data["BlockedCountText"] = Fill(InLanguage("%d bloqueados", "%d blocked", "%d bloqueados"), blockedCount);
  data["OnlineHeader"] = Fill("Online (%d)", onlineCount);
  data["OfflineHeader"] = Fill("Offline (%d)", offlineCount);
  data["OnlineCollapsed"] = s.onlineCollapsed;
  data["OfflineCollapsed"] = s.offlineCollapsed;
  data["BlockedHeader"] = Fill(InLanguage("Bloqueados (%d)", "Blocked (%d)", "Bloqueados (%d)"), blockedCount);
  // A status is shown only on the blocked tab, whose Block and Unblock actions set it.
  data["StatusVisible"] = s.tab == 2 && !s.statusText.empty();
  data["StatusError"] = s.statusError;
  data["StatusText"] = s.statusText;
  data["AddButtonText"] = InLanguage("Adicionar", "Add", "Agregar");
  data["DeleteVisible"] = s.letterPendingDeletion != 0 || !s.friendPendingDeletion.empty();
  // The letter question comes first, in the same order as "delete_ok" in HandleAction. The Spanish
  // literals are split after \xBF because the E that follows is a hex digit and would be read as
  // part of the escape.
  data["DeleteText"] =
      s.letterPendingDeletion != 0
          ? InLanguage("Excluir esta carta?", "Delete this letter?", "\xC2\xBF" "Eliminar esta carta?")
          : Fill(InLanguage("Excluir %s dos amigos?", "Remove %s from friends?", "\xC2\xBF" "Eliminar a %s de amigos?"),
                 s.friendPendingDeletion);
  data["MenuVisible"] = !s.menuTarget.empty();
  data["MenuName"] = s.menuTarget;
  data["MenuOnline"] = s.menuTargetOnline;
  data["ConfirmText"] = InLanguage("Confirmar", "Confirm", "Confirmar");
  data["YesText"] = InLanguage("Sim", "Yes", "S\xC3\xAD");
  data["NoText"] = InLanguage("Não", "No", "No");
  data["DeleteFriendText"] = InLanguage("Excluir amigo", "Delete friend", "Eliminar amigo");
  data["CloseText"] = InLanguage("Fechar", "Close", "Cerrar");
  // The collapse flags, the menu's name and its online mark, and the friend to be deleted complete
  // the key.
  key += std::string("|") + (s.onlineCollapsed ? "1" : "0") + (s.offlineCollapsed ? "1" : "0") + s.menuTarget + "|" +
         s.friendPendingDeletion + (s.menuTargetOnline ? "o" : "");
  return data;
}

// Does nothing while the window is closed or was updated since the last UI reload. Otherwise it
// hides the document and drops the menu, the open letter, the pending deletions and the status;
// the tab, the selected name and the collapsed groups are kept for the next opening.
void CommunityDocument::CloseIfStale() {
  if (!state_.open || state_.buildPass == calls_.GetUiReloadCount()) return;
  calls_.SetElementClass(kCommunityDocument, kWindowId, "open", false);
  calls_.ShowDocument(kCommunityDocument, false);
  ClientLogWrite("[FRIEND] community document closed\r\n");
  state_.menuTarget.clear();
  state_.open = false;
  state_.selectedLetter = 0;
  state_.letterPendingDeletion = 0;
  state_.friendPendingDeletion.clear();
  state_.statusText.clear();
}

}  // namespace qxrml
