// The player's choice of a file (the open-file dialog of the client): an
// interface the client fills with its own prompt, and the hand-over of a
// file dropped on the main window.
#pragma once

#include <functional>
#include <string>

namespace qx::client::platform {

// What the chooser shows: its title and the kinds of file it offers.
struct FileChoice {
  std::string title;
  std::string filterName;  // "Imagens (*.jpg;…)"
  std::string patterns;    // "*.jpg;*.jpeg;…"
};

// Called once per choice: chosen false (and an empty path) when the player gave up.
using FileChosen = std::function<void(bool chosen, const std::string& path)>;

class IFileChooser {
 public:
  virtual ~IFileChooser() = default;
  // Starts a choice; done runs once, during the call or later. False (done
  // not called) when a choice is already open.
  virtual bool ChooseFile(const FileChoice& choice, FileChosen done) = 0;
  // A file was dropped on the main window.
  virtual void FileDropped(const std::string& path) = 0;
};

// Chooses nothing: every choice ends at once as given up.
class NullFileChooser final : public IFileChooser {
 public:
  bool ChooseFile(const FileChoice&, FileChosen done) override;
  void FileDropped(const std::string&) override {}
};

// The registered chooser; the null one until the client registers its own.
IFileChooser& GetFileChooser();
void SetFileChooser(IFileChooser* chooser);

// The event pump keeps the path of a dropped file here and posts
// WM_DROPFILES; the window procedure takes it (once; empty when none).
void StoreDroppedFile(const std::string& path);
std::string TakeDroppedFile();

}  // namespace qx::client::platform
