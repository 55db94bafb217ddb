/*
 * Keeps a heartbeat file for the running client and uses files left by earlier runs to tell a
 * killed process from one that ended normally. The start reports those leftovers, writes its own
 * file and launches a worker. Each heartbeat builds its text on the calling thread and hands it
 * over through a mutex-guarded slot, so the worker does only the disk write. Finishing joins the
 * worker before it removes the file, so a file found at the next start means that this step was
 * not reached.
 */
#include "app/ExitDiagnostics.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include "app/ExitDiagEvents.h"
#include "app/FrameProfiler.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// Stays true after the finish, so a later StartExitDiagnostics does nothing until the test reset
// clears it.
bool g_started = false;
bool g_finished = false;
bool g_cleanExit = false;
char g_exitReason[256] = {};
std::string g_lastRequestedReason;

// Disk path of this client's heartbeat file, kept for the crash path.
char g_aliveDiskPath[512] = {};

std::thread g_worker;
std::mutex g_workerMutex;
std::condition_variable g_workerWake;
// g_workerMutex guards g_stop, g_work and ExitDiagPendingText; the other flags here are read and
// written without a lock.
bool g_stop = false;
bool g_work = false;
std::string ExitDiagPendingText;
bool g_atExitRegistered = false;

constexpr const char* kRuler =
    "[EXITDIAG] ===================================================================\r\n";

void LocalNow(tm& local, int& millis) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  localtime_r(&now.tv_sec, &local);
  millis = static_cast<int>(now.tv_nsec / 1000000);
}

void AppendLine(const char* line, void* context) {
  auto* text = static_cast<std::string*>(context);
  text->append(line);
  text->append("\r\n");
}

// The context points to the descriptor. A failed line write skips that line's ending, and since
// the sink cannot report failure, later lines are still tried.
void FdSink(const char* line, void* context) {
  const int fd = *static_cast<int*>(context);
  if (write(fd, line, strlen(line)) < 0 || write(fd, "\r\n", 2) < 0) return;
}

void WriteAliveText(const std::string& text) {
  if (text.empty()) return;
  CrashFolderDiskPath();  // creates the folder
  data::WriteDataFile(SessionAliveFileName(), text.data(), static_cast<int>(text.size()));
}

void ExitDiagThread() {
  // Below normal priority: the file write must never compete with the frame.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
  std::unique_lock<std::mutex> lock(g_workerMutex);
  for (;;) {
    // The predicate covers spurious wakeups and also a text that was handed over while the worker
    // was writing, whose notification nobody waited for.
    g_workerWake.wait(lock, [] { return g_stop || g_work; });
    // Stop is tested before the work flag, so a text still pending at the end is dropped; the file
    // is about to be deleted anyway.
    if (g_stop) return;
    g_work = false;
    std::string text;
    // Taking the text out by swap lets the write run without the lock, so a heartbeat does not
    // wait for the disk.
    text.swap(ExitDiagPendingText);
    lock.unlock();
    WriteAliveText(text);
    lock.lock();
  }
}

void FinishAtExit() { FinishExitDiagnostics(); }

