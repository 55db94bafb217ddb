/*
 * Turns RCSS text into rules, sprite sheets and keyframes that are then looked up by name or
 * walked in order. Parse strips comments, then repeatedly finds the next brace, takes the text
 * before it as a prelude and the text up to the matching brace as a body, and sends the two to the
 * sprite, keyframes or style rule branch. Declarations go through ParseDeclarationBlock, which the
 * keyframes parser also calls back into. Repeated Parse calls add to the same lists, and
 * nextOrder_ runs on across them. Problems are passed to Warn, and parsing carries on after most
 * of them.
 */
#include "html/rml/RcssStyleSheet.h"

#include <cctype>

#include "html/rml/RmlDecorators.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

// Bounds on what one sheet may hold; a game folder's sheet is outside input.
constexpr size_t kMaxSheetBytes = 4u << 20;
// Counts selectors, not blocks: "a, b { ... }" uses up two.
constexpr size_t kMaxRules = 50000;
// Past this count Warn neither stores nor logs, so a badly broken sheet cannot flood the log.
constexpr size_t kMaxSheetWarnings = 64;

std::string StripComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find("/*", pos);
    if (start == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, start - pos));
    const size_t end = text.find("*/", start + 2);
    if (end == std::string_view::npos) break;
    out += ' ';
    pos = end + 2;
  }
  return out;
}

// The index just past the brace that closes the block opened at open.
// @keyframes rules one sheet may hold.
constexpr size_t kMaxKeyframeRules = 1024;

// Expects text[open] to be '{', which brings depth to 1 on the first step. Inner blocks raise and
// lower it again, so "{a{b}c}" ends at the last brace. If the block is never closed, the result is
// the length of the text, which ends the caller's loop.
size_t SkipBlock(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) return i + 1;
  }
  return text.size();
}

}  // namespace

// Appends to out and never clears it, so earlier entries stay. A bad item costs only itself, since
// start has already moved past its semicolon. A null warnings pointer drops the messages and skips
// the work of choosing them.
void ParseDeclarationBlock(std::string_view body, std::vector<Declaration>& out, std::vector<std::string>* warnings) {
  size_t start = 0;
  while (start < body.size()) {
    // Semicolons inside brackets (a decorator's arguments) do not end it.
    size_t end = start;
    int depth = 0;
    char quote = 0;
    for (; end < body.size(); ++end) {
      const char c = body[end];
      // Inside quotes nothing but the same quote character counts, so "a;b)" neither ends the item
      // nor changes the depth.
      if (quote != 0) {
        if (c == quote) quote = 0;
        continue;
      }
      if (c == '"' || c == '\'') quote = c;
      if (c == '(') ++depth;
      // A stray ')' must not take depth below zero, or no later semicolon would be seen at depth 0
      // and the following declarations would run together.
      if (c == ')' && depth > 0) --depth;
      if (c == ';' && depth == 0) break;
    }
    const std::string_view item = TrimSpace(body.substr(start, end - start));
    start = end + 1;
    if (item.empty()) continue;
    // The first colon separates name from value, so further colons, as in a path, remain part of
    // the value.
    const size_t colon = item.find(':');
    if (colon == std::string_view::npos) {
      if (warnings != nullptr) warnings->push_back("declaration without a value: " + std::string(item.substr(0, 64)));
      continue;
    }
    const std::string_view name = TrimSpace(item.substr(0, colon));
    std::string_view value = TrimSpace(item.substr(colon + 1));
    bool important = false;
    // The last '!' is the one tested, and spaces after it are allowed: "red ! IMPORTANT" gives the
    // value "red" with the flag set. Any other word after it leaves the value whole.
    const size_t bang = value.rfind('!');
    if (bang != std::string_view::npos && ToLowerAscii(TrimSpace(value.substr(bang + 1))) == "important") {
      important = true;
      value = TrimSpace(value.substr(0, bang));
    }
    if (!ParseDeclaration(name, value, important, out) && warnings != nullptr) {
      PropertyId id;
      const std::string lower = ToLowerAscii(name);
      // This only picks the message. A name FindProperty does not know may still be one
      // ParseDeclaration takes, so it is tried with "0", "none" and "1"; if one is accepted, the
      // value was at fault and not the name. The probe list is thrown away.
      std::vector<Declaration> probe;
      const bool known = FindProperty(lower, id) || ParseDeclaration(lower, "0", false, probe) ||
                         ParseDeclaration(lower, "none", false, probe) || ParseDeclaration(lower, "1", false, probe);
      warnings->push_back((known ? "refused value of " : "unknown property ") + std::string(name.substr(0, 64)) +
                          (known ? ": " + std::string(value.substr(0, 64)) : std::string()));
    }
  }
}

