/*
 * Rewrites an HTML page in a chain of passes over one string: the script blocks come out, the
 * declarations are blanked, the empty elements closed, the root renamed and the base sheet put in.
 * The passes search the text without parsing it. What they cut out of the middle leaves its
 * newlines behind, which lets PageWarningText turn a byte offset in the result back into a line of
 * the page.
 */
#include "script/ScriptPageMarkup.h"

#include <algorithm>
#include <cctype>

namespace qx::script {

namespace {

// HTML's elements that never hold anything and are written without a close.
constexpr const char* kEmptyElements[] = {"meta", "link", "br", "hr", "img", "input", "base", "col", "embed",
                                          "source", "wbr", "area", "param", "track"};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The next place at or after `from` where `word` starts, compared without case.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from) {
  if (word.empty() || text.size() < word.size()) return std::string_view::npos;
  for (size_t at = from; at + word.size() <= text.size(); ++at) {
    bool same = true;
    for (size_t i = 0; i < word.size() && same; ++i) same = Lower(text[at + i]) == Lower(word[i]);
    if (same) return at;
  }
  return std::string_view::npos;
}

// A tag opening of the name at `at`: "<name" followed by a space, '/' or '>'.
size_t FindTag(std::string_view text, std::string_view open, size_t from) {
  // The byte after the name decides: "<col" is found in "<col span=2>" and passed over in
  // "<colgroup>". A name that ends the text counts as not found, so a byte follows the name at any
  // place returned.
  for (size_t at = FindNoCase(text, open, from); at != std::string_view::npos; at = FindNoCase(text, open, at + 1)) {
    const size_t next = at + open.size();
    if (next >= text.size()) return std::string_view::npos;
    const char c = text[next];
    if (c == '>' || c == '/' || std::isspace(static_cast<unsigned char>(c)) != 0) return at;
  }
  return std::string_view::npos;
}

// The value of an attribute inside one opening tag's text, lower-cased.
std::string AttributeOf(std::string_view tag, std::string_view name) {
  for (size_t at = FindNoCase(tag, name, 0); at != std::string_view::npos; at = FindNoCase(tag, name, at + 1)) {
    // Whitespace must stand before the name, so asking for "type" does not stop at "data-type".
    if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) continue;
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])) != 0) ++p;
    // A name that goes on, as in "typeface=x", or that has no value is passed over as well.
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])) != 0) ++p;
    if (p >= tag.size()) return {};
    const char quote = tag[p];
    size_t end = p;
    std::string value;
    if (quote == '"' || quote == '\'') {
      // A quote that is not closed gives the rest of the tag as the value.
      end = tag.find(quote, p + 1);
      value = std::string(tag.substr(p + 1, end == std::string_view::npos ? std::string_view::npos : end - p - 1));
    } else {
      while (end < tag.size() && std::isspace(static_cast<unsigned char>(tag[end])) == 0 && tag[end] != '>') ++end;
      value = std::string(tag.substr(p, end - p));
    }
    std::transform(value.begin(), value.end(), value.begin(), Lower);
    return value;
  }
  return {};
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
  return text;
}

// Takes the script blocks out of the text; Lua ones go to the scripts.
std::string TakeScripts(std::string_view html, PageMarkup& out) {
  std::string rest;
  size_t from = 0;
  while (true) {
    const size_t open = FindTag(html, "<script", from);
    if (open == std::string_view::npos) break;
    rest.append(html.substr(from, open - from));
    const size_t tagEnd = html.find('>', open);
    if (tagEnd == std::string_view::npos) {
      out.warnings.push_back("a script tag is not closed; the page ends there");
      return rest;
    }
    const std::string_view tag = html.substr(open, tagEnd - open);
    const std::string type = AttributeOf(tag, "type");
    size_t bodyStart = tagEnd + 1, bodyEnd = bodyStart, after = bodyStart;
    // A self-closed script tag has no body, and the page goes on right after it.
    if (!tag.empty() && tag.back() == '/') {
      bodyEnd = bodyStart;
    } else {
      // The first "</script" ends the block, even one inside a Lua string.
      const size_t close = FindNoCase(html, "</script", bodyStart);
      if (close == std::string_view::npos) {
        out.warnings.push_back("a script block is not closed; the page ends there");
        bodyEnd = after = html.size();
      } else {
        bodyEnd = close;
        const size_t closeEnd = html.find('>', close);
        after = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
      }
    }
    std::string_view code = Trimmed(html.substr(bodyStart, bodyEnd - bodyStart));
    // The opening mark is 9 characters long and the closing one 3, hence 12 fewer. The opening
    // mark ends in '[', so the two cannot overlap, and an empty section gives an empty view.
    if (code.starts_with("<![CDATA[") && code.ends_with("]]>")) code = code.substr(9, code.size() - 12);
    const int line = 1 + static_cast<int>(std::count(html.begin(), html.begin() + static_cast<long>(bodyStart), '\n'));
    // AttributeOf gives the type in lower case, so "Text/Lua" counts. A block without a type is
    // not taken as Lua; if it is empty as well, it is dropped without a warning.
    if (type.find("lua") != std::string::npos) {
      out.scripts.push_back({std::string(code), line});
    } else if (!code.empty()) {
      out.warnings.push_back("the script at line " + std::to_string(line) + " is not Lua (type \"" + type +
                             "\") and does not run: page scripts are <script type=\"text/lua\">");
    }
    // The block's lines stay as blank lines, so the markup's line numbers
    // are the page's.
    rest.append(static_cast<size_t>(std::count(html.begin() + static_cast<long>(open),
                                               html.begin() + static_cast<long>(after), '\n')),
                '\n');
    from = after;
  }
  rest.append(html.substr(std::min(from, html.size())));
  return rest;
}

