// The system clipboard's text, as wide UTF-16 text, behind a slot that tests
// fill with an in-memory clipboard.
#pragma once

#include <string>
#include <string_view>

namespace qx::client::platform {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // The clipboard's text ("" when it holds none); false when it cannot be read.
  virtual bool ReadText(std::u16string& text) = 0;
  // Replaces the clipboard's content with the text; false when that failed.
  virtual bool WriteText(std::u16string_view text) = 0;
};

// The desktop clipboard through SDL (UTF-8 there); unreadable while SDL's
// video subsystem is not running.
class SdlClipboard final : public IClipboard {
 public:
  bool ReadText(std::u16string& text) override;
  bool WriteText(std::u16string_view text) override;
};

// A clipboard held in memory; `SetReadable(false)` makes it behave like a
// clipboard that cannot be opened.
class MemoryClipboard final : public IClipboard {
 public:
  bool ReadText(std::u16string& text) override;
  bool WriteText(std::u16string_view text) override;
  void SetReadable(bool readable) { readable_ = readable; }
  const std::u16string& Text() const { return text_; }

 private:
  std::u16string text_;
  bool readable_ = true;
};

// The current clipboard: the SDL one until another is set.
IClipboard& GetClipboard();
// Registers a clipboard; null puts the SDL one back.
void SetClipboard(IClipboard* clipboard);

}  // namespace qx::client::platform
