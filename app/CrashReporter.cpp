/*
 * Turns a fatal signal or an uncaught C++ exception into a text report and then ends the process.
 * InstallCrashHandler sets the handlers and starts a writer thread that sleeps on a pipe. On a
 * crash, the first handler to raise g_crashFlag fills g_facts, wakes the writer through the
 * request pipe and waits on the done pipe, or writes the report itself when the hand-over fails.
 * The section functions print through Line to g_reportFd. Guarded abandons a body that faults on
 * damaged memory, so that the report can go on.
 */
#include "app/CrashReporter.h"

#include <cxxabi.h>
#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <thread>
#include <typeinfo>

#include "app/ClientWindowContext.h"
#include "app/ExitDiagnostics.h"
#include "app/Preferences.h"
#include "app/ShellHooks.h"
#include "platform/ClientLogFile.h"
#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"

namespace qx::client {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// SIGABRT maps to the first code and the terminate handler sets the second. CrashExceptionName
// repeats both as literals, so a change here must be made there as well.
constexpr uint32_t kCodeAbort = 0xE0000001;
constexpr uint32_t kCodeCppException = 0xE06D7363;
constexpr int kMaxFrames = 64;
constexpr int kMaxModules = 1024;

// What the faulting thread hands to the writer; filled before the writer wakes.
struct CrashFacts {
  int signal = 0;
  uint32_t code = 0;
  uint32_t flags = 0;
  bool hasRecord = false;
  const void* address = nullptr;
  bool hasAccess = false;
  int accessKind = 0;
  const void* accessAddress = nullptr;
  // Sent by another process (or raised on purpose), not a fault of ours.
  bool sent = false;
  pid_t sender = 0;
  // Stays false on the terminate path, which has no interrupted register state. WriteException
  // then stops before the registers and WriteStack starts at frame 0.
  bool hasContext = false;
  ucontext_t context;
  // Eight slots more than are printed, because backtrace starts inside the handler and WriteStack
  // skips those leading frames. With the faulting instruction at frames[3], indexes 3 to 66 come
  // out as #00 to #63.
  void* frames[kMaxFrames + 8];
  int frameCount = 0;
  pid_t thread = 0;
  char exceptionType[128];
};

// 0 until the first crash, then 1 for the rest of the process. The exchange from 0 to 1 picks the
// one thread that may fill g_facts; both crash paths end in _exit, so it is not reset.
std::atomic<int> g_crashFlag{0};
std::atomic<bool> g_installed{false};
int64_t g_startSeconds = 0;
CrashFacts g_facts;
// Each pipe carries single wake-up bytes, while the facts themselves stay in g_facts. Pipe reads,
// writes and poll are allowed in a signal handler, where a mutex or condition variable is not.
int g_requestPipe[2] = {-1, -1};
int g_donePipe[2] = {-1, -1};
std::atomic<bool> g_writerRunning{false};
bool g_replacedReported = false;

// Filled at install time, so that the crash path has no folder to look up.
char g_crashDir[512] = "Crash";
char g_reportPath[600] = {};
char g_reportGamePath[300] = {};
int g_reportFd = -1;
char g_lineBuffer[2048];
// Stack for the signal handlers. After a stack overflow the normal stack has no room for a handler
// frame, and without this one the kernel would end the process before a report could start.
alignas(16) char g_altStack[256 * 1024];

// Fault guard: a fault on the guarded thread jumps back instead of crashing.
sigjmp_buf g_guardJump;
// Id of the thread running a Guarded body, 0 when there is none. The handler compares it with its
// own id, because jumping through a buffer filled on another thread's stack would be undefined.
std::atomic<pid_t> g_guardThread{0};

pid_t CurrentThreadId() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// The monotonic clock keeps the reported uptime right when the wall clock is changed during the
// session.
int64_t MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec;
}

// Runs body and returns true, or returns false when a fatal signal interrupts it while
// g_guardThread holds this thread's id. The handler's jump lands back at sigsetjmp with a nonzero
// value. The jump runs no destructors, so files or memory that body holds at that moment stay
// unreleased.
template <typename Body>
bool Guarded(Body body) {
  g_guardThread = CurrentThreadId();
  // The second argument saves the signal mask. The handler runs with its own signal blocked, and
  // without restoring the mask the next fault of that kind would kill the process instead of
  // reaching the handler.
  if (sigsetjmp(g_guardJump, 1) == 0) {
    body();
    g_guardThread = 0;
    return true;
  }
  g_guardThread = 0;
  return false;
}

