/*
 * Converts text between UTF-8, other code pages and UTF-16. The public functions first resolve the
 * system code page, then send UTF-8 through the hand-written coder and other pages through a
 * CodePageConverter, which ConverterFor builds on first use and keeps. A converter answers from
 * tables for single-byte pages and otherwise runs iconv under its lock. Bad input does not stop a
 * conversion: decoding puts U+FFFD in its place, and encoding to a code page puts '?'. An unknown
 * page gives an empty string.
 */
#include "platform/TextConversion.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace qx::client::platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;


// ---- UTF-8 by hand ----

void AppendCodePoint(std::u16string& out, uint32_t codePoint) {
  // Values from 0x10000 up need a surrogate pair: U+1F600 leaves 0xF600, whose top bits 0x3D give
  // 0xD83D and low ten bits 0x200 give 0xDE00.
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
  } else {
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
}

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// Decodes one sequence starting at text[i] (a non-ASCII byte) and advances i;
// false when it is ill-formed. An ill-formed sequence gives U+FFFD for its
// longest valid prefix (at least one byte), so the next sequence starts at
// the first byte that broke it.
bool DecodeUtf8Sequence(std::string_view text, size_t& i, std::u16string& out) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  int length;
  uint32_t codePoint;
  // The second byte's range excludes overlongs, surrogates and values above U+10FFFF.
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;
    // Without this limit ED A0 80 would decode to the surrogate U+D800; instead A0 is refused and
    // the three bytes give three U+FFFD.
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    // Stray continuation bytes and leads that no valid sequence uses are replaced one at a time.
    out.push_back(kReplacement);
    ++i;
    return false;
  }
  size_t next = i + 1;
  for (int k = 1; k < length; ++k, ++next) {
    const unsigned char low = k == 1 ? secondLow : 0x80;
    const unsigned char high = k == 1 ? secondHigh : 0xBF;
    // The byte that broke the sequence is not consumed: E2 41 gives U+FFFD, and the next call
    // starts at 'A'. Text that ends too early takes the same path.
    if (next >= text.size() || !InRange(static_cast<unsigned char>(text[next]), low, high)) {
      out.push_back(kReplacement);
      i = next;
      return false;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  AppendCodePoint(out, codePoint);
  i = next;
  return true;
}

// Expects a code point up to 0x10FFFF that is not a surrogate; it checks neither, and WideToUtf8
// replaces lone surrogates before calling. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// ---- Other code pages through iconv ----

struct CodePageName {
  unsigned codePage;
  const char* iconvName;
  // One byte per character with no state, so a 256-entry table is exact.
  // (Windows-1255 and -1258 are left out: iconv composes their combining marks.)
  bool singleByte;
};

// The five bytes Windows-1252 leaves undefined. iconv refuses them; Windows
// maps each to the C1 control of the same value, both ways, so texts that
// carry them survive a round trip.
constexpr unsigned char kCp1252Holes[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsCp1252Hole(unsigned char byte) {
  for (const unsigned char hole : kCp1252Holes)
    if (hole == byte) return true;
  return false;
}

constexpr CodePageName kCodePageNames[] = {
    {874, "CP874", true},     {932, "CP932", false},    {936, "CP936", false},   {949, "CP949", false},
    {950, "CP950", false},    {1250, "CP1250", true},   {1251, "CP1251", true},  {1252, "CP1252", true},
    {1253, "CP1253", true},   {1254, "CP1254", true},   {1255, "CP1255", false}, {1256, "CP1256", true},
    {1257, "CP1257", true},   {1258, "CP1258", false},  {20127, "ASCII", true},  {28591, "ISO-8859-1", true},
};

// Naming the byte order lets char16_t buffers go to iconv as they are, with no byte order mark
// expected or written.
const char* const kWideName = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// iconv_open reports failure with this value, not with null.
const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// Converts between one code page and UTF-16. iconv descriptors keep state, so
// each conversion holds the converter's lock; the single-byte tables are
// built once in the constructor and read without it.
class CodePageConverter {
 public:
  explicit CodePageConverter(const CodePageName& name)
      : toWide_(iconv_open(kWideName, name.iconvName)),
        fromWide_(iconv_open(name.iconvName, kWideName)),
        codePage_(name.codePage) {
    // Runs in the constructor, before another thread can reach the object, so the tables are
    // filled without the lock.
    if (name.singleByte && Valid()) BuildTables();
  }
  ~CodePageConverter() {
    if (toWide_ != kNoDescriptor) iconv_close(toWide_);
    if (fromWide_ != kNoDescriptor) iconv_close(fromWide_);
  }
  CodePageConverter(const CodePageConverter&) = delete;
  CodePageConverter& operator=(const CodePageConverter&) = delete;

  // Both directions must open; a page that iconv can only read or only write is not used.
  bool Valid() const { return toWide_ != kNoDescriptor && fromWide_ != kNoDescriptor; }

  std::u16string Decode(std::string_view text) {
    std::u16string out;
    if (hasTables_) {
      out.resize(text.size());
      for (size_t i = 0; i < text.size(); ++i) out[i] = decodeTable_[static_cast<unsigned char>(text[i])];
      return out;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    DecodeLocked(text, out);
    return out;
  }

  std::string Encode(std::u16string_view text) {
    std::string out;
    if (hasTables_) {
      out.reserve(text.size());
      for (size_t i = 0; i < text.size(); ++i) {
        const auto it = encodeTable_.find(text[i]);
        // The tables hold no surrogates, so a surrogate always ends up as '?'.
        out.push_back(it != encodeTable_.end() ? it->second : '?');
        // Skips the second half of a pair, so a character beyond U+FFFF costs one '?' and not two.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
      }
      return out;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    EncodeLocked(text, out);
    return out;
  }

 private:
  void BuildTables() {
    for (int byte = 0; byte < 256; ++byte) {
      const char narrow = static_cast<char>(byte);
      std::u16string wide;
      DecodeLocked(std::string_view(&narrow, 1), wide);
      // Overrides the U+FFFD that iconv's refusal produced, so byte 0x81 decodes to U+0081 and
      // encodes back to 0x81.
      if (codePage_ == 1252 && IsCp1252Hole(static_cast<unsigned char>(byte))) wide.assign(1, static_cast<char16_t>(byte));
      // Leaves hasTables_ false, so the page keeps working through iconv and the partly filled
      // tables are not read.
      if (wide.size() != 1) return;  // not a plain single-byte page after all
      decodeTable_[static_cast<size_t>(byte)] = wide[0];
      // Undefined bytes decode to U+FFFD but get no way back, so U+FFFD encodes as '?'. If two
      // bytes gave the same character, emplace would keep the lower byte.
      if (wide[0] != kReplacement) encodeTable_.emplace(wide[0], narrow);
    }
    hasTables_ = true;
  }

  // Malformed or unmappable bytes become U+FFFD, one per byte.
  void DecodeLocked(std::string_view text, std::u16string& out) {
    char16_t chunk[1024];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    // Returns the descriptor to its initial state, so nothing from an earlier text carries over.
    iconv(toWide_, nullptr, nullptr, nullptr, nullptr);
    // Once the input is used up, a last call flushes a character the
    // converter may still hold (waiting for a combining mark).
    bool flushing = inLeft == 0;
    for (;;) {
      char* outPtr = reinterpret_cast<char*>(chunk);
      size_t outLeft = sizeof(chunk);
      const size_t result = flushing ? iconv(toWide_, nullptr, nullptr, &outPtr, &outLeft)
                                     : iconv(toWide_, &in, &inLeft, &outPtr, &outLeft);
      // Saved at once, because the append below may allocate and change errno.
      const int error = errno;
      out.append(chunk, (sizeof(chunk) - outLeft) / sizeof(char16_t));
      if (result != static_cast<size_t>(-1)) {
        if (flushing) return;
        flushing = inLeft == 0;
        continue;
      }
      // The chunk was full; its content is already in out, so the loop goes on with an empty chunk
      // from where iconv stopped.
      if (error == E2BIG) continue;
      // Only a malformed (EILSEQ) or cut-off (EINVAL) sequence is repaired below; other errors end
      // the conversion with what was decoded so far.
      if (flushing || (error != EILSEQ && error != EINVAL) || inLeft == 0) return;
      outPtr = reinterpret_cast<char*>(chunk);
      outLeft = sizeof(chunk);
      // Writes out a character the converter still holds before the U+FFFD, keeping the order, and
      // resets the state.
      iconv(toWide_, nullptr, nullptr, &outPtr, &outLeft);
      out.append(chunk, (sizeof(chunk) - outLeft) / sizeof(char16_t));
      out.push_back(kReplacement);
      // Skips a single byte, so decoding resumes right behind it. In page 949, 'A' followed by a
      // final 0x81 gives 'A' and U+FFFD.
      ++in;
      --inLeft;
    }
  }

  // Characters the code page lacks (and lone surrogates) become '?', one per
  // character.
  void EncodeLocked(std::u16string_view text, std::string& out) {
    char chunk[2048];
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
    size_t inLeft = text.size() * sizeof(char16_t);
    iconv(fromWide_, nullptr, nullptr, nullptr, nullptr);
    // The last call writes any shift sequence that ends the output.
    bool flushing = inLeft == 0;
    for (;;) {
      char* outPtr = chunk;
      size_t outLeft = sizeof(chunk);
      const size_t result = flushing ? iconv(fromWide_, nullptr, nullptr, &outPtr, &outLeft)
                                     : iconv(fromWide_, &in, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      out.append(chunk, sizeof(chunk) - outLeft);
      if (result != static_cast<size_t>(-1)) {
        if (flushing) return;
        flushing = inLeft == 0;
        continue;
      }
      if (error == E2BIG) continue;
      if (flushing || (error != EILSEQ && error != EINVAL) || inLeft < sizeof(char16_t)) return;
      // Finds the refused character from the bytes left: with 5 units (10 bytes) and 6 bytes left,
      // it is unit 2.
      const size_t index = (text.size() * sizeof(char16_t) - inLeft) / sizeof(char16_t);
      size_t skip = 1;
      // A whole pair is skipped together, so the rest does not begin with a lone low surrogate.
      if (IsHighSurrogate(text[index]) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) skip = 2;
      out.push_back('?');
      in += skip * sizeof(char16_t);
      inLeft -= skip * sizeof(char16_t);
      iconv(fromWide_, nullptr, nullptr, nullptr, nullptr);
    }
  }

  iconv_t toWide_;
  iconv_t fromWide_;
  unsigned codePage_;
  std::mutex mutex_;
  // Set only at the end of BuildTables and fixed once the constructor returns, which is why Decode
  // and Encode may read it without the lock.
  bool hasTables_ = false;
  std::array<char16_t, 256> decodeTable_{};
  std::unordered_map<char16_t, char> encodeTable_;
};

// Null for unknown code pages or when iconv lacks the conversion.
CodePageConverter* ConverterFor(unsigned codePage) {
  static std::mutex mutex;
  static std::map<unsigned, std::unique_ptr<CodePageConverter>> converters;
  // Held while a converter is built too, so threads asking for the same page at once get one
  // shared converter.
  std::lock_guard<std::mutex> lock(mutex);
  const auto cached = converters.find(codePage);
  if (cached != converters.end()) return cached->second.get();
  std::unique_ptr<CodePageConverter> converter;
  for (const CodePageName& name : kCodePageNames) {
    if (name.codePage != codePage) continue;
    converter = std::make_unique<CodePageConverter>(name);
    // The null is stored like a converter, so a page that iconv lacks is not tried again on later
    // calls.
    if (!converter->Valid()) converter.reset();
    break;
  }
  // Entries are never erased and the map owns each converter by pointer, so the returned pointer
  // stays valid as the map grows.
  return converters.emplace(codePage, std::move(converter)).first->second.get();
}

unsigned ActualCodePage(unsigned codePage) { return codePage == kCodePageSystem ? kSystemCodePage : codePage; }

}  // namespace

bool IsWellFormedUtf8(std::string_view text) {
  std::u16string scratch;
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    scratch.clear();
    // Judges by the result and not by the output, so a properly encoded U+FFFD in the text still
    // counts as well-formed.
    if (!DecodeUtf8Sequence(text, i, scratch)) return false;
  }
  return true;
}

bool IsLeadByteOf(unsigned codePage, unsigned char byte) {
  switch (codePage) {
    case 932:
      // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana, which must not
      // swallow the next byte.
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
      return byte >= 0x81 && byte <= 0xFE;
    default:
      return false;
  }
}

std::u16string Utf8ToWide(std::string_view text) {
  std::u16string out;
  // Enough for any input: a sequence never gives more UTF-16 units than it has bytes.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
    } else {
      // The result can be ignored, since a bad sequence has already added its U+FFFD and moved i
      // on.
      DecodeUtf8Sequence(text, i, out);
    }
  }
  return out;
}

std::string WideToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Joins the pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      // A lone surrogate has no valid UTF-8 form, so U+FFFD is written for it.
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::u16string MultiByteToWideString(std::string_view text, unsigned codePage) {
  // Resolved before the UTF-8 test, so a system code page that is UTF-8 takes the hand-written
  // path as well.
  codePage = ActualCodePage(codePage);
  if (text.empty()) return {};
  if (codePage == kCodePageUtf8) return Utf8ToWide(text);
  CodePageConverter* converter = ConverterFor(codePage);
  // An empty result for non-empty text means the page has no converter.
  return converter != nullptr ? converter->Decode(text) : std::u16string();
}

std::string WideToMultiByteString(std::u16string_view text, unsigned codePage) {
  codePage = ActualCodePage(codePage);
  if (text.empty()) return {};
  if (codePage == kCodePageUtf8) return WideToUtf8(text);
  CodePageConverter* converter = ConverterFor(codePage);
  return converter != nullptr ? converter->Encode(text) : std::string();
}

std::vector<uint32_t> Utf16ToCodePoints(std::u16string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      out.push_back(0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // Unlike WideToUtf8, this passes a lone surrogate through unchanged, so the result may hold
      // values from 0xD800 to 0xDFFF.
      out.push_back(unit);
    }
  }
  return out;
}

}  // namespace qx::client::platform
