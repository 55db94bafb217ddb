// The chat log's tabs, its [CHATUI] settings, the tab dialog's actions, the
// styles of chatting.json and the filter words of the chat filter command.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/ClientWindowContext.h"
#include "app/IniFile.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/ServiceShortcuts.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/TextInputBox.h"

namespace qx::ui {

namespace {

// Loads, edits and saves the tabs, the panel settings and the styles of the chat log, and sets the
// words its filter looks for. A tab is a name and a bit mask; selecting one turns the mask into
// the shown-type flags, and PassesTabFilter then tests lines against them. The dialog works on a
// copy of the mask, so a tab changes when ApplyTabDialog runs and not before. Changes to tabs are
// written back whole through SaveChatTabs, while SelectTab alone changes memory and leaves saving
// to its caller.
const std::string kConfigPath = ".\\Data\\Custom\\config.ini";
const std::string kStylesPath = ".\\Data\\Engine\\chatting.json";
constexpr int kFilterSetText = 755, kFilterClearedText = 756;
constexpr size_t kTabNameCharacters = 20;
constexpr size_t kDialogNameCharacters = 31;

// The first count characters of UTF-8 text (a byte that is no sequence
// start never begins a character).
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. "São" with a count of 2
    // therefore gives "Sã", which is three bytes, and no character is cut in half.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == count) return text.substr(0, i);
    ++characters;
  }
  return text;
}

std::string NumberedTabName(int n) {
  char name[32];
  std::snprintf(name, sizeof(name), "Aba %d", n);
  return name;
}

void TabClick() { audio::PlaySoundEffect(kChatClickSound); }

// Bit k of a mask shows message type k: 0x24 has bits 2 and 5, so Party shows whispers and party
// lines. 0x7F6 leaves out bit 3, the system messages. Bit 31 in the last mask is no type but the
// trade restriction.
const std::vector<ChatTab>& DefaultTabs() {
  static const std::vector<ChatTab> tabs = {{"Geral", 0x7F6u},
                                            {"Party", 0x24u},
                                            {"Guild", 0xC4u},
                                            {"Com\xC3\xA9rcio", 0x80000602u}};
  return tabs;
}

}  // namespace

void CNewUIChatLogWindow::LoadChatSettings() {
  // The file holds a percentage, limited to 0..90 so the panel never becomes fully opaque; 45
  // gives an alpha of 0.45.
  const int alpha = std::clamp(clientconfig::ReadIniInt(kConfigPath, "CHATUI", "Alpha", 45), 0, 90);
  panelAlpha_ = static_cast<float>(alpha) / 100.0f;
  int lines = clientconfig::ReadIniInt(kConfigPath, "CHATUI", "Lines", 12);
  // Keeps a hand-edited value within 6..15 lines.
  if (lines <= 5) lines = 6;
  if (lines >= 16) lines = 15;
  SetShownLineCount(lines);
}

void CNewUIChatLogWindow::SaveChatSettings() {
  // Adding 0.5 rounds to the nearest percent, so a product just under 45 is not cut down to 44.
  clientconfig::WriteIniValue(kConfigPath, "CHATUI", "Alpha",
                              std::to_string(static_cast<int>(panelAlpha_ * 100.0f + 0.5f)));
  clientconfig::WriteIniValue(kConfigPath, "CHATUI", "Lines", std::to_string(shownLines_));
}

// Replaces the tabs in memory with those of the file and guarantees at least one tab and a valid
// active index afterwards. It does not apply the active tab; SelectTab has to follow.
void CNewUIChatLogWindow::LoadChatTabs() {
  tabs_.clear();
  const int count = std::clamp(clientconfig::ReadIniInt(kConfigPath, "CHATTABS2", "Count", 0), 0, kChatMaxTabs);
  for (int i = 0; i < count; ++i) {
    const std::string name =
        FirstCharacters(clientconfig::ReadIniText(kConfigPath, "CHATTABS2", "Name" + std::to_string(i), ""),
                        kTabNameCharacters);
    // The mask is stored as a signed number, so one with bit 31 set is negative in the file:
    // 0x80000602 is written as -2147482110. The cast restores the same bits, and bits without a
    // known meaning are dropped.
    const auto mask = static_cast<uint32_t>(clientconfig::ReadIniInt(kConfigPath, "CHATTABS2",
                                                                     "Mask" + std::to_string(i),
                                                                     static_cast<int>(kChatTabAllTypes))) &
                      kChatTabKnownBits;
    // A blank slot is skipped, so the tabs in memory have no gaps.
    if (name.empty()) continue;
    tabs_.push_back({name, mask});
  }
  if (tabs_.empty()) tabs_ = DefaultTabs();
  activeTab_ = clientconfig::ReadIniInt(kConfigPath, "CHATTABS2", "Active", 0);
  if (activeTab_ < 0 || activeTab_ >= static_cast<int>(tabs_.size())) activeTab_ = 0;
}