void Line(const char* format, ...) QX_PRINTF_FORMAT(1, 2);
// Uses plain write calls, so no text is left in a stdio buffer when the process dies. Text beyond
// 2047 characters is cut. Without an open report file it returns at once, which lets the sections
// run unchanged after a failed open.
void Line(const char* format, ...) {
  if (g_reportFd < 0) return;
  va_list args;
  va_start(args, format);
  if (vsnprintf(g_lineBuffer, sizeof g_lineBuffer, format, args) < 0) g_lineBuffer[0] = '\0';
  va_end(args);
  if (write(g_reportFd, g_lineBuffer, strlen(g_lineBuffer)) < 0) return;
  if (write(g_reportFd, "\r\n", 2) < 0) return;
}

void Ruler(const char* title) {
  Line("%s", "");
  Line("-------------------- %s --------------------", title);
}

unsigned long long Hex(const void* address) {
  return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address));
}

const char* BaseName(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// The module holding the address: its file name and base; false when none.
bool FindModule(const void* address, const char*& name, uintptr_t& base) {
  Dl_info info{};
  // On failure name and base keep the caller's values; callers therefore preset them or test the
  // result first.
  if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
  name = info.dli_fname[0] != '\0' ? info.dli_fname : "Qxclient";
  base = reinterpret_cast<uintptr_t>(info.dli_fbase);
  return true;
}

// Finds the line that starts with field and reads the number after it; the blank in the scan
// format skips the padding. From "VmRSS:     2048 kB" it takes 2048, so callers divide by 1024 to
// get MB. When it returns false, value is unchanged.
bool ReadStatusField(const char* path, const char* field, unsigned long long& value) {
  FILE* file = fopen(path, "r");
  if (file == nullptr) return false;
  char line[256];
  const size_t length = strlen(field);
  bool found = false;
  while (!found && fgets(line, sizeof line, file) != nullptr) {
    if (strncmp(line, field, length) == 0) found = sscanf(line + length, " %llu", &value) == 1;
  }
  fclose(file);
  return found;
}

// 0 is a real answer here, for i386; an architecture without a branch gives 0xFFFF.
unsigned ArchitectureCode() {
#if defined(__x86_64__)
  return 9;
#elif defined(__aarch64__)
  return 12;
#elif defined(__i386__)
  return 0;
#else
  return 0xFFFF;
#endif
}

void WriteHeader() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  Line("%s", "==================== QX VARNEL - RELATORIO DE CRASH ====================");
  Line("Data/hora     : %04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  char exe[260] = {};
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  exe[length > 0 ? length : 0] = '\0';
  // The version texts are read from program memory that the crash may have damaged, so they get
  // their own guard: a fault costs this line and the header goes on.
  Guarded([&] {
    Line("Executavel    : %s (versao %s, exe %s / cliente %s)", exe, "", ExecutableVersionText.c_str(),
         ClientVersionText.c_str());
  });
  Line("Tempo ligado  : %u s", static_cast<unsigned>(MonotonicSeconds() - g_startSeconds));
  Line("PID/TID       : %u / %u", static_cast<unsigned>(getpid()),
       static_cast<unsigned>(CurrentThreadId()));
  utsname system{};
  if (uname(&system) == 0)
    Line("Windows       : (indisponivel - %s %s %s)", system.sysname, system.release, system.machine);
  Line("CPU           : %u nucleos, arquitetura %u",
       static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN)), ArchitectureCode());
  struct sysinfo memory {};
  unsigned long long virtualKb = 0;
  if (sysinfo(&memory) == 0 && ReadStatusField("/proc/self/status", "VmSize:", virtualKb)) {
    unsigned long long available = 0;
    // A kernel may not offer MemAvailable. Free memory from sysinfo then stands in, converted from
    // units of mem_unit bytes to kB so that the division below fits both sources.
    if (!ReadStatusField("/proc/meminfo", "MemAvailable:", available))
      available = memory.freeram * memory.mem_unit / 1024;
    const unsigned long long total = memory.totalram * memory.mem_unit / 1048576;
    const unsigned long long freeMb = available / 1024;
    // User address space of a 47-bit process.
    const unsigned long long addressSpaceMb = 128ULL * 1024 * 1024;
    // With 16000 MB in total and 4000 MB available, 4000 * 100 / 16000 is 25 and the load is 75.
    // The test avoids dividing by a total of 0.
    const unsigned long load = total > 0 ? static_cast<unsigned long>(100 - freeMb * 100 / total) : 0;
    Line("Memoria       : fisica %llu MB (livre %llu MB), virtual do processo %llu MB (livre %llu MB), "
         "uso %lu%%",
         total, freeMb, addressSpaceMb, addressSpaceMb - virtualKb / 1024, load);
  }
  unsigned long long rss = 0, peak = 0, swap = 0;
  if (ReadStatusField("/proc/self/status", "VmRSS:", rss) &&
      ReadStatusField("/proc/self/status", "VmHWM:", peak)) {
    // The result is ignored on purpose: without a VmSwap line swap stays 0 and the other two
    // figures are still printed.
    ReadStatusField("/proc/self/status", "VmSwap:", swap);
    Line("Processo      : working set %u MB, pico %u MB, pagefile %u MB",
         static_cast<unsigned>(rss / 1024), static_cast<unsigned>(peak / 1024),
         static_cast<unsigned>(swap / 1024));
  }
}

