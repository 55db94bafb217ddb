// An RML document: the element tree of its body, its title and the sheet
// built from its linked and inline RCSS. Bad input (malformed XML, deep
// nesting, broken UTF-8, missing sheets) gives warnings and what could be
// read, never a failure to return.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/LayoutBox.h"
#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

// Reads the file a document or sheet names; false when it cannot.
using FileReader = std::function<bool(const std::string& path, std::string& out)>;

// Reads through the registered data file system.
bool ReadThroughDataFiles(const std::string& path, std::string& out);
// Joins a link's href to the folder of the file that holds it.
std::string ResolveRelativePath(std::string_view fromFile, std::string_view href);

class Document {
 public:
  Document();

  // Parses RML text; path anchors relative links. Returns false only when
  // nothing of a body could be read (the document is then empty).
  bool LoadFromText(std::string_view text, std::string_view path, const FileReader& reader = ReadThroughDataFiles);
  // Reads the path with the reader, then LoadFromText.
  bool LoadFromFile(const std::string& path, const FileReader& reader = ReadThroughDataFiles);

  Element& Body() { return *body_; }
  const Element& Body() const { return *body_; }
  const std::string& Title() const { return title_; }
  const StyleSheet& Sheet() const { return sheet_; }
  const std::string& Path() const { return path_; }
  // The reader the document was loaded with; images it names load through it.
  const FileReader& Reader() const { return reader_; }
  // Adds rules after the document's own (tests and tools use it).
  void AddStyleSheetText(std::string_view text, std::string_view path);

  const std::vector<std::string>& Warnings() const { return warnings_; }
  // Warnings of the document and of its sheet.
  std::vector<std::string> AllWarnings() const;

  // Restyles what changed since the last call; returns the elements restyled.
  int UpdateStyles(const LengthContext& context);
  // Restyles, then lays out again when a style, the viewport or the context
  // changed; an unchanged document costs one walk of the stale flags.
  // Returns true when it laid out.
  bool Update(FontMetrics& fonts, const LengthContext& context, float viewportWidth, float viewportHeight);
  // The time, in seconds on the context's clock, that the next update starts
  // transitions at and samples animations for.
  void SetAnimationTime(double seconds) { now_ = seconds; }
  double AnimationTime() const { return now_; }
  // Writes every running animation's value at the animation time; marks the
  // layout stale when a sampled property moves boxes. Update calls it.
  void UpdateAnimations(const LengthContext& context);
  // Elements with transitions or animations running.
  int AnimatedElementCount() const;

  // The viewport of the last layout (the window the document shows in);
  // negative before the first.
  float ViewportWidth() const { return laidOutWidth_; }
  float ViewportHeight() const { return laidOutHeight_; }

  // Forces the next Update to lay out (scrolling, fonts replaced).
  void InvalidateLayout() { layoutStale_ = true; }

 private:
  void Warn(std::string text);

  std::unique_ptr<Element> body_;
  std::string title_;
  std::string path_;
  FileReader reader_ = ReadThroughDataFiles;
  StyleSheet sheet_;
  std::vector<std::string> warnings_;
  bool layoutStale_ = true;
  double now_ = 0;
  std::vector<ElementRef> animated_;
  float laidOutWidth_ = -1, laidOutHeight_ = -1;
  LengthContext laidOutContext_;
  // The stale count the last restyle began at: the walk since found every
  // mark made before it.
  uint64_t styledGeneration_ = ~uint64_t{0};
};

// Replaces every malformed UTF-8 sequence with U+FFFD; returns how many.
int RepairUtf8(std::string& text);

}  // namespace qx::rml
