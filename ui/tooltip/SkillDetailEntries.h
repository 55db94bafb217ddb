// The skill detail the game server sends for one skill: its entries (a kind
// byte and a text each), read from the answer frame, and the header both
// presentations draw from them: the title, a subtitle and the coloured
// badges of the attack kind and the elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::ui {

// Entry kinds: 1 the title (first entry), 2 the badge line (second entry
// after a title) or a muted text, 3 success, 4 code, 5 alert, 6 warning,
// 7 section header; any other kind is plain text.
inline constexpr uint8_t kSkillDetailTitle = 1;
inline constexpr uint8_t kSkillDetailMuted = 2;
inline constexpr uint8_t kSkillDetailSuccess = 3;
inline constexpr uint8_t kSkillDetailCode = 4;
inline constexpr uint8_t kSkillDetailAlert = 5;
inline constexpr uint8_t kSkillDetailWarning = 6;
inline constexpr uint8_t kSkillDetailSection = 7;

struct SkillDetailEntry {
  uint8_t kind = 0;
  // As received: bytes of the client's code page or UTF-8.
  std::string text;
  bool operator==(const SkillDetailEntry&) const = default;
};

struct SkillDetailColor {
  int r = 0, g = 0, b = 0;
  bool operator==(const SkillDetailColor&) const = default;
};

inline constexpr SkillDetailColor kSkillDetailBlue{13, 110, 253};
inline constexpr SkillDetailColor kSkillDetailRed{220, 53, 69};
inline constexpr SkillDetailColor kSkillDetailGreen{25, 135, 84};
inline constexpr SkillDetailColor kSkillDetailIce{13, 202, 240};
inline constexpr SkillDetailColor kSkillDetailLightning{255, 193, 7};
inline constexpr SkillDetailColor kSkillDetailEarth{190, 130, 70};
inline constexpr SkillDetailColor kSkillDetailWind{132, 70, 242};

// A badge's text colour (the colour 45% of the way to white) and its
// background (28% of it, lifted a little towards blue).
SkillDetailColor SkillDetailLight(SkillDetailColor c);
SkillDetailColor SkillDetailDark(SkillDetailColor c);
// The element a text names (Portuguese, English or Spanish, any case): ice,
// poison, lightning, fire, earth or wind; blue for none.
SkillDetailColor SkillElementColor(std::string_view text);
// ASCII case-insensitive containment.
bool SkillDetailContainsNoCase(std::string_view text, std::string_view word);

struct SkillDetailBadge {
  std::string text;
  SkillDetailColor color;
  bool operator==(const SkillDetailBadge&) const = default;
};

struct SkillDetailHeader {
  bool hasTitle = false;
  std::string title;
  std::string subtitle;
  std::vector<SkillDetailBadge> badges;
  // Entries the header took from the front (0, 1 or 2); the rest are rows.
  size_t consumed = 0;
};

SkillDetailHeader ReadSkillDetailHeader(const std::vector<SkillDetailEntry>& entries);

// A row's text split at its ": " when that lies at index 1..40; false otherwise.
bool SplitSkillDetailKeyValue(const std::string& text, std::string& key, std::string& value);

// ---- The answer frame ----

inline constexpr uint8_t kSkillDetailHead = 0xF3;
inline constexpr uint8_t kSkillDetailSubCode = 0xDC;
inline constexpr size_t kSkillDetailMinSize = 8;

struct SkillDetailAnswer {
  int skill = -1;
  std::vector<SkillDetailEntry> entries;
};

// Reads a C2 answer (size, head, sub-code, skill low byte first, entry
// count, then kind, length and text per entry) as far as its entries fit;
// false for a frame that is not C2 or is shorter than 8 bytes.
bool ReadSkillDetailAnswer(const uint8_t* packet, size_t size, SkillDetailAnswer& out);

}  // namespace qx::ui
