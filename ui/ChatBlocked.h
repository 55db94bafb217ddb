// The player's list of blocked character names, kept by the chat input line
// and stored in "Data\ChatBlocked.txt": the chat log, the chat and whisper
// answers and the HTML chat and community documents test senders against it.
#pragma once

#include <string>
#include <vector>

namespace qx::ui {

class CEIChatBlocked {
 public:
  static constexpr int kCapacity = 50;
  static constexpr int kNameCharacters = 10;

  // Loads the list from the file (the chat input line does this once, when it is made).
  void Create();
  // Empties the list and reads the file; a missing file leaves it empty.
  void Load();
  // Writes the list over the file; false (with a log line) when the write failed.
  bool Save() const;
  // True only in the main game scene, for a listed name (exact bytes).
  bool IsBlocked(const std::string& name) const;
  // What the name entry holds (at most ten characters).
  void SetInputText(const std::string& text);
  const std::string& InputText() const { return input_; }
  // Offers the entry's text to the list, saves the file when the text was
  // not empty, and clears the entry.
  void AddFromInput();
  // Removes the name and saves; false when it is not listed.
  bool Unblock(const std::string& name);
  const std::vector<std::string>& GetNames() const { return names_; }

 private:
  // Refuses empty, unstorable and listed names, and a 51st name (with the
  // full-list box).
  bool AddText(const std::string& name);

  std::vector<std::string> names_;
  std::string input_;
};

// The file the list is kept in: "ChatBlocked.txt" inside a sealed data pack,
// "Data\ChatBlocked.txt" otherwise.
std::string ChatBlockedFilePath();

}  // namespace qx::ui
