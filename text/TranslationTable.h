// The translation table of a language folder (".\Data\Local\<code>\Varnel.txt"):
// maps the client's Portuguese source texts to the chosen language. Digit
// runs compare as placeholders ("#") and "@" in a source captures any piece
// of text, so one line serves texts that differ only in numbers or names.
// Results are cached because the same texts are drawn every frame.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qx::text {

// A source with wildcards: its key split at every "@", and its translation.
struct PatternEntry {
  std::vector<std::string> pieces;
  std::string translation;
};

class TranslationTable {
 public:
  // -1 not loaded yet, 0 off, 1 on.
  static constexpr int kNotLoaded = -1;
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;
  // A miss that finds more entries than this empties the cache first.
  static constexpr size_t kCacheLimit = 6000;
  // Larger files are not read.
  static constexpr size_t kMaxFileBytes = 8u * 1024u * 1024u;

  explicit TranslationTable(std::string languageCode) : languageCode_(std::move(languageCode)) {}

  // The translation of text, or text itself; loads the table on first use.
  std::string Translate(std::string_view text);
  // Reads Varnel.txt (never for "Por" in any letter case).
  void Load();
  // Reads the lines of a file's content.
  void LoadFromContent(std::string_view content);

  int State() const { return state_; }
  size_t CacheSize() const { return TranslationCache.size(); }
  size_t ExactCount() const { return ExactTranslations.size(); }
  size_t PatternCount() const { return PatternTranslations.size(); }

 private:
  std::string languageCode_;
  int state_ = kNotLoaded;
  std::unordered_map<std::string, std::string> ExactTranslations;
  std::vector<PatternEntry> PatternTranslations;
  std::unordered_map<std::string, std::string> TranslationCache;
};

// The text through the process-wide table of the preferences' language
// code. The result is owned: it stays valid whatever later calls do.
std::string TranslateText(std::string_view text);
// Forgets the process-wide table; the next TranslateText builds it anew (tests).
void ResetTranslateText();

// The string without leading and trailing spaces and tabs.
std::string TrimBlanks(std::string_view text);
// The text with every number run ("12", "1,234.50") replaced by "#"; the
// runs are appended to numbers when it is given.
std::string MakeNumberTemplate(std::string_view text, std::vector<std::string>* numbers = nullptr);
// Matches key against a pattern entry; hands out the numbers of the literal
// pieces and the captured texts between them.
bool MatchPatternEntry(const PatternEntry& entry, std::string_view key, const std::vector<std::string>& numbers,
                       std::vector<std::string>& outNumbers, std::vector<std::string>& outCaptures);
// The template with each "#" replaced by the next number and each "@" by the
// next capture ("#" stays and "@" vanishes when none is left).
std::string FillTranslationTemplate(std::string_view translation, const std::vector<std::string>& numbers,
                                    const std::vector<std::string>& captures);

}  // namespace qx::text
