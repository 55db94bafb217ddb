// The file road of the update check: what differs is fetched as ".new"
// candidates with the listed digest, at most eight at a time, chunk by chunk
// in order; a refused chunk, file or signature ends the check in its red
// line; a finished download stages the hand-over and starts the helper; a
// new executable is fetched under its signature.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdateStaging.h"

namespace qx::updater {
namespace update_download_test {

using qx::test::Bytes;

// One recorded call of the startProcess hook. No process is launched, so these three strings are
// all a test can see of the hand-over.
struct StartedProcess {
  std::string application;
  std::string arguments;
  std::string folder;
};

// Fills each byte with i * 7 + seed cut to eight bits, so seed 9 gives 9, 16, 23. Two patterns of
// one length but different seeds (below 256) differ at every byte, which leaves only the digest to
// tell the files apart.
Bytes Pattern(size_t size, uint8_t seed) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + seed);
  return bytes;
}

// Each test drives a real UpdateCheck against real folders, while the network, clock, process
// start and process end are replaced by hooks that write into the members below. Frames are handed
// in directly, so whatever a frame sets off has happened when Deliver returns and can be asserted
// on the next line.
class UpdateDownloadTest : public ::testing::Test {
 protected:
  // The relaunch variable lives in the test process and a finished hand-over sets it, so it is
  // cleared before and after each test. Otherwise one test's hand-over would count towards the
  // next test's chain.
  void SetUp() override {
    ::unsetenv(kRelaunchVariable);
    // The log goes into the game folder under its full path, where Log() reads it back.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The client runs in the game folder, its executable elsewhere: the
    // game folder is the working directory.
    executableFolder_.WriteFile("client.bin", executable_);
    std::error_code error;
    // The former working directory is kept for TearDown, which has to leave the game folder before
    // the folder members are destroyed.
    startFolder_ = std::filesystem::current_path(error);
    std::filesystem::current_path(folder_.Path(), error);
    ASSERT_FALSE(error) << error.message();
  }
  // The checks here run after every test and are EXPECT, not ASSERT, so a failure still lets the
  // log close and the variable be cleared.
  void TearDown() override {
    std::error_code error;
    std::filesystem::current_path(startFolder_, error);
    EXPECT_FALSE(std::filesystem::exists(executableFolder_.PathOf(".qx-update")))
        << "nothing is staged beside the executable";
    EXPECT_FALSE(std::filesystem::exists(executableFolder_.PathOf("Data"))) << "nor fetched there";
    ClientLogClose();
    ::unsetenv(kRelaunchVariable);
  }