void RemoveDeclarations(std::string& text) {
  // The declaration is replaced by its own newlines and the search goes on from the same place.
  // This ends because each replacement takes one "<!doctype" away. A declaration that is not
  // closed is cut to the end of the text.
  for (size_t at = FindNoCase(text, "<!doctype", 0); at != std::string::npos; at = FindNoCase(text, "<!doctype", at)) {
    const size_t end = text.find('>', at);
    const size_t length = end == std::string::npos ? text.size() - at : end - at + 1;
    const std::string lines(static_cast<size_t>(std::count(text.begin() + static_cast<long>(at),
                                                            text.begin() + static_cast<long>(at + length), '\n')),
                            '\n');
    text.replace(at, length, lines);
  }
}

void CloseEmptyElements(std::string& text) {
  for (const char* name : kEmptyElements) {
    const std::string open = std::string("<") + name;
    for (size_t at = FindTag(text, open, 0); at != std::string::npos; at = FindTag(text, open, at + 1)) {
      const size_t end = text.find('>', at);
      if (end == std::string::npos) break;
      // "<br>" becomes "<br/>", and a tag already written that way is left alone.
      if (text[end - 1] != '/') text.insert(end, "/");
    }
  }
}

void RenameRoot(std::string& text) {
  // 5 and 6 are the lengths of "<html" and "</html", so the attributes behind the name stay.
  if (const size_t at = FindTag(text, "<html", 0); at != std::string::npos) text.replace(at, 5, "<rml");
  if (const size_t at = FindNoCase(text, "</html", 0); at != std::string::npos) text.replace(at, 6, "</rml");
}

// The sheet goes right behind the root's opening tag, ahead of the page's own head, so that page
// rules of equal weight come later and win. A page without a root gets it after the XML
// declaration, which must stay first, or else at the very start.
void InsertBaseSheet(std::string& text) {
  const std::string head = std::string("<head><style>") + std::string(PageBaseSheet()) + "</style></head>";
  size_t at = 0;
  if (const size_t root = FindTag(text, "<rml", 0); root != std::string::npos) {
    const size_t end = text.find('>', root);
    at = end == std::string::npos ? text.size() : end + 1;
  } else if (text.starts_with("<?xml")) {
    const size_t end = text.find("?>");
    at = end == std::string::npos ? text.size() : end + 2;
  }
  text.insert(at, head);
}

}  // namespace

std::string_view PageBaseSheet() {
  // One line: the page's own lines keep their numbers after it. The body
  // fills the surface, so what is placed in shares of it finds its place.
  return "body { display: block; margin: 0; padding: 0; height: 100%; font-size: 13px; color: #e8e8e8; } "
         "div, p, h1, h2, h3, h4, h5, h6, ul, ol, li, section, header, footer, main, nav, article, aside, form"
         " { display: block; } "
         "h1 { font-size: 20px; margin: 4px 0; } h2 { font-size: 17px; margin: 4px 0; }"
         " h3 { font-size: 15px; margin: 3px 0; } "
         "p { margin: 3px 0; } ul, ol { margin: 3px 0; padding-left: 16px; } "
         "b, strong { font-weight: bold; } "
         "button { display: inline-block; padding: 3px 10px; color: #ffffff; background-color: #3a4a63;"
         " border: 1px #8aa0c8; } "
         "button:hover { background-color: #4a5f80; }";
}

std::string PageWarningText(const std::string& warning, std::string_view rml) {
  static constexpr std::string_view kAtByte = "XML error at byte ";
  if (!warning.starts_with(kAtByte)) return warning;
  size_t digits = kAtByte.size();
  size_t offset = 0;
  while (digits < warning.size() && std::isdigit(static_cast<unsigned char>(warning[digits])) != 0)
    offset = offset * 10 + static_cast<size_t>(warning[digits++] - '0');
  // An offset past the end counts the lines of the whole text.
  offset = std::min(offset, rml.size());
  const int line = 1 + static_cast<int>(std::count(rml.begin(), rml.begin() + static_cast<long>(offset), '\n'));
  return "markup error at line " + std::to_string(line) + warning.substr(digits);
}

PageMarkup ConvertPageMarkup(std::string_view html) {
  PageMarkup out;
  // This must come before the other passes, which would rewrite a "<br>" or "<!doctype" inside a
  // Lua string.
  out.rml = TakeScripts(html, out);
  RemoveDeclarations(out.rml);
  CloseEmptyElements(out.rml);
  RenameRoot(out.rml);
  // This looks for the "<rml" that the pass before it has written.
  InsertBaseSheet(out.rml);
  return out;
}

}  // namespace qx::script