void CNewUIChatLogWindow::SaveChatTabs() {
  clientconfig::WriteIniValue(kConfigPath, "CHATTABS2", "Count", std::to_string(tabs_.size()));
  clientconfig::WriteIniValue(kConfigPath, "CHATTABS2", "Active", std::to_string(activeTab_));
  // Goes through all slots and blanks the unused ones, so names of removed tabs do not linger in
  // the file.
  for (int i = 0; i < kChatMaxTabs; ++i) {
    const bool used = i < static_cast<int>(tabs_.size());
    const ChatTab empty;
    const ChatTab& tab = used ? tabs_[static_cast<size_t>(i)] : empty;
    clientconfig::WriteIniValue(kConfigPath, "CHATTABS2", "Name" + std::to_string(i), used ? tab.name : "");
    clientconfig::WriteIniValue(kConfigPath, "CHATTABS2", "Mask" + std::to_string(i),
                                used ? std::to_string(static_cast<int32_t>(tab.mask)) : "");
  }
}

// Each tab reads the list of all messages and hides what its mask leaves out, so switching tabs
// moves no records. The view jumps to the newest line; an empty list gives -1.
void CNewUIChatLogWindow::ApplyTabMask(uint32_t mask) {
  for (int k = 1; k < kChatMessageTypeCount; ++k) typeShown_[k] = (mask >> k) & 1u;
  typeShown_[TYPE_ALL_MESSAGE] = 1;
  tradeOnly_ = (mask & kChatTabTradeOnly) != 0;
  shownType_ = TYPE_ALL_MESSAGE;
  scrollIndex_ = GetLineCount(TYPE_ALL_MESSAGE) - 1;
}

void CNewUIChatLogWindow::SelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  activeTab_ = index;
  ApplyTabMask(tabs_[static_cast<size_t>(index)].mask);
}

// An index outside the tabs, such as -1, opens the dialog for a new tab.
void CNewUIChatLogWindow::OpenTabDialog(int index) {
  tabDialogOpen_ = true;
  const bool valid = index >= 0 && index < static_cast<int>(tabs_.size());
  editedTab_ = valid ? index : -1;
  // A new tab starts with 6, which is bits 1 and 2: chat and whisper messages.
  workingMask_ = valid ? tabs_[static_cast<size_t>(index)].mask : 6u;
  if (tabNameBox_) {
    tabNameBox_->SetState(kTextBoxStateNormal);
    // Follows the dialog's left edge plus 24 units, so it must change together with DialogX0. On a
    // 640 wide screen it gives 226.
    const int x0 = static_cast<int>((client::GetScreenWidth() - 640.0f) * 0.5f + 320 - 118 + 20) + 4;
    tabNameBox_->SetPosition(x0, 136);
    const std::string name = valid ? FirstCharacters(tabs_[static_cast<size_t>(index)].name, kDialogNameCharacters)
                                   : NumberedTabName(static_cast<int>(tabs_.size()) + 1);
    tabNameBox_->SetText(name.c_str());
    tabNameBox_->GiveFocus(true);
  }
  TabClick();
}

void CNewUIChatLogWindow::CloseTabDialog() {
  tabDialogOpen_ = false;
  if (tabNameBox_) tabNameBox_->SetState(kTextBoxStateHidden);
  owner_ = nullptr;
  client::platform::FocusMainWindow();
  TabClick();
}

