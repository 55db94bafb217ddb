// The titles of the personal shops over the players who run one: a box of
// the shop label, the player's name and the title on up to two lines, kept
// per character record, checked every frame against the record's key and
// kind, and read by the name plates for their short title and colours.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::overhead {

// Keys are compared on their low 15 bits: bit 15 of a character key is a
// flag of the packets, not part of the key.
inline constexpr int kShopTitleKeyMask = 0x7fff;
// Titles wrap at this many bytes.
inline constexpr size_t kShopTitleWrapBytes = 36;
// The text-table entry of the shop label.
inline constexpr int kShopLabelText = 1104;

struct PersonalShopTitle {
  std::string Name;
  std::string Title;
  std::string Line1;
  std::string Line2;
  int Key = -1;
  bool Shown = false;
  int ScreenX = -1;
  int ScreenY = -1;
  int Width = 0;
  int Height = 0;
  int LabelWidth = 0;
  int LabelHeight = 0;
  bool Highlighted = false;
};

// Line1 and Line2 of a title, wrapped at kShopTitleWrapBytes on the last
// space at or before it, never inside a UTF-8 character.
void WrapShopTitle(const std::string& title, std::string& line1, std::string& line2);

class CPersonalShopTitleMap {
 public:
  static CPersonalShopTitleMap* GetInstance();

  bool AddShopTitle(int key, world::CHARACTER* character, const std::string& title);
  void CheckKeyIntegrity();
  void RenderAll();
  void RemoveTitle(world::CHARACTER* character);
  // heroKey: the hero's key (negative: no hero, every entry goes).
  void RemoveAllButHero(int heroKey);
  void RemoveAll();
  world::CHARACTER* FindCharacterByKey(int key) const;
  bool HasShopTitle(const world::CHARACTER* character) const;
  bool IsShown(const world::CHARACTER* character) const;
  bool IsHighlighted(const world::CHARACTER* character) const;
  void ShowTitle(const world::CHARACTER* character);
  void HideTitle(const world::CHARACTER* character);
  void SetDisplay(bool display) { m_bDisplay = display; }
  bool IsDisplayed() const { return m_bDisplay; }
  bool GetFullTitle(const world::CHARACTER* character, std::string& text) const;
  bool GetShortTitle(const world::CHARACTER* character, std::string& text) const;
  uint32_t GetTitleBgColor(const world::CHARACTER* character) const;
  uint32_t GetTitleColor(const world::CHARACTER* character) const;
  uint32_t GetLabelColor(const world::CHARACTER* character) const;

  // Tests: the entry of a character, null without one; the frame counter.
  const PersonalShopTitle* Find(const world::CHARACTER* character) const;
  PersonalShopTitle* Find(const world::CHARACTER* character);
  int FrameCount() const { return m_iFrameCount; }
  size_t Count() const { return titles_.size(); }
  // Draws one box (RenderAll's last step).
  void RenderTitle(const PersonalShopTitle& entry, int pkLevel) const;
  // The overlap and clamp passes of RenderAll over boxes already placed,
  // within a window of width x height pixels.
  void SeparateAndClamp(int width, int height);

 private:
  void SetTexts(PersonalShopTitle& entry, const std::string& name, const std::string& title);

  std::map<const world::CHARACTER*, std::unique_ptr<PersonalShopTitle>> titles_;
  int m_iFrameCount = 0;
  bool m_bDisplay = true;
};

// The short form of a title for the name plates: at most 14 bytes whole,
// else cut near 12 bytes on a character boundary and ".." appended.
std::string ShortShopTitle(const std::string& title);

}  // namespace qx::ui::overhead
