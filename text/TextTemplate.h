// Text templates: placeholders in braces expanded with named, live values of
// the game ("Lv {$Level}", "{COMMIFY($Gold)}"), for texts such as the main
// window's title.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qx::text {

// How a bound variable is read and printed.
enum class TemplateValueKind : int {
  U8 = 0,
  I16 = 1,
  U16 = 2,
  I32 = 3,
  U32 = 4,
  Counter = 5,  // unsigned 32-bit
  Float = 6,    // "%f"
  Text = 7,     // NUL-terminated narrow text
};

class TextTemplate {
 public:
  // Binds "$" + name to a live variable, which must outlive the binding; a
  // second binding of the name replaces the first.
  void Bind(std::string_view name, const void* address, TemplateValueKind kind);
  // Bind with type code 4 (a 32-bit integer) and 5 (unsigned 32-bit).
  void RegisterInt(std::string_view name, const int32_t* address) { Bind(name, address, TemplateValueKind::U32); }
  void RegisterUInt(std::string_view name, const uint32_t* address) { Bind(name, address, TemplateValueKind::Counter); }
  // The template with each "{...}" replaced by FormatValue of its body.
  std::string Expand(std::string_view text) const;
  // One placeholder body: "$Name", or "MODIFIER($Name)" with UPPER, LOWER,
  // HEX, COMMIFY or MONEY; anything else comes back with its braces.
  std::string FormatValue(std::string_view body) const;
  // The printed value bound to reference ("$Name"), or the reference itself.
  std::string ValueToString(std::string_view reference) const;

 private:
  struct Binding {
    const void* address;
    TemplateValueKind kind;
  };
  std::unordered_map<std::string, Binding> bindings_;
};

// The client's one template store.
TextTemplate& GetTextTemplate();

// "0x" and the upper-case hexadecimal digits of the leading unsigned 32-bit
// number of the text; the text itself when it has none.
std::string FormatHexText(std::string_view value);
// The leading signed 64-bit number with "," between groups of three digits.
std::string CommifyNumberText(std::string_view value);
// The same with "." between the groups.
std::string FormatMoneyText(std::string_view value);

}  // namespace qx::text