#if defined(__x86_64__)
uintptr_t ContextPc(const ucontext_t& context) {
  return static_cast<uintptr_t>(context.uc_mcontext.gregs[REG_RIP]);
}
#else
// 0 means unknown: WriteStack then starts at frame 0, and the signal handler falls back to the
// reported fault address.
uintptr_t ContextPc(const ucontext_t&) { return 0; }
#endif

void WriteException(const CrashFacts& facts) {
  Ruler("EXCECAO");
  if (!facts.hasRecord) {
    Line("%s", "(sem registro de excecao)");
    return;
  }
  Line("Codigo        : 0x%08X  %s", facts.code, CrashExceptionName(facts.code));
  Line("Flags         : 0x%08X %s", facts.flags, (facts.flags & 1) != 0 ? "(nao continuavel)" : "");
  Line("Sinal         : %d (%s)", facts.signal, strsignal(facts.signal));
  if (facts.exceptionType[0] != '\0') Line("Tipo          : %s", facts.exceptionType);
  const char* module = nullptr;
  uintptr_t base = 0;
  if (FindModule(facts.address, module, base)) {
    // The offset from the load base stays comparable between runs, although the loader may place
    // the module elsewhere. Address 0x7F0000001234 in a module based at 0x7F0000000000 prints as
    // +0x1234.
    Line("Endereco      : 0x%016llX  = %s + 0x%X", Hex(facts.address), BaseName(module),
         static_cast<unsigned>(reinterpret_cast<uintptr_t>(facts.address) - base));
  } else {
    Line("Endereco      : 0x%016llX  (fora de qualquer modulo - provavel salto para memoria invalida)",
         Hex(facts.address));
  }
  if (facts.sent) Line("Origem        : sent by pid %d", static_cast<int>(facts.sender));
  if (facts.hasAccess) {
    const char* kind = facts.accessKind == 0   ? "LEITURA"
                       : facts.accessKind == 1 ? "ESCRITA"
                       : facts.accessKind == 8 ? "EXECUCAO (DEP)"
                                               : "?";
    // The hint covers addresses below 64 KB, not just 0, because access through a null pointer
    // faults at the member's offset: a field at offset 0x18 gives address 0x18.
    Line("Acesso        : %s no endereco 0x%016llX%s", kind, Hex(facts.accessAddress),
         reinterpret_cast<uintptr_t>(facts.accessAddress) < 0x10000 ? "  <- ponteiro nulo / quase nulo"
                                                                      : "");
  }
  if (!facts.hasContext) return;
#if defined(__x86_64__)
  const greg_t* r = facts.context.uc_mcontext.gregs;
  Line("%s", "");
  Line("Registradores : RAX=%016llX RBX=%016llX RCX=%016llX RDX=%016llX",
       static_cast<unsigned long long>(r[REG_RAX]), static_cast<unsigned long long>(r[REG_RBX]),
       static_cast<unsigned long long>(r[REG_RCX]), static_cast<unsigned long long>(r[REG_RDX]));
  Line("                RSI=%016llX RDI=%016llX RBP=%016llX RSP=%016llX",
       static_cast<unsigned long long>(r[REG_RSI]), static_cast<unsigned long long>(r[REG_RDI]),
       static_cast<unsigned long long>(r[REG_RBP]), static_cast<unsigned long long>(r[REG_RSP]));
  // REG_CSGSFS packs several selectors into one value; the mask keeps CS, the lowest 16 bits.
  Line("                RIP=%016llX EFLAGS=%08X CS/GS/FS=%04X", static_cast<unsigned long long>(r[REG_RIP]),
       static_cast<unsigned>(r[REG_EFL]), static_cast<unsigned>(r[REG_CSGSFS] & 0xFFFF));
  // process_vm_readv reports an unreadable address instead of faulting.
  unsigned char bytes[16];
  iovec local{bytes, sizeof bytes};
  iovec remote{reinterpret_cast<void*>(r[REG_RIP]), sizeof bytes};
  if (process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(sizeof bytes)) {
    char text[16 * 3 + 1] = {};
    // Each byte takes three characters. In the last round 49 - 45 = 4 are left, just enough for
    // two digits, a blank and the terminator.
    for (int i = 0; i < 16; ++i) snprintf(text + i * 3, sizeof text - static_cast<size_t>(i) * 3, "%02X ", bytes[i]);
    Line("Bytes em EIP  : %s", text);
  } else {
    Line("%s", "Bytes em EIP  : (ilegivel)");
  }
#endif
}

