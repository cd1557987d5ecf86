// An idle frame does no work that nothing asked for: on the main screen of the sample social veteran, with every
// feature polling, of the sample veteran and of a new player, a frame makes no allocation. The count replaces the
// program's operator new, which the sanitizers keep for themselves, so under them the test is skipped.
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

  // On the main screen of that sample role with the day's pop-ups closed, and frames for what the login left to settle.
  void Enter(std::string_view role) {
    host.AddSampleRole(role);
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    CloseThePopups();
  }
  // The same for a new player past the guide.
  void EnterNew() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
    CloseThePopups();
  }

  // Six seconds of frames, so that the slower refreshes run among them too, each counted from the host's call on: its
  // own timers are no part of the frame.
  long AllocationsInIdleFrames() {
    long made = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
      host.world.scheduler.Advance(standin::Host::FRAME);
      const long before = allocations.load();
      host.world.client->OnRefresh();
      made += allocations.load() - before;
    }
    return made;
  }

  static constexpr int FRAMES = 300;

 private:
  void CloseThePopups() {
    for (int popups = 0; popups < 10 && Screen().find("(BtnRightMenu)") == std::string::npos; ++popups) {
      if (Screen().find("(BtnClose)") == std::string::npos && Screen().find("(BtnOk)") == std::string::npos) break;
      Tap(Screen().find("(BtnClose)") != std::string::npos ? "BtnClose" : "BtnOk");
      Wait({.seconds = 1});
    }
    ASSERT_TRUE(IsOpen(UI_MAIN)) << Screen();
    // Long enough for the slower refreshes, every five seconds, to have run once and found their controls.
    Wait({.seconds = 6});
  }
};

TEST_F(IdleFrame, OfTheSocialVeteranAllocatesNothing) {
  if (!PERLAN_OWN_NEW) GTEST_SKIP() << "the sanitizers count allocations their own way";
  Enter("social");
  EXPECT_EQ(AllocationsInIdleFrames(), 0) << "allocations in " << FRAMES << " idle frames\n" << Screen();
}

TEST_F(IdleFrame, OfTheVeteranAllocatesNothing) {
  if (!PERLAN_OWN_NEW) GTEST_SKIP() << "the sanitizers count allocations their own way";
  Enter("veteran");
  EXPECT_EQ(AllocationsInIdleFrames(), 0) << "allocations in " << FRAMES << " idle frames\n" << Screen();
}

TEST_F(IdleFrame, OfANewPlayerAllocatesNothing) {
  if (!PERLAN_OWN_NEW) GTEST_SKIP() << "the sanitizers count allocations their own way";
  EnterNew();
  EXPECT_EQ(AllocationsInIdleFrames(), 0) << "allocations in " << FRAMES << " idle frames\n" << Screen();
}

}  // namespace
}  // namespace perlan::client
