// An idle frame does no work that nothing asked for: on the main screen of the sample social veteran, with every
// feature polling, a frame makes no allocation. The count replaces the program's operator new, which the sanitizers
// keep for themselves, so under them the test is skipped.
#include <atomic>
#include <cstdlib>
#include <new>

#include "client/main_screen/windows.h"
#include "support/client/journey.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PERLAN_OWN_NEW 0
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PERLAN_OWN_NEW 0
#endif
#ifndef PERLAN_OWN_NEW
#define PERLAN_OWN_NEW 1
#endif

namespace {
std::atomic<long> allocations{0};
}  // namespace

#if PERLAN_OWN_NEW
namespace {
void* Allocate(std::size_t size, std::size_t alignment = 0) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  void* memory =
      alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#endif

namespace perlan::client {
namespace {

class IdleFrame : public Journey {
 protected:
  // Her Saturday night, an hour after her last login, with her party running.
  IdleFrame() : Journey({.now = {2923, 126'300'000}}) {}

  // On the main screen with the day's pop-ups closed, and a few frames for what the login left to settle.
  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    for (int popups = 0; popups < 10 && Screen().find("(BtnRightMenu)") == std::string::npos; ++popups) {
      Tap(Screen().find("(BtnClose)") != std::string::npos ? "BtnClose" : "BtnOk");
      Wait({.seconds = 1});
    }
    ASSERT_TRUE(IsOpen(UI_MAIN)) << Screen();
    for (int frame = 0; frame < 10; ++frame) host.Frame();
  }
};

TEST_F(IdleFrame, OfTheSocialVeteranAllocatesNothing) {
  if (!PERLAN_OWN_NEW) GTEST_SKIP() << "the sanitizers count allocations their own way";
  Enter();
  // Two seconds of frames, each counted from the host's call on: its own timers are no part of the frame.
  constexpr int FRAMES = 100;
  long made = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    host.world.scheduler.Advance(standin::Host::FRAME);
    const long before = allocations.load();
    game().client.OnRefresh();
    made += allocations.load() - before;
  }
  EXPECT_EQ(made, 0) << "allocations in " << FRAMES << " idle frames\n" << Screen();
}

}  // namespace
}  // namespace perlan::client