void WriteStack(const CrashFacts& facts) {
  Ruler("PILHA (thread do crash)");
  if (facts.frameCount == 0) {
    Line("%s", "(sem contexto)");
    return;
  }
  Line("%s", "Simbolos      : dladdr (nomes exportados do exe e das bibliotecas)");
  // The captured frames begin inside the handler; the walk starts at the
  // faulting instruction when it is among them.
  int first = 0;
  const uintptr_t pc = facts.hasContext ? ContextPc(facts.context) : 0;
  for (int i = 0; i < facts.frameCount && pc != 0; ++i) {
    if (reinterpret_cast<uintptr_t>(facts.frames[i]) == pc) {
      first = i;
      break;
    }
  }
  for (int i = first, number = 0; i < facts.frameCount && number < kMaxFrames; ++i, ++number) {
    const void* address = facts.frames[i];
    if (address == nullptr) break;
    const char* module = "?";
    uintptr_t base = 0;
    if (!FindModule(address, module, base)) {
      // Taking the address as its own base makes a frame outside the known modules print as
      // "?+0x0"; the full address is still in the line.
      module = "?";
      base = reinterpret_cast<uintptr_t>(address);
    }
    char symbol[300] = {};
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_sname != nullptr) {
      int status = 0;
      // A C symbol is not a mangled name, so demangling fails and the raw name is printed. The
      // result is either null or allocated with malloc, and free accepts both.
      char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
      snprintf(symbol, sizeof symbol, "  %s+0x%llX", status == 0 && demangled ? demangled : info.dli_sname,
               static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address) -
                                               reinterpret_cast<uintptr_t>(info.dli_saddr)));
      free(demangled);
    }
    Line("#%02d 0x%016llX  %s+0x%X%s", number,
         static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address)), BaseName(module),
         static_cast<unsigned>(reinterpret_cast<uintptr_t>(address) - base), symbol);
  }
}

void WriteGameState() {
  Ruler("ESTADO DO JOGO");
  // The hook reads live game data that may be what broke, hence the guard and the fallback line
  // below. Without a hook the default values of ShellGameState are printed.
  const bool readable = Guarded([] {
    ShellGameState state;
    if (GetShellHooks().readGameState != nullptr) GetShellHooks().readGameState(state);
    Line("SceneFlag     : %d   World/mapa: %d   janela: %ux%u", state.sceneId, state.worldActive, WindowPixelWidth,
         WindowPixelHeight);
    if (state.hasHero) {
      Line("Personagem    : '%.*s' classe %d pos (%d,%d) level %d", state.heroNameSize,
           state.heroName != nullptr ? state.heroName : "", state.heroClass, state.heroX, state.heroY,
           state.heroLevel);
    } else {
      Line("%s", "Personagem    : (Hero nulo - antes de entrar no jogo)");
    }
  });
  if (!readable) Line("%s", "(estado do jogo inacessivel)");
  // The writer thread never owns a GL context.
  Line("%s", "OpenGL        : ? | ? | ?");
}

