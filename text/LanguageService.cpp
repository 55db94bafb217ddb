/*
 * Holds the chosen language's encoding settings and converts its narrow texts to UTF-16 and back.
 * Constructing a service makes it the global one and reads its settings, which later conversions
 * use. Measuring and drawing widen the text first and then pass it to a device. Conversions stop
 * at the first NUL, as they would for a C string.
 */
#include "text/LanguageService.h"

#include <utility>

#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "platform/TextEditModel.h"

namespace qx::text {

namespace {

// Not owned; it points to the service constructed last, while that one lives.
CLanguageService* g_languageService = nullptr;

constexpr int kUtf8CodePage = 65001;

// A code page number from a settings file; negative numbers name no page.
unsigned AsCodePage(int codePage) { return codePage < 0 ? 0xFFFFFFFFu : static_cast<unsigned>(codePage); }

}  // namespace

CLanguageService::CLanguageService(std::string languageCode) {
  g_languageService = this;
  LoadConfig(languageCode);
}

// Clears the pointer only if it is still its own, so destroying an older service leaves a newer
// one in place.
CLanguageService::~CLanguageService() {
  if (g_languageService == this) g_languageService = nullptr;
}

CLanguageService* CLanguageService::Global() { return g_languageService; }

void CLanguageService::LoadConfig(const std::string& languageCode) {
  code_ = languageCode;
  const std::string path = ".\\Data\\Local\\" + languageCode + "\\config.ini";
  const int languageId = clientconfig::ReadIniInt(path, "Config", "LanguageId", -1);
  // Without a LanguageId the other two keys are not read and all three settings take their
  // defaults.
  if (languageId == -1) {
    languageId_ = kDefaultLanguageId;
    codePage_ = kDefaultCodePage;
    utf8Bytes_ = kDefaultUtf8Bytes;
    return;
  }
  // Only the low byte is kept: 258 becomes 2.
  languageId_ = static_cast<uint8_t>(languageId & 0xFF);
  codePage_ = clientconfig::ReadIniInt(path, "Config", "CodePage", kDefaultCodePage);
  utf8Bytes_ = clientconfig::ReadIniInt(path, "Config", "UTF8Bytes", kDefaultUtf8Bytes);
  // Windows divide their byte limits by this value.
  if (utf8Bytes_ < 1) {
    ClientLogWrite("[Language] %s: UTF8Bytes %d is below 1, 1 is used\r\n", path.c_str(), utf8Bytes_);
    utf8Bytes_ = 1;
  }
}

// Plain ASCII passes too, since it is well-formed UTF-8.
bool CLanguageService::IsUtf8(std::string_view text) {
  return client::platform::IsWellFormedUtf8(text.substr(0, text.find('\0')));
}

int CLanguageService::ToWide(std::u16string& out, std::string_view text) const {
  out.clear();
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return 0;
  // The text itself decides before the setting does: bytes that form valid UTF-8 are read as UTF-8
  // even when the language has another code page.
  const unsigned source = IsUtf8(text) ? kUtf8CodePage : AsCodePage(codePage_);
  out = client::platform::MultiByteToWideString(text, source);
  if (out.empty()) out = client::platform::MultiByteToWideString(text, kUtf8CodePage);
  out = out.substr(0, out.find(u'\0'));
  return static_cast<int>(out.size());
}

int CLanguageService::ToMultiByte(std::string& out, std::u16string_view text, int codePage) {
  out.clear();
  text = text.substr(0, text.find(u'\0'));
  if (text.empty()) return 0;
  out = client::platform::WideToMultiByteString(text, AsCodePage(codePage));
  out = out.substr(0, out.find('\0'));
  return static_cast<int>(out.size());
}

char16_t CLanguageService::ToHalfWidthChar(char16_t unit) { return client::platform::FoldFullWidthChar(unit); }

// Widens the text, folds each unit and encodes it again, in UTF-8 if the input was UTF-8 and in
// the service's code page otherwise; language 3 swaps the two. The output is cleared before the
// input is read, so text must not view out's own bytes.
void CLanguageService::NormalizeWidth(std::string& out, std::string_view text) const {
  out.clear();
  const bool utf8 = IsUtf8(text);
  // Language 3 keeps its typed text in the other encoding.
  const bool toUtf8 = languageId_ != 3 ? utf8 : !utf8;
  const int codePage = toUtf8 ? kUtf8CodePage : codePage_;
  std::u16string wide;
  // An empty text or a failed conversion leaves the output empty.
  if (ToWide(wide, text) == 0) return;
  for (char16_t& unit : wide) unit = ToHalfWidthChar(unit);
  ToMultiByte(out, wide, codePage);
}

bool CLanguageService::GetTextExtentPoint(ITextDevice* device, std::string_view text, int /*length*/,
                                          TextExtent& size) const {
  std::u16string wide;
  ToWide(wide, text);
  return GetTextExtentPointW(device, wide.c_str(), static_cast<int>(wide.size()), size);
}

// The count is in UTF-16 units, so a character outside the basic plane counts as two.
bool CLanguageService::GetTextExtentPointW(ITextDevice* device, const char16_t* text, int count, TextExtent& size) {
  return device != nullptr && device->GetTextExtentPoint32W(text, count, size);
}

bool CLanguageService::TextOut(ITextDevice* device, int x, int y, std::string_view text, int /*length*/) const {
  std::u16string wide;
  ToWide(wide, text);
  return device != nullptr && device->TextOutW(x, y, wide.c_str(), static_cast<int>(wide.size()));
}

size_t FindMiddleBreak(std::u16string_view text) {
  const size_t n = text.size();
  const size_t m = n / 2;
  // The last space among the first m units.
  size_t b = std::u16string_view::npos;
  for (size_t i = 0; i < m; ++i)
    if (text[i] == u' ') b = i;
  // The offset from m of the first space after m (a space at m counts for neither).
  size_t c = 0;
  for (size_t i = m + 1; i < n; ++i) {
    if (text[i] == u' ') {
      c = i - m;
      break;
    }
  }
  // With no space in the first half, c is the distance to the next space, or 0, which leaves the
  // plain middle.
  if (b == std::u16string_view::npos) return m + c;
  // For "ab cdef gh", m is 5, b is 2 and c is 2; 2 is not more than 5 - 2, so the break is the
  // space at 7.
  if (c != 0 && c <= m - b) return m + c;
  return b;
}

bool IsServiceLeadByte(unsigned char byte) {
  const CLanguageService* service = CLanguageService::Global();
  return service != nullptr && client::platform::IsLeadByteOf(AsCodePage(service->GetCodePage()), byte);
}

}  // namespace qx::text
