/*
 * Translates interface texts by looking up a normalised key. Loading turns each usable line into
 * an exact entry or a wildcard pattern, with number runs replaced on both sides. Translate reduces
 * the incoming text in the same way, tries the exact map, then the patterns in file order, and
 * puts the original numbers, captures and outer blanks back into the result. Hits and misses are
 * both cached under the unreduced text. TranslateText keeps one table for the process and creates
 * it on first use.
 */
#include "text/TranslationTable.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/Preferences.h"
#include "platform/DataFileSystem.h"

namespace qx::text {

namespace {

// Marks a cached text that has no translation.
const std::string kNoTranslation(1, '\x01');

// A longer line is read as several lines.
constexpr size_t kMaxLineBytes = 2047;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A-Z, a-z, or any byte from 0xC0 up (UTF-8 lead bytes, accented letters of
// the single-byte pages).
bool HasLetter(std::string_view text) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0) return true;
  }
  return false;
}

// Folds ASCII letters only, so the result does not depend on the C locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    const unsigned char lowerX = (x >= 'A' && x <= 'Z') ? static_cast<unsigned char>(x + 32) : x;
    const unsigned char lowerY = (y >= 'A' && y <= 'Z') ? static_cast<unsigned char>(y + 32) : y;
    if (lowerX != lowerY) return false;
  }
  return true;
}

// Yields one piece more than there are separators, empty ones included: "Hi @" gives "Hi " and "".
// MatchPatternEntry relies on this, as a capture lies between each two neighbouring pieces.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// Replaces each "#" of a capture by the next number of the text.
void FillCaptureNumbers(std::string& capture, const std::vector<std::string>& numbers, size_t& next) {
  // Built in a separate string so that inserted text is not scanned again. The position in numbers
  // is shared with TakePieceNumbers, which keeps both in step along the key.
  std::string filled;
  for (const char c : capture) {
    if (c == '#' && next < numbers.size()) {
      filled += numbers[next++];
    } else {
      filled += c;
    }
  }
  capture = std::move(filled);
}

// Hands the next numbers to the "#" characters of a literal piece.
void TakePieceNumbers(std::string_view piece, const std::vector<std::string>& numbers, size_t& next,
                      std::vector<std::string>& outNumbers) {
  for (const char c : piece)
    if (c == '#' && next < numbers.size()) outNumbers.push_back(numbers[next++]);
}

// Returns the pointer by reference, so callers can create the table in place or drop it.
std::unique_ptr<TranslationTable>& ProcessTable() {
  static std::unique_ptr<TranslationTable> table;
  return table;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string MakeNumberTemplate(std::string_view text, std::vector<std::string>* numbers) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i])) {
      out += text[i++];
      continue;
    }
    const size_t start = i;
    while (i < text.size()) {
      if (IsDigit(text[i])) {
        // A point or comma belongs to the run only when a digit follows: "1,234.50 gold, 5."
        // becomes "# gold, #." with the runs "1,234.50" and "5".
        ++i;
      } else if ((text[i] == '.' || text[i] == ',') && i + 1 < text.size() && IsDigit(text[i + 1])) {
        ++i;
      } else {
        break;
      }
    }
    out += '#';
    if (numbers != nullptr) numbers->emplace_back(text.substr(start, i - start));
  }
  return out;
}

bool MatchPatternEntry(const PatternEntry& entry, std::string_view key, const std::vector<std::string>& numbers,
                       std::vector<std::string>& outNumbers, std::vector<std::string>& outCaptures) {
  // The caller reuses both vectors from entry to entry. They are filled only after the last check,
  // so a failed match leaves them empty.
  outNumbers.clear();
  outCaptures.clear();
  const std::vector<std::string>& pieces = entry.pieces;
  if (pieces.size() < 2) return false;
  const std::string& first = pieces.front();
  const std::string& last = pieces.back();
  // Keeps prefix and suffix from sharing bytes: "ab@ba" must not match "aba". It also keeps the
  // subtraction below from wrapping around.
  if (key.size() < first.size() + last.size()) return false;
  if (key.substr(0, first.size()) != first || key.substr(key.size() - last.size()) != last) return false;

  // Where each piece begins in the key.
  std::vector<size_t> starts{0};
  size_t position = first.size();
  for (size_t p = 1; p + 1 < pieces.size(); ++p) {
    // Middle pieces match at their leftmost place, so earlier captures are short and the last one
    // takes the remainder: "@ of @" on "A of B of C" captures "A" and "B of C".
    const size_t at = key.find(pieces[p], position);
    if (at == std::string_view::npos) return false;
    starts.push_back(at);
    position = at + pieces[p].size();
  }
  const size_t lastStart = key.size() - last.size();
  // The suffix is fixed to the end of the key and may not begin before the last middle piece has
  // ended.
  if (lastStart < position) return false;
  starts.push_back(lastStart);

  // Numbers go out in text order: those in a piece to the out numbers, those
  // in a capture back into the capture.
  size_t next = 0;
  // For "Bob2 gives 50 gold" the key is "Bob# gives # gold" and the numbers are 2 and 50. With the
  // source "@ gives # gold" the empty first piece takes none, the capture "Bob#" takes 2 and
  // becomes "Bob2", and the last piece hands out 50.
  for (size_t p = 0; p < pieces.size(); ++p) {
    TakePieceNumbers(pieces[p], numbers, next, outNumbers);
    if (p + 1 == pieces.size()) break;
    const size_t captureStart = starts[p] + pieces[p].size();
    std::string capture(key.substr(captureStart, starts[p + 1] - captureStart));
    FillCaptureNumbers(capture, numbers, next);
    outCaptures.push_back(std::move(capture));
  }
  return true;
}

