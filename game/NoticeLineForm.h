// The parts of a notice line that the framed and tagged board styles draw
// apart: a sender form "(name) [group]: text", a tag form "[tag] text" (the
// tip form when the tag is "Dica"), and a plain line; and the colour a tag's
// words give it.
#pragma once

#include <cstdint>
#include <string>

namespace qx::game {

enum class NoticeForm { kPlain = 0, kTagged = 1, kTip = 2, kSender = 3 };

struct NoticeLineParts {
  NoticeForm form = NoticeForm::kPlain;
  std::string tag;      // tag form: between "[" and "]"
  std::string sender;   // sender form: "(name)" with its parentheses
  std::string middle;   // sender form: "[group]" with its brackets
  std::string message;  // the rest (the whole text for a plain line)
};

struct NoticeRgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const NoticeRgb&) const = default;
};

// Splits a line whose style byte is 0 into its form and parts.
NoticeLineParts ParseNoticeLine(const std::string& text);

// The colour of the first keyword found in the lower-cased text.
NoticeRgb GetNoticeKeywordColour(const std::string& text);

// A pulsing tag's colour at a clock reading in seconds: between the colour's
// light tint (45 % of the way to white) and the colour itself, every 1.1 s.
NoticeRgb PulseNoticeColour(NoticeRgb colour, double seconds);

}  // namespace qx::game
