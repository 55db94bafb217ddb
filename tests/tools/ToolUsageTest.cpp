// Every tool of tools/, built or script, answers "--help" with its usage on
// standard output and an option it does not know with that usage on standard
// error, both with exit code 2 and before it does any work: neither word
// becomes the name of a folder it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;

struct Tool {
  std::string name;
  std::vector<std::string> command;  // the program and the words before the tested one
};

std::vector<Tool> Tools() {
  std::vector<Tool> tools;
  for (const char* executable : std::vector<const char*> QX_TOOL_EXECUTABLES)
    tools.push_back({std::filesystem::path(executable).filename().string(), {executable}});
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(QX_TOOLS_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    // answer_usage.sh is what the scripts source, not a tool of its own.
    if ((extension == ".sh" && entry.path().filename() != "answer_usage.sh") || extension == ".py")
      scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  for (const auto& script : scripts) {
    const bool python = script.extension() == ".py";
    tools.push_back({script.filename().string(), {python ? "/usr/bin/python3" : "/bin/bash", script.string()}});
  }
  return tools;
}

struct Answer {
  bool ended = false;
  int exitCode = -1;
  std::string out, err;
  bool wroteTheWord = false;  // a file or folder named as the word appeared
};

Answer RunTool(const Tool& tool, const std::string& word) {
  TempGameFolder folder;
  std::vector<std::string> arguments = {"-c", "exec \"$@\" > out.txt 2> err.txt", "sh"};
  arguments.insert(arguments.end(), tool.command.begin(), tool.command.end());
  arguments.push_back(word);
  ChildProcess child("/bin/sh", arguments, folder.Path());
  Answer answer;
  answer.ended = child.Started() && child.WaitFor(120s);
  answer.exitCode = child.ExitCode();
  answer.out = folder.ReadText("out.txt");
  answer.err = folder.ReadText("err.txt");
  answer.wroteTheWord = folder.Exists(word);
  return answer;
}

class ToolUsageTest : public ::testing::TestWithParam<Tool> {};

TEST_P(ToolUsageTest, HelpAndAnUnknownOptionGiveTheUsageAndExitCodeTwo) {
  const Tool& tool = GetParam();
  const Answer help = RunTool(tool, "--help");
  ASSERT_TRUE(help.ended) << tool.name << " --help did not end";
  EXPECT_EQ(help.exitCode, 2) << tool.name << " --help\n" << help.out << help.err;
  EXPECT_FALSE(help.out.empty()) << tool.name << " --help printed no usage";
  EXPECT_FALSE(help.wroteTheWord) << tool.name << " wrote \"--help\"";

  const Answer wrong = RunTool(tool, "--no-such-option");
  ASSERT_TRUE(wrong.ended) << tool.name << " --no-such-option did not end";
  EXPECT_EQ(wrong.exitCode, 2) << tool.name << " --no-such-option\n" << wrong.out << wrong.err;
  EXPECT_NE(wrong.err.find("--no-such-option"), std::string::npos) << tool.name << ": " << wrong.err;
  EXPECT_NE(wrong.err.find(help.out), std::string::npos) << tool.name << " gave no usage for a wrong option:\n"
                                                         << wrong.err;
  EXPECT_TRUE(wrong.out.empty()) << tool.name << ": " << wrong.out;
  EXPECT_FALSE(wrong.wroteTheWord) << tool.name << " wrote \"--no-such-option\"";
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolUsageTest, ::testing::ValuesIn(Tools()),
                         [](const ::testing::TestParamInfo<Tool>& param) {
                           std::string name = param.param.name;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace qx::test
