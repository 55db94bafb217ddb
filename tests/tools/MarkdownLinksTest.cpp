// The links of the README and docs/*.md: every relative link names a file of
// the tree, and every "#part" names a heading of the page it points to, so a
// page moved or a heading renamed fails here rather than on a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"

namespace {
namespace fs = std::filesystem;

// Reads the bytes unchanged, so carriage returns are still there for SplitLines to drop. A file
// that cannot be opened gives an empty string and no error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line break at the very end adds no empty line: "a\r\nb\n" gives "a" and "b". Dropping the
// carriage return makes a blank line of a CRLF page truly empty, which ProseLines needs to
// recognise indented code.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The anchor a heading gets: lower case, blanks to hyphens, punctuation
// dropped (letters beyond ASCII stay), a repeated heading numbered from -1.
std::string HeadingAnchor(const std::string& heading) {
  std::string anchor;
  for (const char c : heading) {
    // The character functions below are undefined for negative values, and a plain char may be
    // negative for bytes beyond ASCII.
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are copied as they are, which keeps UTF-8 letters whole: "Café (menu)"
    // becomes "café-menu". Each blank gives its own hyphen, so "A & B" becomes "a--b".
    if (byte >= 0x80 || std::isalnum(byte) != 0 || c == '-' || c == '_') {
      anchor += static_cast<char>(byte < 0x80 ? std::tolower(byte) : byte);
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

// Code the page shows (fences, indented blocks, `spans`) holds no links.
std::vector<std::string> ProseLines(const std::string& text) {
  std::vector<std::string> prose;
  bool fenced = false;
  bool indentedCode = false;
  // The line before, as it stood in the page. It is empty at the start and after a fence mark, so
  // an indented line there counts as code.
  std::string previous;
  for (std::string line : SplitLines(text)) {
    // Any line that begins with three backticks flips the state, with or without a language name
    // after them, and is itself left out.
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
      previous.clear();
      continue;
    }
    const bool indented = line.rfind("    ", 0) == 0 || line.rfind("\t", 0) == 0;
    // Indented code can begin only after an empty line and then runs on while the lines stay
    // indented. An indented line right below "- a list item" continues the item, so its links are
    // still checked.
    indentedCode = indented && (previous.empty() || indentedCode);
    previous = line;
    if (fenced || indentedCode) continue;
    prose.push_back(std::regex_replace(line, std::regex("`[^`]*`"), ""));
  }
  return prose;
}

// Both the link check and its anchors go through ProseLines, so a "# comment" inside a fenced
// shell example does not become a heading.
std::set<std::string> Anchors(const std::string& text) {
  std::set<std::string> anchors;
  std::map<std::string, int> seen;
  for (const std::string& line : ProseLines(text)) {
    std::smatch heading;
    // The lazy group and the optional hashes at the end strip a closing mark: "## Notes ##" gives
    // "Notes".
    if (!std::regex_match(line, heading, std::regex("#{1,6} +(.*?) *#* *"))) continue;
    const std::string anchor = HeadingAnchor(heading[1].str());
    // Takes the count before raising it: the first "Notes" gets "notes", the second "notes-1".
    const int n = seen[anchor]++;
    anchors.insert(n == 0 ? anchor : anchor + "-" + std::to_string(n));
  }
  return anchors;
}

// One line per link of the page that does not resolve: "page: target (why)".
std::vector<std::string> BrokenLinks(const fs::path& root, const fs::path& page) {
  std::vector<std::string> broken;
  const std::string text = ReadText(page);
  // Starts at the closing bracket of the link text, so images match too. The first group is the
  // target, and a quoted title after it is accepted but not kept.
  const std::regex link(R"(\]\(([^)\s]+)(?:\s+"[^"]*")?\))");
  for (const std::string& line : ProseLines(text)) {
    for (std::sregex_iterator it(line.begin(), line.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1].str();
      if (std::regex_search(target, std::regex("^[a-zA-Z][a-zA-Z0-9+.-]*:"))) continue;  // a URL
      const size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
      // A link starts from the folder of its page, not from the root: "../README.md" in
      // docs/guide.md leads to README.md of the tree. A bare "#title" has no file part and stays
      // on the page.
      const fs::path resolved = file.empty() ? page : (page.parent_path() / file).lexically_normal();
      const std::string where = fs::relative(page, root).generic_string() + ": " + target;
      std::error_code error;
      if (!fs::exists(resolved, error)) {
        broken.push_back(where + " (no such file)");
        continue;
      }
      const auto relative = fs::relative(resolved, root, error).generic_string();
      // A path from the root that begins with ".." has left the tree, so such a link fails even if
      // the file exists on this machine.
      if (relative.empty() || relative.rfind("..", 0) == 0) {
        broken.push_back(where + " (outside the tree)");
        continue;
      }
      // Headings are looked up in Markdown pages only; a "#part" on another kind of file is
      // accepted once the file exists.
      if (!anchor.empty() && resolved.extension() == ".md" && Anchors(ReadText(resolved)).count(anchor) == 0) {
        broken.push_back(where + " (no such heading)");
      }
    }
  }
  return broken;
}

std::vector<fs::path> DocumentPages(const fs::path& root) {
  std::vector<fs::path> pages;
  if (fs::exists(root / "README.md")) pages.push_back(root / "README.md");
  std::error_code error;
  // With the error code a missing docs folder gives an empty loop instead of an exception. Folders
  // below docs are not entered.
  for (const auto& entry : fs::directory_iterator(root / "docs", error)) {
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(pages.begin(), pages.end());
  return pages;
}

TEST(MarkdownLinksTest, EveryLinkOfTheReadmeAndTheDocsResolves) {
  const fs::path root = QX_SOURCE_TREE;
  const std::vector<fs::path> pages = DocumentPages(root);
  // Without pages the test would pass having checked nothing.
  ASSERT_FALSE(pages.empty());
  std::vector<std::string> broken;
  for (const fs::path& page : pages) {
    for (std::string& line : BrokenLinks(root, page)) broken.push_back(std::move(line));
  }
  std::string report;
  for (const std::string& line : broken) report += line + "\n";
  EXPECT_TRUE(broken.empty()) << report;
}

TEST(MarkdownLinksTest, BrokenFilesAndHeadingsAreNamedAndCodeIsNotALink) {
  qx::test::TempGameFolder tree;
  const fs::path root = tree.Path();
  tree.WriteText("tools/README.md", "# Tools\n");
  tree.WriteText("docs/guide.md",
            "# The guide\n\n## Keys at a glance\n\n## Notes\n\n## Notes\n\n## Café (menu)\n\n"
            "Back to [the top](#the-guide) and [the café](#café-menu).\n");
  tree.WriteText("README.md",
            "# Title\n\n"
            "Good: [guide](docs/guide.md), [keys](docs/guide.md#keys-at-a-glance),\n"
            "[second notes](docs/guide.md#notes-1), [tools](tools/README.md), [here](#title),\n"
            "[site](https://example.org/none.md), [titled](docs/guide.md \"The guide\").\n"
            "Bad: [gone](docs/gone.md), [heading](docs/guide.md#no-such-part), [self](#nowhere),\n"
            "[up](../outside.md).\n"
            "Code: `[a](docs/code.md)`\n\n"
            "    [b](docs/indented.md)\n\n"
            "```\n[c](docs/fenced.md)\n```\n"
            "- a list item\n"
            "    [d](docs/in-list.md) continues the item\n");

  std::vector<std::string> broken = BrokenLinks(root, root / "README.md");
  const std::vector<std::string> expected = {
      "README.md: docs/gone.md (no such file)",
      "README.md: docs/guide.md#no-such-part (no such heading)",
      "README.md: #nowhere (no such heading)",
      "README.md: docs/in-list.md (no such file)",
  };
  std::vector<std::string> withoutOutside;
  bool outsideNamed = false;
  for (const std::string& line : broken) {
    // Matched without its reason, which depends on whether a file of that name happens to lie
    // beside the temporary folder.
    if (line.rfind("README.md: ../outside.md", 0) == 0) {
      outsideNamed = true;
    } else {
      withoutOutside.push_back(line);
    }
  }
  EXPECT_TRUE(outsideNamed);
  // The order counts too: findings come in the order the links stand on the page.
  EXPECT_EQ(withoutOutside, expected);
  // Resolves links within one page, including an anchor with a letter beyond ASCII.
  EXPECT_TRUE(BrokenLinks(root, root / "docs" / "guide.md").empty());
}

}  // namespace