void CNewUIChatLogWindow::ApplyTabDialog() {
  std::string name;
  if (tabNameBox_) {
    char buffer[128] = {};
    tabNameBox_->GetText(buffer, sizeof(buffer));
    name = FirstCharacters(buffer, kDialogNameCharacters);
  }
  // Trims blanks at both ends, so "  Guild " becomes "Guild" and a name of blanks alone becomes
  // empty.
  const size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
  const bool editing = editedTab_ >= 0 && editedTab_ < static_cast<int>(tabs_.size());
  // A tab must have a name, since LoadChatTabs skips nameless ones. The number counts from 1: a
  // fifth tab becomes "Aba 5".
  if (name.empty()) name = NumberedTabName((editing ? editedTab_ : static_cast<int>(tabs_.size())) + 1);
  if (editing) {
    ChatTab& tab = tabs_[static_cast<size_t>(editedTab_)];
    tab.name = name;
    tab.mask = workingMask_ & kChatTabKnownBits;
    // Editing the tab in use applies its new mask at once; for another tab the mask waits until it
    // is selected.
    if (editedTab_ == activeTab_) SelectTab(activeTab_);
  } else if (static_cast<int>(tabs_.size()) < kChatMaxTabs) {
    tabs_.push_back({name, workingMask_ & kChatTabKnownBits});
    SelectTab(static_cast<int>(tabs_.size()) - 1);
  }
  SaveChatTabs();
  CloseTabDialog();
}

void CNewUIChatLogWindow::DeleteEditedTab() {
  // The last remaining tab cannot be deleted, so there is always one to select.
  if (editedTab_ < 0 || editedTab_ >= static_cast<int>(tabs_.size()) || tabs_.size() < 2) return;
  const int removed = editedTab_;
  tabs_.erase(tabs_.begin() + removed);
  if (activeTab_ == removed || activeTab_ >= static_cast<int>(tabs_.size()))
    activeTab_ = 0;
  else if (removed < activeTab_)
    --activeTab_;
  SelectTab(activeTab_);
  editedTab_ = -1;
  SaveChatTabs();
  CloseTabDialog();
}

void CNewUIChatLogWindow::RestoreDefaultTabs() {
  tabs_.clear();
  // A stored count of 0 makes LoadChatTabs fall back to the default tabs. The save at the end then
  // writes the real count and names over it.
  clientconfig::WriteIniValue(kConfigPath, "CHATTABS2", "Count", "0");
  LoadChatTabs();
  SelectTab(0);
  SaveChatTabs();
}

// A file that cannot be read leaves the styles empty without a message; just a file that does not
// parse is logged.
void CNewUIChatLogWindow::LoadChatStyles() {
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(kStylesPath, bytes)) return;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!ParseChatStyles(text, styles_))
    ClientLogWrite("[Chat] %s is no JSON object of chat styles; the chat keeps its own colours\r\n",
                   kStylesPath.c_str());
}

// Replaces the old words. A command without further words leaves the list empty, which turns the
// filter off.
void CNewUIChatLogWindow::SetFilterWords(const std::string& commandLine) {
  filterWords_.clear();
  // Only the first 60 characters count, so a word that crosses that limit is cut short.
  std::istringstream words(FirstCharacters(commandLine, 60));
  std::string word;
  words >> word;  // the command itself
  // The size is tested before the next word is read. Repeated words are skipped and take up no
  // place.
  while (static_cast<int>(filterWords_.size()) < kChatFilterWordsMax && words >> word)
    if (std::find(filterWords_.begin(), filterWords_.end(), word) == filterWords_.end()) filterWords_.push_back(word);
  if (!filterWords_.empty()) {
    // Sent as a system message, which the filter set just above does not hold back.
    AddText("", text::GetGlobalText(kFilterSetText), TYPE_SYSTEM_MESSAGE, 0, nullptr);
  } else {
    filterWords_.clear();
    AddText("", text::GetGlobalText(kFilterClearedText), TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
}

// A hidden type is refused in any case. The trade restriction is lifted while the system box is
// drawn, so its lines need not look like trade.
bool CNewUIChatLogWindow::PassesTabFilter(const ChatLine& line) const {
  if (!IsTypeShown(line.type)) return false;
  return !tradeOnly_ || drawingSystemBox_ || IsTradeLine(line);
}

}  // namespace qx::ui
