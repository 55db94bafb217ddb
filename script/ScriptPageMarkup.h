// Turns a script window's HTML page into what the RML engine reads: the
// page's Lua script blocks are taken out (scripts of another language are
// named and dropped), the html root becomes the rml root, HTML's empty
// elements are closed as XML wants them, and a base sheet that gives the
// HTML elements their usual boxes goes before the page's own rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::script {

struct PageScriptBlock {
  std::string code;
  // Where the block's text starts in the page: line 1 is the first line.
  int line = 1;
};

struct PageMarkup {
  // The page's lines keep their numbers in it.
  std::string rml;
  std::vector<PageScriptBlock> scripts;
  // What was dropped or could not be read, one line each.
  std::vector<std::string> warnings;
};

PageMarkup ConvertPageMarkup(std::string_view html);
// A warning of the RML reader about the converted markup, with the byte
// offset it names told as the page's line.
std::string PageWarningText(const std::string& warning, std::string_view rml);

// The sheet the page's rules are laid over.
std::string_view PageBaseSheet();

}  // namespace qx::script