// The game path of the Killed file for that time; a sequence suffix keeps
// two killed runs of one second apart.
std::string KilledFileName(const tm& when) {
  char base[96];
  snprintf(base, sizeof base, ".\\Crash\\Killed_%04d-%02d-%02d_%02d-%02d-%02d", when.tm_year + 1900,
           when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string name = std::string(base) + ".txt";
  // The first run of a second gets the bare name, the next ones the endings _2, _3 and so on, up
  // to _999.
  for (int sequence = 2; data::DataFileExists(name) && sequence < 1000; ++sequence)
    name = std::string(base) + "_" + std::to_string(sequence) + ".txt";
  return name;
}

// Reads the text before the rename, because the old path is gone afterwards. A failed rename is
// logged and the banner still follows.
void ReportKilledRun(const std::string& folder, const std::string& fileName) {
  const std::string diskPath = folder + "/" + fileName;
  struct stat info {};
  if (stat(diskPath.c_str(), &info) != 0) return;
  // The last byte stays zero for strtok_r, so at most 16383 bytes are read. An unreadable file
  // leaves an empty text and a banner without state lines.
  std::vector<char> text(16384, '\0');
  if (FILE* file = fopen(diskPath.c_str(), "rb")) {
    const size_t got = fread(text.data(), 1, text.size() - 1, file);
    text[got] = '\0';
    fclose(file);
  }
  // The file's modification time is the last heartbeat written, hence the last sign of life; it
  // also names the Killed file.
  tm when{};
  localtime_r(&info.st_mtime, &when);
  const std::string killedName = KilledFileName(when);
  std::string killedDisk;
  if (!data::ResolveGamePath(killedName, killedDisk) ||
      rename(diskPath.c_str(), killedDisk.c_str()) != 0) {
    ClientLogWrite("[EXITDIAG] %s nao pode ser renomeado (erro %d)\r\n", fileName.c_str(), errno);
  }
  data::ForgetFolderListing(folder);

  ClientLogWrite("%s", kRuler);
  ClientLogWrite(
      "[EXITDIAG] A SESSAO ANTERIOR FOI ENCERRADA DE FORMA ABRUPTA (sem crash e sem saida limpa).\r\n");
  ClientLogWrite(
      "[EXITDIAG] O processo foi morto de fora: gerenciador de tarefas, launcher, kill do sistema,\r\n");
  ClientLogWrite(
      "[EXITDIAG] antivirus, queda de energia ou tela azul. Ultimo sinal de vida: "
      "%04d-%02d-%02d %02d:%02d:%02d\r\n",
      when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  ClientLogWrite("[EXITDIAG] Estado salvo em %s :\r\n", killedName.c_str());
  int shown = 0;
  char* save = nullptr;
  // Both line-end characters are delimiters, so empty lines are skipped and do not count towards
  // the six.
  for (char* line = strtok_r(text.data(), "\r\n", &save); line != nullptr && shown < 6;
       line = strtok_r(nullptr, "\r\n", &save)) {
    ClientLogWrite("[EXITDIAG]   %s\r\n", line);
    ++shown;
  }
  ClientLogWrite("%s", kRuler);
}

}  // namespace

// The process id in the name keeps clients running side by side from overwriting each other's
// file.
std::string SessionAliveFileName() {
  return ".\\Crash\\session-" + std::to_string(static_cast<unsigned>(getpid())) + ".alive";
}

std::string BuildSessionAliveText() {
  std::string text;
  text.reserve(4096);
  tm local{};
  int millis = 0;
  LocalNow(local, millis);
  char line[64];
  snprintf(line, sizeof line, "ultimo sinal de vida: %02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
           local.tm_sec, millis);
  AppendLine(line, &text);
  FormatExitDiagState(AppendLine, &text);
  AppendLine("--- eventos recentes (mais antigo primeiro) ---", &text);
  ForEachExitDiagEvent(AppendLine, &text);
  return text;
}

void WriteSessionAliveFile() { WriteAliveText(BuildSessionAliveText()); }

void CheckPreviousSession() {
  const std::string folder = CrashFolderDiskPath();
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  // Names are collected first, since the renames below would change the folder while it is being
  // read.
  std::vector<std::pair<std::string, unsigned>> found;
  while (dirent* entry = readdir(dir)) {
    unsigned pid = 0;
    char tail[8] = {};
    // "session-1234.alive" gives pid 1234 and tail "alive". "session-1234.alive.bak" gives the
    // tail "alive.b", cut at seven characters, and is passed over.
    if (sscanf(entry->d_name, "session-%u.%7s", &pid, tail) == 2 && strcmp(tail, "alive") == 0)
      found.emplace_back(entry->d_name, pid);
  }
  closedir(dir);
  const auto self = static_cast<unsigned>(getpid());
  for (const auto& [name, pid] : found) {
    // Signal 0 only asks whether the process exists, and EPERM means it does but belongs to
    // another user. A file with our own pid comes from an earlier run whose number was reused, so
    // it is reported. Pid 0 must not reach kill, where it would mean our own process group.
    if (pid != 0 && pid != self && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) {
      ClientLogWrite(
          "[EXITDIAG] %s pertence a outra instancia do Qxclient ainda aberta (pid %u) - ignorado\r\n",
          name.c_str(), pid);
      continue;
    }
    ReportKilledRun(folder, name);
  }
}

void StartExitDiagnostics() {
  if (g_started) return;
  g_started = true;
  g_finished = false;
  g_cleanExit = false;
  g_exitReason[0] = '\0';
  ResetExitDiagEvents();
  SetExitDiagEventsActive(true);
  tm local{};
  int millis = 0;
  LocalNow(local, millis);
  const int startTime[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                            local.tm_hour,        local.tm_min,     local.tm_sec};
  SetExitDiagStartFacts(ExitDiagTickMs(), startTime);

  std::string aliveDisk;
  if (data::ResolveGamePath(SessionAliveFileName(), aliveDisk))
    snprintf(g_aliveDiskPath, sizeof g_aliveDiskPath, "%s", aliveDisk.c_str());

  // Must come before the first write of our own file: that file carries our pid, which the check
  // treats as a leftover.
  CheckPreviousSession();
  ExitDiagEvent("sessao iniciada");
  WriteSessionAliveFile();

  {
    std::lock_guard<std::mutex> lock(g_workerMutex);
    g_stop = false;
    g_work = false;
    ExitDiagPendingText.clear();
  }
  try {
    g_worker = std::thread(ExitDiagThread);
  } catch (const std::system_error&) {
    // Without the worker the heartbeat writes the file on the main thread.
  }
  if (!g_atExitRegistered) {
    g_atExitRegistered = true;
    // Exit handlers run in reverse order of registration, so this one joins the worker before
    // g_worker's destructor, which would terminate the process if the thread were still joinable.
    // The flag keeps a restart in tests from registering it twice.
    atexit(FinishAtExit);
  }
}

void ExitDiagHeartbeat() {
  if (!g_started || g_finished) return;
  {
    FrameProfilerStage stage("hb_crash");
    EnsureCrashFilterInstalled();
  }
  FrameProfilerStage stage("hb_alive");
  if (g_worker.joinable()) {
    std::string text = BuildSessionAliveText();
    {
      std::lock_guard<std::mutex> lock(g_workerMutex);
      // A newer text replaces one the worker has not taken yet, so only the latest state is
      // written. The replaced text is freed after the lock is released.
      ExitDiagPendingText.swap(text);
      g_work = true;
    }
    stage.Stop();
    g_workerWake.notify_one();
  } else {
    WriteSessionAliveFile();
  }
}

// The latest reason is kept even while the diagnostics are off. The logged one is set by the first
// call only and cut to 255 characters.
void MarkCleanExit(const std::string& reason) {
  g_lastRequestedReason = reason;
  if (!g_started || g_cleanExit) return;
  g_cleanExit = true;
  snprintf(g_exitReason, sizeof g_exitReason, "%s", reason.c_str());
  ExitDiagEvent("saida limpa: %s", g_exitReason);
  WriteExitDiagBlockToLog(g_exitReason);
}

const std::string& LastExitReason() { return g_lastRequestedReason; }

void FinishExitDiagnostics() {
  if (!g_started || g_finished) return;
  // Set before the work starts, so the later call from the exit handler returns at once.
  g_finished = true;
  {
    std::lock_guard<std::mutex> lock(g_workerMutex);
    g_stop = true;
  }
  g_workerWake.notify_one();
  // The worker only ever waits or writes one small file, so joining is short.
  if (g_worker.joinable()) g_worker.join();
  ClientLogWrite("[EXITDIAG] encerramento concluido (%s)\r\n",
                      g_cleanExit ? g_exitReason : "motivo nao marcado");
  // Only after the join, or a write still in progress could create the file again. It is deleted
  // whether or not a reason was marked.
  DeleteSessionAliveFile();
}

void ExitDiagnosticsStaticCleanup() { FinishExitDiagnostics(); }

// Uses only a fixed buffer and unlink, with no allocation or lock, because a crash handler calls
// it. An empty path means that the start never resolved one.
void DeleteSessionAliveFile() {
  if (g_aliveDiskPath[0] != '\0') unlink(g_aliveDiskPath);
}

void WriteExitDiagSection(int fd) {
  if (!g_started || fd < 0) return;
  static const char kTitle[] =
      "\r\n-------------------- EVENTOS RECENTES (ExitDiag) --------------------\r\n";
  // The title goes out before the lock is tried, so the report shows the heading even when the
  // section is left out.
  if (write(fd, kTitle, sizeof kTitle - 1) < 0) return;
  // The faulting thread may hold the lock; the section is left out then.
  if (!TryLockExitDiag(1000)) return;
  FormatExitDiagState(FdSink, &fd);
  ForEachExitDiagEvent(FdSink, &fd);
  UnlockExitDiag();
}

void ResetExitDiagnosticsForTest() {
  // Joins the worker first; assigning a new thread to a g_worker that is still joinable would
  // terminate the process.
  FinishExitDiagnostics();
  SetExitDiagEventsActive(false);
  ResetExitDiagEvents();
  g_started = false;
  g_finished = false;
  g_cleanExit = false;
  g_exitReason[0] = '\0';
  g_aliveDiskPath[0] = '\0';
  g_lastRequestedReason.clear();
}

}  // namespace qx::client