// The path is printed with an explicit length because a string_view need not end in a zero byte.
// The text is logged before it is moved into the list.
void StyleSheet::Warn(std::string_view sheetPath, std::string text) {
  if (warnings_.size() >= kMaxSheetWarnings) return;
  ClientLogWrite("[RML] %.*s: %s\r\n", static_cast<int>(sheetPath.size()), sheetPath.data(), text.c_str());
  warnings_.push_back(std::move(text));
}

// Reads "key: value;" items, where src and resolution are reserved keys and any other key names a
// sprite. Items without a colon are passed over silently, and a bad sprite is dropped without
// losing the others.
void StyleSheet::ParseSpriteSheet(std::string_view name, std::string_view body, std::string_view sheetPath) {
  SpriteSheet sheet;
  sheet.name = TrimSpace(name);
  sheet.sheetPath = sheetPath;
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find(';', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view item = TrimSpace(body.substr(start, end - start));
    start = end + 1;
    const size_t colon = item.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string key = ToLowerAscii(TrimSpace(item.substr(0, colon)));
    const std::string_view value = TrimSpace(item.substr(colon + 1));
    if (key == "src") {
      sheet.source = value;
    } else if (key == "resolution") {
      // "2x" and "2" both give 2. A lone "x" is not shortened and fails as a number. Zero,
      // negative or unreadable values leave the default of 1.
      std::string lower = ToLowerAscii(value);
      if (lower.size() > 1 && lower.back() == 'x') lower.pop_back();
      float r = 1.0f;
      if (ParseNumber(lower, r) && r > 0.0f) sheet.resolution = r;
    } else {
      std::string words[4];
      int count = 0;
      SplitValueWords(value, words, 4, count);
      Length l[4];
      bool ok = count == 4;
      // Exactly four words are needed, in the order x, y, width, height. ParseLength gives a bare
      // 0 the unit Px, so "0 0 16px 16px" passes while "0 0 1em 16px" is refused.
      for (int i = 0; ok && i < 4; ++i) ok = ParseLength(words[i], l[i], false) && l[i].unit == Unit::Px;
      if (!ok) {
        Warn(sheetPath, "sprite " + std::string(item.substr(0, colon)) + " needs four px values");
        continue;
      }
      sheet.sprites.push_back({std::string(TrimSpace(item.substr(0, colon))), l[0].value, l[1].value, l[2].value,
                               l[3].value});
    }
  }
  spriteSheets_.push_back(std::move(sheet));
}

