// The language service: what the client knows about the encoding of the
// chosen language (its id for the login request, the code page of its
// narrow texts, the bytes a character takes in byte limits), and the
// conversions of narrow texts for the wide-text functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::text {

// A text extent in device pixels.
struct TextExtent {
  int cx = 0;
  int cy = 0;
};

// Where wide text is measured and drawn. The classic text renderer supplies
// the real one; until then measuring and drawing answer false.
class ITextDevice {
 public:
  virtual ~ITextDevice() = default;
  // The extent of count UTF-16 units of text.
  virtual bool GetTextExtentPoint32W(const char16_t* text, int count, TextExtent& size) = 0;
  // Draws count UTF-16 units of text at (x, y).
  virtual bool TextOutW(int x, int y, const char16_t* text, int count) = 0;
};

// Settings of a language folder without a usable "LanguageId".
inline constexpr uint8_t kDefaultLanguageId = 0;
inline constexpr int kDefaultCodePage = 65001;
inline constexpr int kDefaultUtf8Bytes = 2;

class CLanguageService {
 public:
  // Reads the settings of ".\Data\Local\<code>\config.ini" and makes this
  // the global service (a later instance replaces an earlier one).
  explicit CLanguageService(std::string languageCode);
  ~CLanguageService();
  CLanguageService(const CLanguageService&) = delete;
  CLanguageService& operator=(const CLanguageService&) = delete;

  // The global instance, null before the boot makes it and after shutdown.
  static CLanguageService* Global();

  // Reads the three settings of the language folder's config.ini.
  void LoadConfig(const std::string& languageCode);

  const std::string& LanguageCode() const { return code_; }
  uint8_t GetLanguageId() const { return languageId_; }
  int GetCodePage() const { return codePage_; }
  // At least 1: windows divide byte limits by it.
  int GetUtf8Bytes() const { return utf8Bytes_; }

  // True for well-formed UTF-8; the empty text counts as UTF-8.
  static bool IsUtf8(std::string_view text);
  // UTF-8 when the text is well-formed UTF-8, else the service's code page
  // (UTF-8 again when that page converts nothing). Returns the units
  // produced; 0 with an empty output for an empty text or a failure.
  int ToWide(std::u16string& out, std::string_view text) const;
  // Encodes into codePage; the bytes produced, 0 with an empty output for an
  // empty text or a code page that converts nothing.
  static int ToMultiByte(std::string& out, std::u16string_view text, int codePage);
  // Full-width forms U+FF01..U+FF5A to ASCII, U+3000 to a space.
  static char16_t ToHalfWidthChar(char16_t unit);
  // The text with full-width forms folded, re-encoded (see the source for
  // the output's code page).
  void NormalizeWidth(std::string& out, std::string_view text) const;

  // Measure and draw a narrow text through the device; the whole text is
  // used, the length argument is not. False without a device.
  bool GetTextExtentPoint(ITextDevice* device, std::string_view text, int length, TextExtent& size) const;
  static bool GetTextExtentPointW(ITextDevice* device, const char16_t* text, int count, TextExtent& size);
  bool TextOut(ITextDevice* device, int x, int y, std::string_view text, int length) const;

 private:
  std::string code_;
  uint8_t languageId_ = kDefaultLanguageId;
  int codePage_ = kDefaultCodePage;
  int utf8Bytes_ = kDefaultUtf8Bytes;
};

// Where to split a wide text into two lines: the space nearest its middle
// (a tie goes to the later one), or the middle when there is none.
size_t FindMiddleBreak(std::u16string_view text);

// Whether byte begins a double-byte character in the global service's code
// page (never without a service, for single-byte pages or UTF-8).
bool IsServiceLeadByte(unsigned char byte);

}  // namespace qx::text
