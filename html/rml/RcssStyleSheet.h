// A parsed RCSS sheet: its rules in source order and its sprite sheets.
// Malformed rules, unknown properties and refused values are skipped with a
// warning; the rest of the sheet still applies.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RcssProperties.h"
#include "html/rml/RmlAnimationSpec.h"
#include "html/rml/RcssSelector.h"

namespace qx::rml {

struct StyleRule {
  Selector selector;
  // Shared by every selector of one "a, b { ... }" block.
  std::shared_ptr<const std::vector<Declaration>> declarations;
  int order = 0;
};

struct Sprite {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
};

struct SpriteSheet {
  std::string name;
  std::string source;  // image path as written, relative to the sheet
  std::string sheetPath;
  float resolution = 1.0f;
  std::vector<Sprite> sprites;
};

class StyleSheet {
 public:
  // Appends the rules of the text; sheetPath names it in warnings and
  // anchors its sprite images.
  void Parse(std::string_view text, std::string_view sheetPath);

  const std::vector<StyleRule>& Rules() const { return rules_; }
  const std::vector<SpriteSheet>& SpriteSheets() const { return spriteSheets_; }
  // The sprite of that name in any sheet, or null.
  const Sprite* FindSprite(std::string_view name, const SpriteSheet** sheet = nullptr) const;
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // The @keyframes rule of that name (the last one written wins), or null.
  const KeyframesRule* FindKeyframes(std::string_view name) const;

 private:
  void Warn(std::string_view sheetPath, std::string text);
  void ParseSpriteSheet(std::string_view name, std::string_view body, std::string_view sheetPath);

  std::vector<StyleRule> rules_;
  std::vector<SpriteSheet> spriteSheets_;
  std::vector<KeyframesRule> keyframes_;
  std::vector<std::string> warnings_;
  int nextOrder_ = 0;
};

// Splits "name: value; name: value !important" into declarations; unknown
// names and refused values go to warnings.
void ParseDeclarationBlock(std::string_view body, std::vector<Declaration>& out, std::vector<std::string>* warnings);

}  // namespace qx::rml