std::string FillTranslationTemplate(std::string_view translation, const std::vector<std::string>& numbers,
                                    const std::vector<std::string>& captures) {
  std::string out;
  size_t nextNumber = 0;
  size_t nextCapture = 0;
  // Numbers and captures are used strictly left to right, so a translation cannot reorder two
  // numbers; spare ones are dropped. Inserted text is not scanned, so a "#" or "@" inside a
  // capture stays as it is.
  for (const char c : translation) {
    if (c == '#') {
      out += nextNumber < numbers.size() ? numbers[nextNumber++] : std::string("#");
    } else if (c == '@') {
      if (nextCapture < captures.size()) out += captures[nextCapture++];
    } else {
      out += c;
    }
  }
  return out;
}

void TranslationTable::Load() {
  // Set before anything can fail: Translate loads only from kNotLoaded, so a missing or unreadable
  // file is not tried again for every text.
  state_ = kOff;
  if (languageCode_.empty() || EqualsNoCase(languageCode_, "Por")) return;
  char path[260];
  std::snprintf(path, sizeof path, ".\\Data\\Local\\%s\\Varnel.txt", languageCode_.c_str());
  client::data::DataFileReader file;
  if (!file.Open(path)) return;
  const int size = file.Size();
  if (size < 0 || static_cast<size_t>(size) > kMaxFileBytes) return;
  std::string content(static_cast<size_t>(size), '\0');
  if (size > 0 && !file.ReadExact(content.data(), size)) return;
  LoadFromContent(content);
}

void TranslationTable::LoadFromContent(std::string_view content) {
  state_ = kOff;
  size_t position = 0;
  while (position < content.size()) {
    std::string_view line = content.substr(position, kMaxLineBytes);
    const size_t feed = line.find('\n');
    // The line feed stays in the line until position has moved past it, and is stripped
    // afterwards.
    if (feed != std::string_view::npos) line = line.substr(0, feed + 1);
    position += line.size();
    // A NUL ends the line early; position has already advanced, so the bytes behind it are
    // skipped.
    line = line.substr(0, line.find('\0'));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    // Reduced just like the texts looked up later: a line pairing "Nivel 10" with "Level 10" is
    // stored as "Nivel #" and "Level #", and so turns "Nivel 25" into "Level 25".
    const std::string source = MakeNumberTemplate(TrimBlanks(line.substr(0, tab)));
    std::string translation = MakeNumberTemplate(TrimBlanks(line.substr(tab + 1)));
    if (source.empty() || translation.empty()) continue;
    // Among patterns the earliest matching line wins, while a repeated exact source takes its last
    // translation.
    if (source.find('@') != std::string::npos) {
      PatternTranslations.push_back(PatternEntry{SplitAt(source, '@'), std::move(translation)});
    } else {
      ExactTranslations[source] = std::move(translation);
    }
  }
  if (!ExactTranslations.empty() || !PatternTranslations.empty()) state_ = kOn;
}

std::string TranslationTable::Translate(std::string_view text) {
  if (text.empty()) return std::string(text);
  if (state_ == kNotLoaded) Load();
  // Comes before the cache lookup, so texts without letters, such as changing counters, take up no
  // entries.
  if (state_ != kOn || !HasLetter(text)) return std::string(text);

  const std::string input(text);
  const auto cached = TranslationCache.find(input);
  if (cached != TranslationCache.end()) return cached->second == kNoTranslation ? input : cached->second;
  // Tested before inserting, so the cache can reach 6001 entries; the next miss then empties it
  // whole.
  if (TranslationCache.size() > kCacheLimit) TranslationCache.clear();

  // Outer blanks are left out of the key and put back around the result, so padded texts share one
  // entry with the plain text.
  size_t coreBegin = 0;
  size_t coreEnd = text.size();
  while (coreBegin < coreEnd && IsBlank(text[coreBegin])) ++coreBegin;
  while (coreEnd > coreBegin && IsBlank(text[coreEnd - 1])) --coreEnd;
  std::vector<std::string> numbers;
  const std::string key = MakeNumberTemplate(text.substr(coreBegin, coreEnd - coreBegin), &numbers);

  std::string translation;
  bool found = false;
  const auto exact = ExactTranslations.find(key);
  if (exact != ExactTranslations.end()) {
    translation = FillTranslationTemplate(exact->second, numbers, {});
    found = true;
  } else {
    std::vector<std::string> outNumbers;
    std::vector<std::string> captures;
    for (const PatternEntry& entry : PatternTranslations) {
      if (!MatchPatternEntry(entry, key, numbers, outNumbers, captures)) continue;
      translation = FillTranslationTemplate(entry.translation, outNumbers, captures);
      found = true;
      break;
    }
  }
  if (!found) {
    // Remembering the miss spares the same text another pass over all patterns.
    TranslationCache.emplace(input, kNoTranslation);
    return input;
  }
  std::string result = std::string(text.substr(0, coreBegin)) + translation + std::string(text.substr(coreEnd));
  TranslationCache.emplace(input, result);
  return result;
}

std::string TranslateText(std::string_view text) {
  std::unique_ptr<TranslationTable>& table = ProcessTable();
  // The language code is read only here, so a later change takes effect after ResetTranslateText.
  if (table == nullptr) table = std::make_unique<TranslationTable>(client::g_Preferences.LanguageCode);
  return table->Translate(text);
}

void ResetTranslateText() { ProcessTable().reset(); }

}  // namespace qx::text
