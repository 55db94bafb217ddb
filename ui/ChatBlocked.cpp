/*
 * Holds up to fifty blocked names in memory and writes the whole list back to its text file after
 * a name is offered or removed. Load fills the list through the parser and applies the same
 * storable and duplicate tests as AddText. A typed name goes in by SetInputText, which cuts it,
 * and then AddFromInput, which empties the entry, tries the name and saves. IsBlocked answers the
 * chat's question about a sender from memory alone.
 */
#include "ui/ChatBlocked.h"

#include <algorithm>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/SceneId.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatBlockedFile.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui {

namespace {

constexpr int kBlockedListFullText = 3570;
constexpr uint32_t kBlockedBoxColour = 0xFFFFFFFFu;

// The first ten characters of a UTF-8 text, never half a character.
std::string FirstBlockedCharacters(const std::string& text) {
  // The lead byte gives the length of each sequence: 0xC3 shifted right by five is 0x6, so it
  // takes two bytes. A byte that is no valid lead counts as one, so the loop always moves on.
  size_t end = 0;
  int characters = 0;
  while (end < text.size() && characters < CEIChatBlocked::kNameCharacters) {
    const auto lead = static_cast<unsigned char>(text[end]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence that the end of the text cuts off is left out whole.
    if (end + length > text.size()) break;
    end += length;
    ++characters;
  }
  return text.substr(0, end);
}

}  // namespace

std::string ChatBlockedFilePath() {
  if (dynamic_cast<client::data::ISealedDataFileSystem*>(&client::data::GetDataFileSystem()) != nullptr)
    return "ChatBlocked.txt";
  return "Data\\ChatBlocked.txt";
}

void CEIChatBlocked::Create() { Load(); }

void CEIChatBlocked::Load() {
  names_.clear();
  std::string text;
  if (!client::ReadDataFileText(ChatBlockedFilePath(), text)) return;
  for (const std::string& name : ParseChatBlockedText(text)) {
    // The cap is tested before the name is judged, so with fifty names held any further entry,
    // even a duplicate, ends the loop and writes the log line.
    if (static_cast<int>(names_.size()) >= kCapacity) {
      ClientLogWrite("[ChatBlocked] The block list keeps its first 50 names; the file holds more.\r\n");
      break;
    }
    if (IsStorableBlockedName(name) && std::find(names_.begin(), names_.end(), name) == names_.end())
      names_.push_back(name);
  }
  if (!names_.empty()) ClientLogWrite("[ChatBlocked] Blocked names read: %d.\r\n", static_cast<int>(names_.size()));
}

bool CEIChatBlocked::Save() const {
  const std::string text = ChatBlockedFileText(names_);
  if (client::data::WriteDataFile(ChatBlockedFilePath(), text.data(), static_cast<int>(text.size()))) return true;
  ClientLogWrite("[ChatBlocked] The block list could not be saved.\r\n");
  return false;
}

bool CEIChatBlocked::IsBlocked(const std::string& name) const {
  // In other scenes a listed name answers false here, while AddText and Unblock search the list
  // directly and work in any scene.
  if (client::CurrentSceneId != client::kSceneMainGame) return false;
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void CEIChatBlocked::SetInputText(const std::string& text) { input_ = FirstBlockedCharacters(text); }

bool CEIChatBlocked::AddText(const std::string& name) {
  if (!IsStorableBlockedName(name) || std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
  if (static_cast<int>(names_.size()) >= kCapacity) {
    CreateCommonMessageBox(text::FormatTextArgs(text::GetGlobalText(kBlockedListFullText), {kCapacity}),
                           kBlockedBoxColour);
    return false;
  }
  names_.push_back(name);
  return true;
}

void CEIChatBlocked::AddFromInput() {
  const std::string name = input_;
  // The entry is emptied even when AddText then refuses the name, so a refused name has to be
  // typed again.
  input_.clear();
  if (name.empty()) return;
  // The list is on disk before the line says the name is blocked.
  const bool added = AddText(name);
  Save();
  if (added) ClientLogWrite("[ChatBlocked] \"%s\" blocked.\r\n", name.c_str());
}

bool CEIChatBlocked::Unblock(const std::string& name) {
  const auto listed = std::find(names_.begin(), names_.end(), name);
  if (listed == names_.end()) return false;
  names_.erase(std::remove(names_.begin(), names_.end(), name), names_.end());
  Save();
  ClientLogWrite("[ChatBlocked] \"%s\" unblocked.\r\n", name.c_str());
  return true;
}

}  // namespace qx::ui