void WriteThreads(const CrashFacts& facts) {
  Ruler("THREADS");
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) {
    Line("%s", "(snapshot indisponivel)");
    return;
  }
  int count = 0;
  // Each thread appears here as a directory named by its id; the test leaves out "." and "..".
  while (dirent* entry = readdir(tasks))
    if (entry->d_name[0] != '.') ++count;
  closedir(tasks);
  // The recorded id comes first because this normally runs on the writer thread, whose own id
  // would point to the wrong thread.
  Line("Threads no processo: %d (a thread do crash e a %u)", count,
       static_cast<unsigned>(facts.thread != 0 ? facts.thread : CurrentThreadId()));
}

// Callback of dl_iterate_phdr: returning 0 moves on to the next module and 1 ends the walk. The
// printed range runs from the lowest start to the highest end of the PT_LOAD segments, gaps
// included: segments 0x1000-0x1800 and 0x3000-0x3400 list as 0x1000 - 0x3400.
int ListModule(dl_phdr_info* info, size_t, void* context) {
  int& listed = *static_cast<int*>(context);
  if (listed >= kMaxModules) return 1;
  uintptr_t low = UINTPTR_MAX, high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    low = std::min<uintptr_t>(low, info->dlpi_addr + segment.p_vaddr);
    high = std::max<uintptr_t>(high, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
  }
  if (high == 0) return 0;
  char exe[260] = {};
  const char* name = info->dlpi_name;
  // The main program comes with an empty name, so its path is taken from /proc.
  if (name == nullptr || name[0] == '\0') {
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[length > 0 ? length : 0] = '\0';
    name = exe;
  }
  Line("0x%016llX - 0x%016llX  %-10s %s", static_cast<unsigned long long>(low),
       static_cast<unsigned long long>(high), "-", name);
  ++listed;
  return 0;
}

void WriteModules() {
  Ruler("MODULOS CARREGADOS");
  int listed = 0;
  dl_iterate_phdr(ListModule, &listed);
  if (listed == 0) Line("%s", "(lista indisponivel)");
}

// Appends the log line straight to the log file: the faulting thread may hold
// the log's lock, and the report never waits on it.
void WriteCrashLogLine(const CrashFacts& facts) {
  const char* path = ClientLogPath();
  if (path == nullptr || path[0] == '\0' || !ClientLogIsOpen()) return;
  // O_APPEND places the line at the current end of the file, even while the log's own descriptor
  // is in use. Without O_CREAT a log that has been removed is not created again.
  const int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return;
  char line[1024];
  const int length = snprintf(line, sizeof line, "[CRASH] excecao 0x%08X em 0x%016llX - relatorio em %s\r\n",
                              facts.hasRecord ? facts.code : 0u, Hex(facts.hasRecord ? facts.address : nullptr),
                              g_reportGamePath);
  // snprintf returns the length the whole text would have had, so it is capped to what the buffer
  // holds: 1500 becomes 1023.
  if (length > 0 && write(fd, line, std::min<size_t>(static_cast<size_t>(length), sizeof line - 1)) < 0) {
    // Nothing else can report a failed log write.
  }
  close(fd);
}

void ChooseReportPath() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char stamp[64];
  snprintf(stamp, sizeof stamp, "Qxclient_%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900,
           local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  // Another client may have crashed in the same second: keep its report.
  char suffix[16] = "";
  // Tries the plain name first, then _2, _3 and so on. Leaving by break keeps the suffix of the
  // free name, so the game path built below names the same file.
  for (int sequence = 2; sequence < 1000; ++sequence) {
    snprintf(g_reportPath, sizeof g_reportPath, "%s/%s%s.txt", g_crashDir, stamp, suffix);
    if (access(g_reportPath, F_OK) != 0) break;
    snprintf(suffix, sizeof suffix, "_%d", sequence);
  }
  snprintf(g_reportGamePath, sizeof g_reportGamePath, ".\\Crash\\%s%s.txt", stamp, suffix);
}

