#include "app/CrashReporter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/ExitDiagnostics.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

// The death-test child runs the test again from the start; this variable
// names the parent's game folder so both use the same one.
constexpr const char* kFolderVariable = "QX_CRASH_TEST_FOLDER";

// Sets the child up as a running client in the parent's game folder.
void StartClientInSharedFolder() {
  if (chdir(getenv(kFolderVariable)) != 0) _exit(99);
  ClientLogOpen("QxError.log");
  InstallCrashHandler();
  StartExitDiagnostics();
}

int ReadThroughNull() {
  volatile int* volatile pointer = nullptr;
  return *pointer;
}

std::vector<std::string> Reports(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir((folder + "/Crash").c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.rfind("Qxclient_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".txt")
        names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

bool ExitedAfterAnyFault(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == 128 + SIGSEGV || WEXITSTATUS(status) == 128 + SIGABRT);
}

class CrashReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (getenv(kFolderVariable) == nullptr) {
      folder_.emplace();
      setenv(kFolderVariable, folder_->Path().c_str(), 1);
    }
  }
  void TearDown() override {
    if (folder_) unsetenv(kFolderVariable);
  }
  std::string Report() const {
    const auto names = Reports(folder_->Path());
    return names.size() == 1 ? folder_->ReadText("Crash/" + names[0]) : std::string();
  }
  std::string Log() const { return folder_->ReadText("QxError.log"); }

  std::optional<test::TempGameFolder> folder_;
};

TEST_F(CrashReporterTest, NullReadLeavesAReportWithItsSectionsAndALogLine) {
  EXPECT_EXIT(
      {
        StartClientInSharedFolder();
        ReadThroughNull();
      },
      ::testing::ExitedWithCode(128 + SIGSEGV), "");
  const std::string report = Report();
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.rfind("==================== QX VARNEL - RELATORIO DE CRASH ====================\r\n", 0), 0u);
  EXPECT_NE(report.find("Codigo        : 0xC0000005  ACCESS_VIOLATION\r\n"), std::string::npos);
  EXPECT_NE(report.find("Acesso        : LEITURA no endereco 0x0000000000000000  <- ponteiro nulo / quase nulo"),
            std::string::npos);
  EXPECT_EQ(report.find("sent by pid"), std::string::npos);
  for (const char* section :
       {"EXCECAO", "PILHA (thread do crash)", "ESTADO DO JOGO", "EVENTOS RECENTES (ExitDiag)", "THREADS",
        "MODULOS CARREGADOS", "ARQUIVOS"}) {
    EXPECT_NE(report.find(std::string("\r\n\r\n-------------------- ") + section + " --------------------\r\n"),
              std::string::npos)
        << section;
  }
  EXPECT_NE(report.find("Personagem    : (Hero nulo - antes de entrar no jogo)"), std::string::npos);
  EXPECT_NE(report.find("sessao iniciada"), std::string::npos);
  EXPECT_NE(report.find("\r\n#00 0x"), std::string::npos);
  EXPECT_NE(report.find("Minidump      : nao gravado"), std::string::npos);
  EXPECT_NE(Log().find("[CRASH] excecao 0xC0000005 em 0x"), std::string::npos);
  // The crashed run is not reported as killed at the next start.
  DIR* dir = opendir((folder_->Path() + "/Crash").c_str());
  ASSERT_NE(dir, nullptr);
  while (dirent* entry = readdir(dir)) EXPECT_EQ(std::string(entry->d_name).find(".alive"), std::string::npos);
  closedir(dir);
}

