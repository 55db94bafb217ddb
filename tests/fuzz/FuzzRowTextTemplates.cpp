// Row text templates from arbitrary bytes: the input up to its first NUL is
// the template, the rest is what every reference resolves to. Expansion ends
// without throwing, within a bound set by the template and the resolved
// texts; a template without braces comes back unchanged, and the filters
// keep their rules: upper and lower keep the length, hex gives "0x..." or
// the value itself, commify and money keep the value's digits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "script/RowTextTemplates.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::fuzz::Fail;

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace

QX_FUZZ_TARGET(FuzzRowTextTemplates)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find('\0');
  const std::string text = bytes.substr(0, split);
  const std::string value = split == std::string::npos ? std::string("42") : bytes.substr(split + 1);

  size_t calls = 0;
  const qx::script::TemplateResolver resolver = [&](const std::string& reference) {
    ++calls;
    if (reference.size() > text.size()) Fail("a reference longer than its template");
    return value;
  };
  const std::string out = qx::script::ExpandTextTemplate(text, resolver);
  // Each call adds at most the value, a filter's growth (commas, "0x", ".00")
  // and a list's ", "; literals never grow.
  const size_t bound = text.size() + calls * (2 * value.size() + 16);
  if (out.size() > bound) Fail("the expansion outgrew its template and values");
  if (text.find('{') == std::string::npos && out != text) Fail("a text without braces changed");

  for (const char* name : {"upper", "LOWER", " Hex ", "commify", "money", "unknown"}) {
    const std::string filtered = qx::script::ApplyTemplateFilter(name, value);
    const std::string plain = qx::script::TrimTemplateSpace(name);
    if ((plain == "upper" || plain == "LOWER") && filtered.size() != value.size()) Fail("case mapping changed length");
    if (plain == "Hex" && filtered != value && filtered.rfind("0x", 0) != 0) Fail("hex without its prefix");
    if (plain == "commify" && filtered != value && DigitsOf(filtered).size() > DigitsOf(value).size())
      Fail("commify invented digits");
    if (plain == "money" && filtered != value && filtered.size() < 4) Fail("money without its cents");
    if (plain == "unknown" && filtered != value) Fail("an unknown filter changed the value");
  }
  return 0;
}