  // The lambdas hold this fixture by pointer, so a check must not outlive it; each test keeps its
  // check as a local. Values such as now_ and startSucceeds_ are read when the hook is called, so
  // a test can change them after the check was built.
  UpdateCheck::Hooks Hooks() {
    UpdateCheck::Hooks hooks;
    // The frame is copied, because the pointer belongs to the caller and the tests look at the
    // bytes later.
    hooks.sendRequest = [this](const uint8_t* frame, size_t size) { sent_.emplace_back(frame, frame + size); };
    hooks.requestServerList = [this] { ++serverListRequests_; };
    hooks.executablePath = [this] { return executableFolder_.PathOf("client.bin"); };
    hooks.now = [this] { return now_; };
    // The public half of the pair whose private half Sign() uses; lists and executables signed
    // there verify against it.
    hooks.verifyKey = [] { return qx::test::TestUpdateKeyPair().publicBlob; };
    // The call is recorded even when startSucceeds_ makes it report a failure.
    hooks.startProcess = [this](const std::string& application, const std::string& arguments,
                                const std::string& folder) {
      started_.push_back({application, arguments, folder});
      return startSucceeds_;
    };
    // Ending the process is only counted, so the test goes on and can read the state the check was
    // left in.
    hooks.endProcess = [this] { ++ended_; };
    // The third argument holds a blank, which shows in the expected command line that arguments
    // are quoted one by one.
    hooks.ownArguments = [] { return std::vector<std::string>{"a", "b", "c d"}; };
    return hooks;
  }
  void Deliver(UpdateCheck& check, const Bytes& frame) {
    check.HandlePacket(frame.data(), static_cast<int>(frame.size()));
  }
  // Publishes the list of the files (path, official content) and delivers it whole.
  void Publish(UpdateCheck& check, const std::vector<std::pair<std::string, Bytes>>& files) {
    // The position of a file in the vector is its entry index in requests and chunks. The header
    // carries the entry count and the signature and must come before the list chunks. With the
    // last chunk the check goes on by itself, so on return it may already have sent file requests
    // or, with nothing to fetch, handed over.
    std::string text;
    for (const auto& [path, content] : files) text += qx::test::FileListLine(content, path);
    // Kept as a member because requests carry the MD5 of these exact bytes and the staged manifest
    // must equal them.
    list_ = Bytes(text.begin(), text.end());
    check.StartCheck();
    Deliver(check, qx::test::MakeSignedListHeader(list_, static_cast<uint32_t>(files.size()), Sign(list_)));
    for (const Bytes& chunk : qx::test::MakeListChunks(list_)) Deliver(check, chunk);
  }
  static Bytes Sign(const Bytes& bytes) {
    return qx::test::SignWithUpdateKey(bytes, qx::test::TestUpdateKeyPair().privateKey);
  }
  // The entry indices of the file requests sent, in order.
  std::vector<uint32_t> FileRequests() const {
    // A file request is 24 bytes: four of header with 0x12 at offset 3, the entry index in four
    // bytes with the low byte first, then the 16-byte list digest. Index bytes 08 00 00 00
    // therefore read as 8. Other frames, such as the list request, are passed over.
    std::vector<uint32_t> indices;
    for (const Bytes& frame : sent_) {
      if (frame.size() == 24 && frame[3] == 0x12) {
        // The top byte is widened to unsigned before its shift, since a value of 0x80 or more
        // would not fit a signed int when shifted by 24.
        indices.push_back(frame[4] | frame[5] << 8 | frame[6] << 16 | static_cast<uint32_t>(frame[7]) << 24);
      }
    }
    return indices;
  }
  // The ".new" candidates anywhere in the game folder.
  std::vector<std::string> Candidates() const {
    // extension() gives only the last suffix, so "Text.txt.new" is found and "Text.txt" is not.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
      if (entry.path().extension() == ".new") found.push_back(entry.path().lexically_relative(folder_.Path()));
    }
    return found;
  }
  // The log is still open when this reads it, so a line is seen only once it has reached the file.
  std::string Log() const {
    std::ifstream file(folder_.PathOf("QxError.log"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The game folder, which is also the working directory during a test: live files, candidates and
  // the staging folder belong here.
  qx::test::TempGameFolder folder_;
  // Holds only client.bin, the running executable. Being apart from the game folder, it reveals
  // any path wrongly built from the executable's own place.
  qx::test::TempGameFolder executableFolder_;
  std::filesystem::path startFolder_;
  const Bytes executable_ = Pattern(3000, 9);
  Bytes list_;
  // Every frame the check sent, oldest first; FileRequests() picks the file requests out of it.
  std::vector<Bytes> sent_;
  std::vector<StartedProcess> started_;
  int serverListRequests_ = 0;
  int ended_ = 0;
  // Set to false before the hand-over to make the startProcess hook fail.
  bool startSucceeds_ = true;
  // The clock in milliseconds. It moves only when a test adds to it, so time limits are tested
  // without waiting.
  uint64_t now_ = 5000;
};

TEST_F(UpdateDownloadTest, AChangedFileIsFetchedAsItsCandidateThenStagedAndTheHelperStarted) {
  const Bytes official = Pattern(18000, 1);
  // The live file has the official size but other bytes, so its size alone could not show that it
  // is out of date.
  folder_.WriteFile("Data/Local/Text.txt", Pattern(18000, 2));
  folder_.WriteFile("Data/Local/Same.txt", Pattern(10, 3));
  UpdateCheck check(Hooks());
  Publish(check, {{"Data\\Local\\Same.txt", Pattern(10, 3)}, {"Data\\Local\\Text.txt", official}});
  ASSERT_EQ(check.State(), UpdaterState::kReceivingFiles) << check.StatusLine();
  EXPECT_EQ(check.ProgressLine(), "Atualizando arquivos do jogo... 0%");
  // Entry 0 is already in place, so the one request names entry 1: indices count all listed files,
  // not only those to be fetched.
  ASSERT_EQ(FileRequests(), std::vector<uint32_t>{1});
  const Bytes& request = sent_.back();
  // Everything after the index is the MD5 of the published list, which ties the request to this
  // publication.
  EXPECT_EQ(Bytes(request.begin() + 8, request.end()), qx::test::Md5Bytes(list_));
  EXPECT_NE(Log().find("[DATACHECK] 2 arquivos conferidos, 1 downloads, "), std::string::npos);

  // Chunks of 6000 bytes at 0, 6000, 0 again and 12000: the repeat is left out.
  const std::vector<Bytes> chunks = qx::test::MakeFileChunks(1, official);
  ASSERT_EQ(chunks.size(), 3u);
  // The repeated first chunk brings the bytes delivered to 18000, the full size, while the file
  // itself stands at 12000. Were repeats counted, the download would end here; the state below
  // shows that it has not.
  for (const Bytes& chunk : {chunks[0], chunks[1], chunks[0]}) Deliver(check, chunk);
  EXPECT_EQ(check.State(), UpdaterState::kReceivingFiles);
  EXPECT_TRUE(started_.empty());
  // The missing last 6000 bytes set off the rest within this one call: the digest check, the
  // staging, the helper's start and the end of the process.
  Deliver(check, chunks[2]);

  EXPECT_EQ(folder_.ReadFile("Data/Local/Text.txt.new"), official);
  EXPECT_EQ(folder_.ReadFile("Data/Local/Text.txt"), Pattern(18000, 2)) << "the live file is the helper's to replace";
  EXPECT_EQ(folder_.ReadFile(".qx-update/manifest.txt"), list_);
  // 256 bytes is the length of a signature under a 2048-bit RSA key.
  EXPECT_EQ(folder_.ReadFile(".qx-update/manifest.sig").size(), 256u);
  EXPECT_EQ(folder_.ReadText(".qx-update/mode"), "data");
  // The helper is a copy of the executable that is running, not a program of its own.
  EXPECT_EQ(folder_.ReadFile(".qx-update/UpdateHelper.exe"), executable_);
  EXPECT_EQ(folder_.ReadText(".qx-update/game"), executableFolder_.PathOf("client.bin"))
      << "the executable the game ran from, for the helper to start again";
  struct stat helper {};
  ASSERT_EQ(::stat(folder_.PathOf(".qx-update/UpdateHelper.exe").c_str(), &helper), 0);
  // The copy needs its owner's execute bit, without which it could not be started.
  EXPECT_TRUE(helper.st_mode & S_IXUSR);
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].application, folder_.Path() + "/.qx-update/UpdateHelper.exe");
  // The helper gets its switch, the process id of the game and then the game's own arguments, each
  // in quotes, so "c d" stays one argument.
  EXPECT_EQ(started_[0].arguments,
            "--qx-update-helper " + std::to_string(::getpid()) + " \"a\" \"b\" \"c d\"");
  EXPECT_EQ(started_[0].folder, folder_.Path() + "/");
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(check.State(), UpdaterState::kRestarting);
  // The variable counts the hand-overs of a chain: unset before, "1" after this first one.
  EXPECT_STREQ(std::getenv(kRelaunchVariable), "1");
  EXPECT_EQ(serverListRequests_, 0);
}

