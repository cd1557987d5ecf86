#include "support/crash_note.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

// Present only where a sanitizer's runtime is linked in: it calls back just before it ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace perlan::test {
namespace {

// What the handlers write: a view of the newest note. The text is published before its length, and read after it, so
// that a length never runs past the text it is read with.
std::atomic<const char*> text{nullptr};
std::atomic<size_t> length{0};
std::atomic<bool> written{false};
CrashNote* newest = nullptr;

struct Fatal {
  int signal;
  const char* name;
};
constexpr std::array<Fatal, 5> FATAL{{{SIGSEGV, "a segmentation fault"},
                                      {SIGBUS, "a bus error"},
                                      {SIGFPE, "an arithmetic fault"},
                                      {SIGILL, "an illegal instruction"},
                                      {SIGABRT, "an abort"}}};
std::array<struct sigaction, FATAL.size()> before{};

void Write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t wrote = write(STDERR_FILENO, data, size);
    if (wrote <= 0) return;
    data += wrote;
    size -= static_cast<size_t>(wrote);
  }
}
void Write(const char* words) { Write(words, strlen(words)); }

// Only what is safe in a signal handler: atomic reads and write(2).
void WriteNote(const char* cause) {
  const size_t size = length.load();
  const char* data = text.load();
  if (data == nullptr || written.exchange(true)) return;
  Write("\nThe process ended with ");
  Write(cause);
  Write(". To repeat what it was doing:\n");
  Write(data, size);
  if (size > 0 && data[size - 1] != '\n') Write("\n");
}

void OnSanitizerDeath() { WriteNote("a sanitizer's report"); }

// The handler that was there before (the default, or a sanitizer's) takes over again: a fault comes back as the
// instruction runs again, a raised signal is raised again and arrives once this handler returns.
void OnFatalSignal(int signal, siginfo_t* info, void*) {
  for (size_t index = 0; index < FATAL.size(); ++index) {
    if (FATAL[index].signal != signal) continue;
    WriteNote(FATAL[index].name);
    sigaction(signal, &before[index], nullptr);
  }
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

void InstallOnce() {
  static const bool installed = [] {
    // A stack overflow leaves the handler no stack but one of its own.
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
      static std::array<char, 1 << 16> altStack;
      stack = {.ss_sp = altStack.data(), .ss_flags = 0, .ss_size = altStack.size()};
      sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t index = 0; index < FATAL.size(); ++index) sigaction(FATAL[index].signal, &action, &before[index]);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnSanitizerDeath);
    return true;
  }();
  (void)installed;
}

void Publish(const CrashNote* note) {
  const std::string_view shown = note ? note->text() : std::string_view();
  text.store(note ? shown.data() : nullptr);
  length.store(shown.size());
}

}  // namespace

CrashNote::CrashNote(std::string_view head) : below_(newest) {
  InstallOnce();
  Add(head);
  newest = this;
  Publish(this);
}

CrashNote::~CrashNote() {
  newest = below_;
  Publish(newest);
}

void CrashNote::Add(std::string_view more) {
  if (size_ + more.size() <= capacity_) {
    std::copy(more.begin(), more.end(), buffer_.get() + size_);
    size_ += more.size();
  } else {
    // The old text stays readable until the new one is published.
    capacity_ = std::max({size_ + more.size(), 2 * capacity_, size_t{4096}});
    std::unique_ptr<char[]> grown(new char[capacity_]);
    std::copy_n(buffer_.get(), size_, grown.get());
    std::copy(more.begin(), more.end(), grown.get() + size_);
    size_ += more.size();
    buffer_.swap(grown);
    if (newest == this) Publish(this);
    return;
  }
  if (newest == this) length.store(size_);
}

}  // namespace perlan::test
