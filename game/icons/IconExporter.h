// The "/exporticones" command: one item model per frame drawn into a square
// at the top left of the window, read back on white and on black, turned
// into a transparent image, cropped and written as a PNG under IconExport/
// with a line per job in IconExport/index.csv. Typing the command again
// stops a running export; every stop closes the index file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/icons/IconExportRules.h"

namespace qx::game::icons {

// What the export draws with: the GL drawing of the client, or a test's.
class IIconRenderer {
 public:
  virtual ~IIconRenderer() = default;
  virtual int WindowWidth() = 0;
  virtual int WindowHeight() = 0;
  // Loads the on-demand models that are missing.
  virtual void LoadOnDemandModels() {}
  // Around one frame's draws: the pointer out of the way and the clear
  // colour kept, both put back afterwards.
  virtual void BeginDraws() {}
  virtual void EndDraws() {}
  // Draws the job for an icon of iconSize pixels in a square of that many
  // pixels on a grey background (RenderIconJob).
  virtual void Draw(const IconJob& job, int iconSize, int square, float grey) = 0;
  // The square's pixels, RGB, rows from the bottom of the window up.
  virtual bool ReadSquare(int square, std::vector<uint8_t>& rgb) = 0;
  // Writes an RGBA image (rows top first) as a PNG.
  virtual bool SavePng(const std::string& diskPath, int width, int height, const std::vector<uint8_t>& rgba) = 0;
};

class IconExporter {
 public:
  using Message = std::function<void(const std::string& line)>;
  IconExporter(IIconRenderer& renderer, IconItemLookup lookup, std::function<std::string(int type)> name,
               Message message)
      : renderer_(renderer), lookup_(std::move(lookup)), name_(std::move(name)), message_(std::move(message)) {}
  ~IconExporter() { CloseIndex(); }
  IconExporter(const IconExporter&) = delete;
  IconExporter& operator=(const IconExporter&) = delete;

  // True when the text was this command.
  bool HandleCommand(const std::string& text);
  // One frame of a running export (ExportIconStep); IsRunning is
  // IsIconExportRunning.
  void Step();
  bool IsRunning() const { return running_; }

  size_t JobCount() const { return jobs_.size(); }
  size_t JobsDone() const { return current_; }
  int Saved() const { return saved_; }
  int Empty() const { return empty_; }
  int IconSize() const { return size_; }

 private:
  // A line of the export in the chat log (IconExportMessage).
  void Say(const std::string& line) const {
    if (message_) message_(line);
  }
  void CloseIndex();
  void WriteIndex(const std::string& line);
  bool Capture(std::vector<uint8_t>& rgba, int square);

  IIconRenderer& renderer_;
  IconItemLookup lookup_;
  std::function<std::string(int type)> name_;
  Message message_;
  std::vector<IconJob> jobs_;
  size_t current_ = 0;
  bool running_ = false, warmed_ = false;
  int saved_ = 0, empty_ = 0, unwritten_ = 0, size_ = kDefaultIconSize;
  std::FILE* index_ = nullptr;
  bool indexFailed_ = false;
  std::string folder_;
};

}  // namespace qx::game::icons