// Sections reach the file one after another, so text written before a fault survives it. The
// report is synced and closed before the log line that names it. When the file cannot be opened,
// Line prints nothing and the log line is still attempted.
void WriteCrashReport(const CrashFacts& facts) {
  mkdir(g_crashDir, 0755);
  ChooseReportPath();
  g_reportFd = open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Guarded([] { WriteHeader(); });
  Guarded([&] { WriteException(facts); });
  Guarded([&] { WriteStack(facts); });
  WriteGameState();
  const int fd = g_reportFd;
  Guarded([fd] { WriteExitDiagSection(fd); });
  Guarded([&] { WriteThreads(facts); });
  Guarded([] { WriteModules(); });
  Ruler("ARQUIVOS");
  Line("%s", "Minidump      : nao gravado (guardaria chaves e senhas em claro)");
  Line("%s", "Log do jogo   : QxError.log (mesma pasta do Qxclient.exe) - ultimas linhas antes do crash");
  Line("%s", "=========================================================================");
  if (g_reportFd >= 0) {
    fsync(g_reportFd);
    close(g_reportFd);
  }
  g_reportFd = -1;
  Guarded([&] { WriteCrashLogLine(facts); });
  Guarded([] { DeleteSessionAliveFile(); });
}

// The request byte arrives after g_facts is complete, and the done byte goes out after the report,
// since the waiting handler ends the process on receiving it. An interrupted read is retried;
// another read failure or a closed pipe ends the thread.
void CrashWriterThread() {
  for (;;) {
    char request = 0;
    const ssize_t got = read(g_requestPipe[0], &request, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) return;
    Guarded([] { WriteCrashReport(g_facts); });
    const char done = 1;
    if (write(g_donePipe[1], &done, 1) < 0) return;
  }
}

// Hands the facts to the writer and waits for it (at most 120 s), else
// writes the report on this thread.
void ReportAndWait() {
  if (g_writerRunning) {
    const char request = 1;
    if (write(g_requestPipe[1], &request, 1) == 1) {
      pollfd done{g_donePipe[0], POLLIN, 0};
      int ready = 0;
      do {
        ready = poll(&done, 1, 120000);
      } while (ready < 0 && errno == EINTR);
      char byte = 0;
      if (ready == 1 && read(g_donePipe[0], &byte, 1) == 1) return;
    }
  }
  Guarded([] { WriteCrashReport(g_facts); });
}

// Later faults wait for the first report to end the process.
[[noreturn]] void WaitForever() {
  for (;;) pause();
}

void CrashSignalHandler(int signal, siginfo_t* info, void* rawContext) {
  // Must come before the g_crashFlag test. While a report is being written the flag is already 1,
  // so a guarded fault would otherwise wait forever instead of skipping the damaged part.
  if (g_guardThread.load() != 0 && g_guardThread.load() == CurrentThreadId())
    siglongjmp(g_guardJump, 1);
  int expected = 0;
  if (!g_crashFlag.compare_exchange_strong(expected, 1)) WaitForever();

  CrashFacts& facts = g_facts;
  facts.signal = signal;
  facts.code = CrashCodeForSignal(signal, info != nullptr ? info->si_code : 0);
  facts.flags = signal == SIGABRT ? 1u : 0u;
  facts.hasRecord = true;
  facts.thread = CurrentThreadId();
  facts.exceptionType[0] = '\0';
  if (rawContext != nullptr) {
    // Copied because the original lives on this handler's stack, while the report is normally
    // written by another thread.
    memcpy(&facts.context, rawContext, sizeof facts.context);
    facts.hasContext = true;
    facts.address = reinterpret_cast<const void*>(ContextPc(facts.context));
  }
  // A sent signal carries the sender's pid where a fault carries its address.
  facts.sent = info != nullptr && (info->si_code == SI_USER || info->si_code == SI_TKILL || info->si_code == SI_QUEUE);
  // abort() raises its signal with a thread-directed kill, so it counts as sent too and shows this
  // process's own pid.
  facts.sender = facts.sent ? info->si_pid : 0;
  facts.hasAccess = false;
  if ((signal == SIGSEGV || signal == SIGBUS) && info != nullptr && !facts.sent) {
    facts.hasAccess = true;
    facts.accessAddress = info->si_addr;
#if defined(__x86_64__)
    const greg_t error = facts.hasContext ? facts.context.uc_mcontext.gregs[REG_ERR] : 0;
    // Bits of the x86 page-fault error code: 0x10 is an instruction fetch and 0x2 a write. The
    // fetch is tested first. Error 0x14 gives 8, 0x6 gives 1 and 0x4 gives 0, the kinds that
    // WriteException names.
    facts.accessKind = (error & 0x10) != 0 ? 8 : (error & 0x2) != 0 ? 1 : 0;
#endif
    if (facts.address == nullptr) facts.address = info->si_addr;
  }
  facts.frameCount = backtrace(facts.frames, kMaxFrames + 8);
  ReportAndWait();
  // _exit skips exit handlers and static destructors, which would run on damaged state. The status
  // follows the shell convention: SIGSEGV, number 11, gives 139.
  _exit(128 + signal);
}