// The candidate has the listed size and digest and there is no live file, so nothing is left to
// fetch. The hand-over then takes place inside Publish, without a single file chunk.
TEST_F(UpdateDownloadTest, ACandidateAlreadyInPlaceIsNotFetchedAndGoesStraightToTheHelper) {
  folder_.WriteFile("Data/Local/Text.txt.new", Pattern(50, 4));
  UpdateCheck check(Hooks());
  Publish(check, {{"Data\\Local\\Text.txt", Pattern(50, 4)}});
  EXPECT_TRUE(FileRequests().empty());
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(check.State(), UpdaterState::kRestarting);
}

TEST_F(UpdateDownloadTest, TwentyFilesAreFetchedEightAtATimeAndEachCompletedFileAsksForOneMore) {
  std::vector<std::pair<std::string, Bytes>> files;
  // Five bytes per file, so one chunk completes each, and all files weigh the same in the
  // percentage.
  for (int i = 0; i < 20; ++i) files.push_back({"data\\local\\f" + std::to_string(i) + ".txt", Pattern(5, i)});
  UpdateCheck check(Hooks());
  Publish(check, files);
  EXPECT_EQ(FileRequests(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Entry 3 is finished first, ahead of entries 0 to 2. Its place goes to the next entry not yet
  // asked for, which is 8.
  Deliver(check, qx::test::MakeFileChunks(3, files[3].second)[0]);
  EXPECT_EQ(FileRequests().back(), 8u);
  EXPECT_EQ(FileRequests().size(), 9u);
  // Entries 9 and 10 can be delivered here because finishing 0 and 1 has asked for them in the
  // meantime.
  for (uint32_t i : {0u, 1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
    Deliver(check, qx::test::MakeFileChunks(i, files[i].second)[0]);
  }
  // Eleven of twenty equal files are done, which is 55 percent. Each finished file brought one
  // more request, so the eight first ones have grown to 19 and only the last entry is still
  // waiting.
  EXPECT_EQ(check.ProgressLine(), "Atualizando arquivos do jogo... 55%");
  EXPECT_EQ(FileRequests().size(), 19u);
}

TEST_F(UpdateDownloadTest, ARefusedChunkFileOrSilenceEndsInItsRedLineWithoutTheServerList) {
  const Bytes official = Pattern(12000, 5);
  const std::string fileRefused = "Arquivo recebido recusado (sequencia, hash ou gravacao).";
  // Every case starts from a fresh list with a 12000-byte file as entry 0 and a 4-byte file as
  // entry 1. The flipped byte 7000 lies in the second chunk, so sizes and order are right and only
  // the final digest can fail. The straddling chunk starts at 3000 when 6000 bytes are written, so
  // it is neither a full repeat nor the next piece.
  const struct {
    const char* name;
    std::vector<Bytes> frames;
    // Milliseconds added to now_ after the frames. 30001 is just past the 30-second limit; 0
    // leaves the clock alone, and Tick must then keep the failure as it is.
    uint64_t silentMs;
    std::string status;
  } cases[] = {
      {"a flipped byte fails the listed digest",
       [&] {
         Bytes flipped = official;
         flipped[7000] ^= 0x40;
         return qx::test::MakeFileChunks(0, flipped);
       }(),
       0, fileRefused},
      {"a chunk that straddles the write position",
       {qx::test::MakeFileChunk(0, 12000, 0, Bytes(6000, 1)), qx::test::MakeFileChunk(0, 12000, 3000, Bytes(6000, 1))},
       0, fileRefused},
      {"a chunk past the write position leaves a gap", {qx::test::MakeFileChunk(0, 12000, 6000, Bytes(10, 1))}, 0,
       fileRefused},
      {"an empty chunk of a file that is not empty", {qx::test::MakeFileChunk(0, 12000, 0, {})}, 0, fileRefused},
      {"a chunk of another total size", {qx::test::MakeFileChunk(0, 11999, 0, Bytes(10, 1))}, 0, fileRefused},
      {"a chunk for a file never asked for", {qx::test::MakeFileChunk(1, 4, 0, Bytes(4, 1))}, 0, fileRefused},
      {"the server has no such file", {qx::test::MakeFileRefusal(2)}, 0,
       "Arquivo oficial indisponivel no servidor. Tente novamente mais tarde."},
      {"a file refusal of the wrong length", {qx::test::MakeC1Frame(0xF4, {0x12, 2})}, 0,
       "Resposta de arquivo invalida."},
      {"an executable signature with no executable open", {qx::test::MakeExecutableSignature(Bytes(256, 1))}, 0,
       "Assinatura inesperada do Qxclient."},
      {"30 s of silence", {}, 30001, "Tempo de atualizacao esgotado. Reconecte para tentar novamente."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sent_.clear();
    UpdateCheck check(Hooks());
    Publish(check, {{"data\\local\\big.txt", official}, {"data\\local\\small.txt", Pattern(4, 6)}});
    ASSERT_EQ(check.State(), UpdaterState::kReceivingFiles);
    for (const Bytes& frame : c.frames) Deliver(check, frame);
    now_ += c.silentMs;
    check.Tick();
    EXPECT_EQ(check.State(), UpdaterState::kFailed);
    // A failed check shows its status with 0%, even where a chunk had been taken before the
    // failure.
    EXPECT_EQ(check.ProgressLine(), c.status + " 0%");
    EXPECT_TRUE(started_.empty());
    EXPECT_EQ(serverListRequests_, 0);
    EXPECT_NE(Log().find("[QXCLIENTCHECK/DATACHECK] " + c.status), std::string::npos);
    // The game folder is shared by all cases, so a candidate left by one would also disturb those
    // after it.
    EXPECT_EQ(Candidates(), std::vector<std::string>{}) << "no unverified or cut-short candidate stays";
  }
}

// With no bytes to wait for, the one empty chunk is what completes the file and leaves an empty
// candidate. The same chunk is refused when the listed size is not zero.
TEST_F(UpdateDownloadTest, AnEmptyListedFileCompletesOnOneEmptyChunk) {
  UpdateCheck check(Hooks());
  Publish(check, {{"data\\local\\empty.txt", {}}});
  ASSERT_EQ(FileRequests(), std::vector<uint32_t>{0});
  Deliver(check, qx::test::MakeFileChunk(0, 0, 0, {}));
  EXPECT_TRUE(folder_.Exists("data/local/empty.txt.new"));
  EXPECT_EQ(check.State(), UpdaterState::kRestarting);
}

// Refusal code 1 sends the check back to the start with a new list request, whereas code 2 ends it
// as failed.
TEST_F(UpdateDownloadTest, AChangedPublicationDuringTheDownloadsRestartsTheCheck) {
  UpdateCheck check(Hooks());
  Publish(check, {{"data\\local\\a.txt", Pattern(9, 1)}});
  Deliver(check, qx::test::MakeFileRefusal(1));
  EXPECT_EQ(check.State(), UpdaterState::kWaitingListHeader);
  EXPECT_EQ(sent_.back(), qx::test::ExpectedUpdaterListRequest());
}

TEST_F(UpdateDownloadTest, AThirdHandOverInOneChainIsRefusedBeforeAnythingIsStaged) {
  ::setenv(kRelaunchVariable, "2", 1);
  // The variable stands at "2", as after two hand-overs. The download itself still succeeds; the
  // limit is met only when the finished file is about to be handed over.
  UpdateCheck check(Hooks());
  Publish(check, {{"data\\local\\a.txt", Pattern(9, 1)}});
  Deliver(check, qx::test::MakeFileChunks(0, Pattern(9, 1))[0]);
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  // The status line shows the general refusal, and the exact reason is found in the log alone.
  EXPECT_EQ(check.StatusLine(), "Arquivo recebido recusado (sequencia, hash ou gravacao).");
  EXPECT_NE(Log().find("Atualizacao repetida. Confira antivirus/permissoes ou reinstale pelo site oficial."),
            std::string::npos);
  EXPECT_FALSE(folder_.Exists(".qx-update/mode"));
  EXPECT_TRUE(started_.empty());
}

TEST_F(UpdateDownloadTest, AHelperThatDoesNotStartLeavesTheCheckFailed) {
  startSucceeds_ = false;
  UpdateCheck check(Hooks());
  Publish(check, {{"data\\local\\a.txt", Pattern(9, 1)}});
  Deliver(check, qx::test::MakeFileChunks(0, Pattern(9, 1))[0]);
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  EXPECT_NE(Log().find("Falha ao iniciar a atualizacao."), std::string::npos);
  // The game is not ended when no helper has started, as nothing would be there to bring it back.
  EXPECT_EQ(ended_, 0);
}

TEST_F(UpdateDownloadTest, ANewExecutableIsFetchedUnderItsSignatureAndHandedOverInExecutableMode) {
  const Bytes newClient = Pattern(14000, 8);
  const Bytes signature = Sign(newClient);
  UpdateCheck check(Hooks());
  check.StartCheck();
  // This header answer and the new-client answer lead to the executable download without any file
  // list being delivered.
  Deliver(check, qx::test::MakeUpdaterListHeader(2));
  Deliver(check, qx::test::MakeNewClientAnswer(newClient));
  ASSERT_EQ(check.State(), UpdaterState::kReceivingExecutable) << check.StatusLine();
  const std::vector<Bytes> chunks = qx::test::MakeExecutableChunks(newClient);
  Deliver(check, chunks[0]);
  // 6000 of 14000 bytes is 42.86 percent, and the fraction is cut off, not rounded.
  EXPECT_EQ(check.ProgressLine(), "Atualizando o Qxclient.exe... 42%");
  // The signature may arrive between chunks, as long as it is there before the last one.
  Deliver(check, qx::test::MakeExecutableSignature(signature));
  for (size_t i = 1; i < chunks.size(); ++i) Deliver(check, chunks[i]);
  EXPECT_EQ(check.State(), UpdaterState::kRestarting) << check.StatusLine();
  EXPECT_EQ(folder_.ReadFile("Qxclient.exe.new"), newClient);
  // In this mode the executable's own signature is staged, so that the candidate can be checked
  // against it again.
  EXPECT_EQ(folder_.ReadFile(".qx-update/qxclient.sig"), signature);
  EXPECT_EQ(folder_.ReadText(".qx-update/mode"), "qxclient");
  EXPECT_EQ(started_.size(), 1u);

  const struct {
    const char* name;
    bool signatureFirst;
    Bytes signature;
    std::string status;
  } refused[] = {
      {"no signature by the last chunk", false, {}, "Qxclient recusado: assinatura, hash ou sequencia INVALIDA."},
      {"a signature of other bytes", true, Sign(Bytes{1, 2, 3}),
       "Qxclient recusado: assinatura, hash ou sequencia INVALIDA."},
  };
  // The accepted run above left its Qxclient.exe.new, since no real helper has moved it. Each
  // refused run must therefore leave the folder without that file, not merely avoid writing a new
  // one.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    started_.clear();
    UpdateCheck other(Hooks());
    other.StartCheck();
    Deliver(other, qx::test::MakeUpdaterListHeader(2));
    Deliver(other, qx::test::MakeNewClientAnswer(newClient));
    if (c.signatureFirst) Deliver(other, qx::test::MakeExecutableSignature(c.signature));
    for (const Bytes& chunk : chunks) Deliver(other, chunk);
    EXPECT_EQ(other.StatusLine(), c.status);
    EXPECT_TRUE(started_.empty());
    EXPECT_FALSE(folder_.Exists("Qxclient.exe.new")) << "the refused executable is removed";
  }
  // A second signature in the executable download is refused.
  UpdateCheck twice(Hooks());
  // Both signature frames are identical and valid, and the second is still refused: a download
  // takes exactly one.
  twice.StartCheck();
  Deliver(twice, qx::test::MakeUpdaterListHeader(2));
  Deliver(twice, qx::test::MakeNewClientAnswer(newClient));
  Deliver(twice, qx::test::MakeExecutableSignature(signature));
  Deliver(twice, qx::test::MakeExecutableSignature(signature));
  EXPECT_EQ(twice.StatusLine(), "Assinatura de atualizacao invalida.");
}

// Here the executable is an ordinary list entry fetched by file chunks. Its 700 bytes fit one
// chunk, which is thus also the last, and its digest matches the list in both runs, so the missing
// signature is the only ground for refusal.
TEST_F(UpdateDownloadTest, AListedExecutableNeedsItsSignatureBeforeItsLastChunk) {
  const Bytes newClient = Pattern(700, 3);
  // The refused case runs first: the accepted one leaves its candidate and signature staged.
  for (const bool signatureFirst : {false, true}) {
    SCOPED_TRACE(signatureFirst ? "signature first" : "signature after the last chunk");
    started_.clear();
    UpdateCheck check(Hooks());
    Publish(check, {{"Qxclient.exe", newClient}});
    if (signatureFirst) Deliver(check, qx::test::MakeExecutableSignature(Sign(newClient)));
    Deliver(check, qx::test::MakeFileChunks(0, newClient)[0]);
    // A valid signature that comes after the refusal does not revive the check.
    if (!signatureFirst) Deliver(check, qx::test::MakeExecutableSignature(Sign(newClient)));
    EXPECT_EQ(check.State(), signatureFirst ? UpdaterState::kRestarting : UpdaterState::kFailed);
    EXPECT_EQ(started_.size(), signatureFirst ? 1u : 0u);
    EXPECT_EQ(folder_.Exists("Qxclient.exe.new"), signatureFirst) << "a refused executable is removed";
  }
}

}  // namespace update_download_test
}  // namespace qx::updater
