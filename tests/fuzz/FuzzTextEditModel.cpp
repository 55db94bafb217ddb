// Drives the text edit model with a byte-coded sequence of typed characters,
// pastes, editing keys, selections, clipboard commands and undo under one of
// the box filters, and checks after every step that the text keeps to the
// filter and the length limit, that caret and selection stay on whole units,
// that a password box never reaches the clipboard and that an accepted paste
// gives what typing the same characters gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Clipboard.h"
#include "platform/TextEditModel.h"
#include "platform/VirtualKeys.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace qx::client::platform;

namespace {

constexpr unsigned kFlagChoices[] = {0x00, 0x01, 0x21, 0x02, 0x10, 0x03, 0x31, 0x12};

// Characters that exercise the filters: digits, letters, signs, full-width
// forms, Thai, surrogate halves, editing controls and line breaks.
constexpr char16_t kPalette[] = {
    u'0', u'5', u'9', u'-', u'a', u'z', u'A', u'Z', u' ', u'!', u'~', 0xFF11, 0xFF21, 0xFF41, 0x3000,
    0x0E01, 0x0E2F, 0x0E30, 0x0E3A, 0xD83D, 0xDE00, 0xDBFF, 0xDC00, 8, 3, 22, 24, 13, 10, 9, 1, 0x7F, 0x20AC,
};

constexpr unsigned kEditKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR,
                              VK_NEXT, VK_DELETE, VK_INSERT, VK_A, VK_BACK, VK_RETURN};

class ByteSource {
 public:
  ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

char16_t NextChar(ByteSource& in) {
  const uint8_t b = in.Next();
  if ((b & 0x80) != 0) return static_cast<char16_t>(in.Next() << 8 | in.Next());
  return kPalette[b % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool CharacterAllowed(unsigned flags, char16_t c, size_t index) {
  if ((flags & kTextFilterDigits) != 0) {
    return IsDigit(c) || (c == u'-' && (flags & kTextFilterLeadingMinus) != 0 && index == 0);
  }
  if ((flags & kTextFilterUpperAlnum) != 0) return IsDigit(c) || (c >= u'A' && c <= u'Z');
  if ((flags & kTextFilterRestricted) != 0) {
    return (c >= 0x21 && c <= 0x7E) || (c >= 0x0E01 && c <= 0x0E2E) || (c >= 0x0E30 && c <= 0x0E3A);
  }
  return c >= 0x20 && c != 0x7F;
}

bool OnUnitBoundary(const std::u16string& text, size_t index) {
  if (index > text.size()) return false;
  if (index == 0 || index == text.size()) return true;
  return !(IsHigh(text[index - 1]) && IsLow(text[index])) && !(text[index - 1] == u'\r' && text[index] == u'\n');
}

void CheckModel(const TextEditModel& model, unsigned flags, size_t maxLength) {
  const std::u16string& text = model.Text();
  if (maxLength != 0 && text.size() > maxLength) std::abort();
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      // Line breaks only as "\r\n", only in multi-line boxes.
      if (!model.IsMultiLine()) std::abort();
      if (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')) std::abort();
      if (c == u'\n' && (i == 0 || text[i - 1] != u'\r')) std::abort();
      continue;
    }
    if (IsHigh(c)) {
      if (flags != 0 || i + 1 >= text.size() || !IsLow(text[i + 1])) std::abort();
      ++i;
      continue;
    }
    if (IsLow(c)) std::abort();  // a low half without its high half
    if (!CharacterAllowed(flags, c, i)) std::abort();
  }
  if (!OnUnitBoundary(text, model.Caret()) || !OnUnitBoundary(text, model.Anchor())) std::abort();
  if (model.FirstVisibleLine() < 0 || model.FirstVisibleLine() >= model.LineCount()) std::abort();
}

bool HasControlCharacter(const std::u16string& text) {
  for (const char16_t c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

QX_FUZZ_TARGET(FuzzTextEditModel)(const uint8_t* data, size_t size) {
  ByteSource in(data, data != nullptr ? size : 0);
  const uint8_t setup = in.Next();
  const unsigned flags = kFlagChoices[setup % (sizeof(kFlagChoices) / sizeof(kFlagChoices[0]))];
  const size_t maxLength = in.Next() % 24;  // 0: no limit
  const bool password = (setup & 0x40) != 0;
  // Signed numeric boxes are single-line: a line break could stand before the sign.
  const bool multiLine = (setup & 0x80) != 0 && (flags & kTextFilterLeadingMinus) == 0;

  TextEditModel model;
  model.SetFilterFlags(flags);
  model.SetMaxLength(maxLength);
  model.SetPassword(password);
  model.SetMultiLine(multiLine);
  MemoryClipboard clipboard;

  for (int step = 0; step < 512 && !in.Empty(); ++step) {
    const uint8_t op = in.Next();
    switch (op % 8) {
      case 0:
      case 1:
        model.TypeCharacter(NextChar(in), clipboard);
        break;
      case 2: {
        std::u16string pasted;
        for (int n = in.Next() % 12; n > 0; --n) pasted.push_back(NextChar(in));
        TextEditModel typed = model;
        typed.Select(typed.Anchor(), typed.Caret());  // drops a half-typed pair, as a paste does
        const std::u16string before = model.Text();
        clipboard.WriteText(pasted);
        const bool changed = (op & 0x10) != 0 ? model.Paste(clipboard) : model.PasteText(pasted);
        if (!changed && model.Text() != before) std::abort();
        if (changed && !HasControlCharacter(pasted)) {
          for (const char16_t c : pasted) typed.TypeCharacter(c, clipboard);
          if (typed.Text() != model.Text() || typed.Caret() != model.Caret()) std::abort();
        }
        break;
      }
      case 3: {
        const uint8_t modifiers = in.Next();
        const unsigned key = kEditKeys[in.Next() % (sizeof(kEditKeys) / sizeof(kEditKeys[0]))];
        model.HandleKey(key, (modifiers & 1) != 0, (modifiers & 2) != 0, clipboard);
        break;
      }
      case 4: {
        const size_t anchor = in.Next() % 40;
        const size_t caret = in.Next() % 40;
        model.Select(anchor, caret);
        break;
      }
      case 5:
        model.Undo();
        break;
      case 6: {
        clipboard.WriteText(u"\u2603");
        const uint8_t which = in.Next() % 4;
        if (which == 0) model.TypeCharacter(kCharCopy, clipboard);
        else if (which == 1) model.TypeCharacter(kCharCut, clipboard);
        else if (which == 2) model.Cut(clipboard);
        else model.DeleteSelection();
        if (password && clipboard.Text() != u"\u2603") std::abort();
        break;
      }
      default:
        model.SetVisibleLineCount(in.Next() % 4);
        model.ScrollLines(static_cast<int8_t>(in.Next()));
        break;
    }
    CheckModel(model, flags, maxLength);
  }
  return 0;
}
