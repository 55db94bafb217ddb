// Table cells written as small text templates ('Lv {$level}',
// '{upper($name)}', '{commify($score)}'): every part between "{" and the
// next "}" is a placeholder that a caller's resolver fills, optionally
// through a named filter. Nothing here depends on the process locale: case
// goes through one fixed byte table and "money" through a fixed English
// (United States) format.
#pragma once

#include <functional>
#include <string>

namespace qx::script {

// Reference text to value text; the caller decides what references mean.
using TemplateResolver = std::function<std::string(const std::string& reference)>;

// Copies everything outside braces; "{}" vanishes; "{a, b}" resolves each
// part and joins them with ", "; "{$x}" resolves the whole content;
// "{f(x)}" resolves x and applies the filter f; any other content is
// written as it is, without braces. An unmatched "{" is copied. An empty
// resolver throws std::bad_function_call.
std::string ExpandTextTemplate(const std::string& text, const TemplateResolver& resolver);

// "upper", "lower", "hex", "commify", "money" (names in any case); any
// other name, or a value a number filter cannot read, passes the value on.
std::string ApplyTemplateFilter(const std::string& name, const std::string& value);

// The client text encoding's case mapping: only the ASCII letters change,
// so the bytes of multi-byte characters are left as they are.
std::string TemplateUpperCopy(const std::string& text);
std::string TemplateLowerCopy(const std::string& text);

// Blank, tab, carriage return and line feed removed from both ends.
std::string TrimTemplateSpace(const std::string& text);

}  // namespace qx::script