// Fills the same record as the signal handler, but without registers or an access address. It
// shares g_crashFlag with it, so a fault and a terminate on two threads still lead to one owner.
// Ending in _exit rather than abort keeps SIGABRT from being raised as a second crash.
[[noreturn]] void CrashTerminateHandler() {
  int expected = 0;
  if (!g_crashFlag.compare_exchange_strong(expected, 1)) WaitForever();
  CrashFacts& facts = g_facts;
  facts.signal = SIGABRT;
  facts.code = kCodeCppException;
  facts.flags = 1;
  facts.hasRecord = true;
  facts.thread = CurrentThreadId();
  facts.address = __builtin_return_address(0);
  facts.exceptionType[0] = '\0';
  // Null when terminate was called with no exception being handled, for instance on destroying a
  // joinable std::thread. The type then stays empty and the report omits its line.
  if (const std::type_info* type = abi::__cxa_current_exception_type()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    snprintf(facts.exceptionType, sizeof facts.exceptionType, "%s",
             status == 0 && demangled != nullptr ? demangled : type->name());
    free(demangled);
  }
  facts.frameCount = backtrace(facts.frames, kMaxFrames + 8);
  ReportAndWait();
  _exit(128 + SIGABRT);
}

// SA_SIGINFO supplies the si_code and register context that the handler reads, and SA_ONSTACK
// moves it to the alternate stack. With an empty mask just the handled signal is blocked, so a
// different fault can still reach the guard.
void InstallSignal(int signal) {
  struct sigaction action {};
  action.sa_sigaction = CrashSignalHandler;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

const char* CrashExceptionName(uint32_t code) {
  switch (code) {
    case 0x80000002: return "DATATYPE_MISALIGNMENT";
    case 0x80000003: return "BREAKPOINT";
    case 0x80000004: return "SINGLE_STEP";
    case 0xC0000005: return "ACCESS_VIOLATION";
    case 0xC0000006: return "IN_PAGE_ERROR";
    case 0xC000001D: return "ILLEGAL_INSTRUCTION";
    case 0xC0000025: return "NONCONTINUABLE_EXCEPTION";
    case 0xC0000026: return "INVALID_DISPOSITION";
    case 0xC000008C: return "ARRAY_BOUNDS_EXCEEDED";
    case 0xC000008D: return "FLT_DENORMAL_OPERAND";
    case 0xC000008E: return "FLT_DIVIDE_BY_ZERO";
    case 0xC000008F: return "FLT_INEXACT_RESULT";
    case 0xC0000090: return "FLT_INVALID_OPERATION";
    case 0xC0000091: return "FLT_OVERFLOW";
    case 0xC0000092: return "FLT_STACK_CHECK";
    case 0xC0000093: return "FLT_UNDERFLOW";
    case 0xC0000094: return "INT_DIVIDE_BY_ZERO";
    case 0xC0000095: return "INT_OVERFLOW";
    case 0xC0000096: return "PRIV_INSTRUCTION";
    case 0xC00000FD: return "STACK_OVERFLOW";
    case 0xC0000409: return "STACK_BUFFER_OVERRUN (/GS ou fail-fast)";
    case 0xC0000417: return "INVALID_CRT_PARAMETER";
    case 0xC000041D: return "FATAL_USER_CALLBACK_EXCEPTION";
    case 0xE0000001: return "CRT: abort() / terminate / pure virtual (RaiseException interno)";
    case 0xE06D7363: return "C++ EXCEPTION (throw nao capturado)";
    default: return "?";
  }
}

// CrashExceptionName gives the result its text, so a new code needs an entry in both. An integer
// division by zero arrives as SIGFPE with FPE_INTDIV, becomes 0xC0000094 and prints as
// INT_DIVIDE_BY_ZERO. An unlisted SIGFPE reason counts as an invalid operation; an unlisted signal
// gives 0, printed as "?".
uint32_t CrashCodeForSignal(int signal, int signalCode) {
  switch (signal) {
    case SIGSEGV: return 0xC0000005;
    case SIGBUS: return signalCode == BUS_ADRALN ? 0x80000002 : 0xC0000006;
    case SIGFPE:
      switch (signalCode) {
        case FPE_INTDIV: return 0xC0000094;
        case FPE_INTOVF: return 0xC0000095;
        case FPE_FLTDIV: return 0xC000008E;
        case FPE_FLTOVF: return 0xC0000091;
        case FPE_FLTUND: return 0xC0000093;
        case FPE_FLTRES: return 0xC000008F;
        case FPE_FLTSUB: return 0xC000008C;
        default: return 0xC0000090;
      }
    case SIGILL: return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
    case SIGABRT: return kCodeAbort;
    default: return 0;
  }
}

std::string CrashFolderDiskPath() {
  std::string disk;
  if (!data::ResolveGamePath(".\\Crash", disk)) disk = "Crash";
  // mkdir returns 0 just when it created the folder; if the folder was already there, the listing
  // is left alone.
  if (mkdir(disk.c_str(), 0755) == 0) data::ForgetFolderListing(".");
  return disk;
}

void InstallCrashHandler() {
  // The exchange makes a repeated call return before it could start a second writer or replace the
  // pipes.
  if (g_installed.exchange(true)) return;
  g_startSeconds = MonotonicSeconds();
  snprintf(g_crashDir, sizeof g_crashDir, "%s", CrashFolderDiskPath().c_str());
  // Loads the unwinder now: the first backtrace call may allocate.
  void* warmUp[4];
  backtrace(warmUp, 4);

  stack_t alternate{};
  alternate.ss_sp = g_altStack;
  alternate.ss_size = sizeof g_altStack;
  sigaltstack(&alternate, nullptr);
  for (const int signal : kFatalSignals) InstallSignal(signal);
  std::set_terminate(CrashTerminateHandler);

  if (pipe2(g_requestPipe, O_CLOEXEC) == 0 && pipe2(g_donePipe, O_CLOEXEC) == 0) {
    try {
      std::thread(CrashWriterThread).detach();
      // Set after the pipes and the thread exist. A crash before this point, or after a failure
      // above, is reported on the faulting thread.
      g_writerRunning = true;
    } catch (const std::system_error&) {
      // The faulting thread writes the report itself.
    }
  }
}

// Asks for each signal's current action without changing it, and puts this handler back where
// another one stands. Does nothing before InstallCrashHandler has run.
void EnsureCrashFilterInstalled() {
  if (!g_installed) return;
  for (const int signal : kFatalSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0) continue;
    const bool ours = (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == CrashSignalHandler;
    if (ours) continue;
    InstallSignal(signal);
    const void* previous = (current.sa_flags & SA_SIGINFO) != 0
                               ? reinterpret_cast<const void*>(current.sa_sigaction)
                               : reinterpret_cast<const void*>(current.sa_handler);
    // The handler is already back in place here; this decides about the log line alone. A default
    // or ignored action names no culprit and is not logged, and the flag limits the message to one
    // per process.
    if (g_replacedReported || current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) continue;
    g_replacedReported = true;
    const char* module = "?";
    uintptr_t base = 0;
    FindModule(previous, module, base);
    ClientLogWrite("[CRASH] filtro de excecao tinha sido substituido por 0x%016llX (%s) - reinstalado\r\n",
                        Hex(previous), BaseName(module));
  }
  if (std::get_terminate() != CrashTerminateHandler) std::set_terminate(CrashTerminateHandler);
}

}  // namespace qx::client