void StyleSheet::Parse(std::string_view input, std::string_view sheetPath) {
  if (input.size() > kMaxSheetBytes) {
    Warn(sheetPath, "sheet larger than 4 MiB; only its start is read");
    input = input.substr(0, kMaxSheetBytes);
  }
  // The views taken below (prelude, body, selectors) point into this string, so whatever outlives
  // the call has to be copied out of it.
  const std::string text = StripComments(input);
  const std::string_view all(text);
  size_t pos = 0;
  while (pos < all.size()) {
    const size_t open = all.find_first_of("{}", pos);
    if (open == std::string_view::npos) {
      if (!TrimSpace(all.substr(pos)).empty()) Warn(sheetPath, "text after the last rule ignored");
      break;
    }
    if (all[open] == '}') {
      Warn(sheetPath, "unbalanced '}' ignored");
      pos = open + 1;
      continue;
    }
    const std::string_view prelude = TrimSpace(all.substr(pos, open - pos));
    const size_t close = SkipBlock(all, open);
    // Leaves out both braces. For "p{x:1}" open is 1 and close is 6, so three characters from
    // index 2 are taken: "x:1".
    const std::string_view body = all.substr(open + 1, close > open + 1 ? close - open - 2 : 0);
    pos = close;
    if (!prelude.empty() && prelude.front() == '@') {
      // The lower case copy serves only to recognise the at-rule. Names are cut from prelude
      // itself, past the 12 or 10 characters of the keyword, so they keep their case.
      const std::string lower = ToLowerAscii(prelude);
      if (lower.rfind("@spritesheet", 0) == 0) {
        ParseSpriteSheet(prelude.substr(12), body, sheetPath);
      } else if (lower.rfind("@keyframes", 0) == 0) {
        KeyframesRule rule;
        rule.name = std::string(TrimSpace(prelude.substr(10)));
        if (rule.name.empty() || keyframes_.size() >= kMaxKeyframeRules) {
          Warn(sheetPath, "keyframes rule ignored: " + std::string(prelude.substr(0, 48)));
          continue;
        }
        // ParseKeyframesBody does not know the sheet's path, so its messages are collected here
        // and sent through Warn, which adds the path and applies the limit.
        std::vector<std::string> keyWarnings;
        ParseKeyframesBody(body, rule, &keyWarnings);
        for (std::string& w : keyWarnings) Warn(sheetPath, std::move(w));
        keyframes_.push_back(std::move(rule));
      } else Warn(sheetPath, "at-rule ignored: " + std::string(prelude.substr(0, 48)));
      continue;
    }
    if (body.find('{') != std::string_view::npos) {
      Warn(sheetPath, "nested block ignored after " + std::string(prelude.substr(0, 48)));
      continue;
    }
    std::vector<std::string> blockWarnings;
    auto declarations = std::make_shared<std::vector<Declaration>>();
    ParseDeclarationBlock(body, *declarations, &blockWarnings);
    // Image files of decorators are named relative to the sheet.
    for (Declaration& d : *declarations) {
      // Done now because a StyleRule does not keep the path of its sheet, and before the list is
      // shared as const between rules.
      if (d.id == PropertyId::Decorator) d.value.text = ResolveDecoratorSources(d.value.text, sheetPath);
    }
    for (std::string& w : blockWarnings) Warn(sheetPath, std::move(w));
    size_t start = 0;
    // The test is <= so that an empty last piece is still handed to Selector::Parse: "a," yields
    // "a" and "". A refused selector does not affect its neighbours in the list.
    while (start <= prelude.size()) {
      size_t comma = prelude.find(',', start);
      if (comma == std::string_view::npos) comma = prelude.size();
      const std::string_view one = TrimSpace(prelude.substr(start, comma - start));
      start = comma + 1;
      StyleRule rule;
      if (!Selector::Parse(one, rule.selector)) {
        Warn(sheetPath, "selector refused: " + std::string(one.substr(0, 48)));
        continue;
      }
      if (rules_.size() >= kMaxRules) {
        Warn(sheetPath, "more than 50000 rules; the rest are ignored");
        return;
      }
      rule.declarations = declarations;
      // Taken only for rules that are stored, so order equals the rule's index in rules_, also
      // across several sheets.
      rule.order = nextOrder_++;
      rules_.push_back(std::move(rule));
    }
  }
}

// Searches the newest sprite sheet first, so a later sheet overrides an earlier one; within one
// sheet the first sprite of that name wins. The sheet pointer leads into spriteSheets_, so a later
// Parse that grows the list can invalidate it. When nothing is found, *sheet is left untouched.
const Sprite* StyleSheet::FindSprite(std::string_view name, const SpriteSheet** sheet) const {
  for (auto it = spriteSheets_.rbegin(); it != spriteSheets_.rend(); ++it) {
    for (const Sprite& sprite : it->sprites) {
      if (sprite.name == name) {
        if (sheet != nullptr) *sheet = &*it;
        return &sprite;
      }
    }
  }
  return nullptr;
}

// Names are compared with case. The pointer is good until keyframes_ next grows.
const KeyframesRule* StyleSheet::FindKeyframes(std::string_view name) const {
  for (auto it = keyframes_.rbegin(); it != keyframes_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace qx::rml
