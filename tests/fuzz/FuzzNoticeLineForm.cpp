// A notice line from arbitrary bytes: the split must not crash, the parts of
// a sender or tag line come from the text itself, and a plain line keeps the
// whole text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/NoticeLineForm.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzNoticeLineForm)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const qx::game::NoticeLineParts parts = qx::game::ParseNoticeLine(text);
  switch (parts.form) {
    case qx::game::NoticeForm::kPlain:
      if (parts.message != text) Fail("a plain line lost its text");
      break;
    case qx::game::NoticeForm::kSender:
      if (parts.sender + " " + parts.middle + parts.message != text) Fail("the sender parts are not the text");
      break;
    case qx::game::NoticeForm::kTagged:
    case qx::game::NoticeForm::kTip:
      if (text.compare(0, parts.tag.size() + 2, "[" + parts.tag + "]") != 0) Fail("the tag is not the text's");
      if (parts.tag.size() > 26) Fail("a tag past 27 characters");
      break;
  }
  (void)qx::game::GetNoticeKeywordColour(text);
  (void)qx::game::PulseNoticeColour(qx::game::GetNoticeKeywordColour(text), static_cast<double>(size) * 0.37);
  return 0;
}