TEST_F(CrashReporterTest, SignalSentByAProcessNamesTheSenderInsteadOfAFaultingAddress) {
  EXPECT_EXIT(
      {
        StartClientInSharedFolder();
        kill(getpid(), SIGSEGV);
        pause();
      },
      ::testing::ExitedWithCode(128 + SIGSEGV), "");
  const std::string report = Report();
  ASSERT_FALSE(report.empty());
  const size_t origin = report.find("Origem        : sent by pid ");
  ASSERT_NE(origin, std::string::npos) << report;
  EXPECT_NE(std::isdigit(static_cast<unsigned char>(report[origin + 28])), 0) << report.substr(origin, 40);
  EXPECT_EQ(report.find("Acesso        :"), std::string::npos) << "a sent signal touched no memory";
}

TEST_F(CrashReporterTest, AbortIsReportedAsTheRuntimeAbortCode) {
  EXPECT_EXIT(
      {
        StartClientInSharedFolder();
        abort();
      },
      ::testing::ExitedWithCode(128 + SIGABRT), "");
  const std::string report = Report();
  EXPECT_NE(report.find("Codigo        : 0xE0000001  CRT: abort() / terminate / pure virtual (RaiseException interno)"),
            std::string::npos);
  EXPECT_NE(report.find("(nao continuavel)"), std::string::npos);
}

TEST_F(CrashReporterTest, UncaughtExceptionIsReportedAsACppException) {
  EXPECT_EXIT(
      {
        StartClientInSharedFolder();
        std::thread([] { throw std::runtime_error("nobody catches this"); }).join();
      },
      ::testing::ExitedWithCode(128 + SIGABRT), "");
  const std::string report = Report();
  EXPECT_NE(report.find("Codigo        : 0xE06D7363  C++ EXCEPTION (throw nao capturado)"), std::string::npos);
  EXPECT_NE(report.find("Tipo          : std::runtime_error"), std::string::npos);
}

TEST_F(CrashReporterTest, FaultsInTwoThreadsWriteOneReport) {
  EXPECT_EXIT(
      {
        StartClientInSharedFolder();
        std::thread other([] { ReadThroughNull(); });
        abort();
      },
      ExitedAfterAnyFault, "");
  EXPECT_EQ(Reports(folder_->Path()).size(), 1u);
}

TEST_F(CrashReporterTest, ASecondCrashInTheFolderKeepsTheFirstReport) {
  for (int run = 0; run < 2; ++run) {
    EXPECT_EXIT(
        {
          StartClientInSharedFolder();
          abort();
        },
        ::testing::ExitedWithCode(128 + SIGABRT), "");
  }
  EXPECT_EQ(Reports(folder_->Path()).size(), 2u);
}

struct SignalCase {
  const char* name;
  int signal;
  int signalCode;
  uint32_t code;
};

class CrashCodeTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(CrashCodeTest, SignalMapsToItsExceptionCode) {
  EXPECT_EQ(CrashCodeForSignal(GetParam().signal, GetParam().signalCode), GetParam().code);
  EXPECT_STRNE(CrashExceptionName(GetParam().code), "?");
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashCodeTest,
                         ::testing::Values(SignalCase{"SegvIsAccessViolation", SIGSEGV, SEGV_MAPERR, 0xC0000005},
                                           SignalCase{"MisalignedBus", SIGBUS, BUS_ADRALN, 0x80000002},
                                           SignalCase{"OtherBusIsInPageError", SIGBUS, BUS_ADRERR, 0xC0000006},
                                           SignalCase{"IntegerDivide", SIGFPE, FPE_INTDIV, 0xC0000094},
                                           SignalCase{"FloatDivide", SIGFPE, FPE_FLTDIV, 0xC000008E},
                                           SignalCase{"IllegalOpcode", SIGILL, ILL_ILLOPC, 0xC000001D},
                                           SignalCase{"PrivilegedOpcode", SIGILL, ILL_PRVOPC, 0xC0000096},
                                           SignalCase{"Abort", SIGABRT, 0, 0xE0000001}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CrashExceptionNameTest, UnknownCodeIsAQuestionMark) { EXPECT_STREQ(CrashExceptionName(0x12345678), "?"); }

}  // namespace
}  // namespace qx::client
