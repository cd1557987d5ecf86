/*
 * Drives a pager and a count stepper through a small test window, with taps and typed text as a
 * player would give them. Each control reports a change through its callback, which writes the
 * range or the count into a text that the tests read back. Typed values outside the limits are
 * brought to the nearest one.
 */
#include "client/shared/count_stepper.h"
#include "client/shared/pager.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr WindowId<> STEPPERS{"UI_ITEM"};

class SteppersScreen final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // 21 entries at ten a page make three pages, the last holding a single entry, hence 20+1.
    pager_.Show(21);
    stepper_.Show(1, 5);
    OnClick("BtnEmpty", [this] { pager_.Show(0); });
  }

 private:
  Pager pager_{
      *this, 10, [this] { SetTxt("TxtRange", Text(pager_.first(), "+", pager_.shown())); }, {.typed = "BtnPage"}};
  CountStepper stepper_{*this, [this] { SetTxt("TxtCount", stepper_.count()); }, {.typed = "BtnCount"}};
};

class Steppers : public Journey {
 protected:
  void SetUp() override {
    Start();
    Replace<SteppersScreen>(host, STEPPERS,
                            R"(["Btn{Left,Right,Page,Empty,Dec,Inc,Max,Count}", "Txt{Page,Range,Count}"])");
    Open(STEPPERS);
  }

  std::string Typed(std::string_view what, std::string_view text) {
    Tap(Text("Btn", what));
    Type(text);
    return TextOf(STEPPERS, Text("Txt", what));
  }
};

TEST_F(Steppers, ThePagerStaysInsideTheList) {
  EXPECT_FALSE(CanTap("BtnLeft"));
  Tap("BtnRight");
  // Text that is no number leaves the page at 2; the stepper instead takes such text as 0.
  EXPECT_EQ(Typed("Page", "x"), "2/3");
  EXPECT_EQ(Typed("Page", "0"), "1/3");
  EXPECT_EQ(Typed("Page", "99"), "3/3");
  EXPECT_EQ(TextOf(STEPPERS, "TxtRange"), "20+1");
  EXPECT_FALSE(CanTap("BtnRight"));
  Tap("BtnEmpty");
  EXPECT_EQ(Typed("Page", "2"), "0/0");
  EXPECT_EQ(TextOf(STEPPERS, "TxtRange"), "0+0");
}

TEST_F(Steppers, TheCountStaysBetweenNothingAndTheBound) {
  Tap("BtnDec");
  EXPECT_FALSE(CanTap("BtnDec"));
  Tap("BtnMax");
  EXPECT_FALSE(CanTap("BtnInc"));
  // A fraction is cut, and 9e9, too large for an int, still ends at the bound of 5.
  EXPECT_EQ(Typed("Count", "2.9"), "2");
  EXPECT_EQ(Typed("Count", "9e9"), "5");
  EXPECT_EQ(Typed("Count", "abc"), "0");
}

// A page or a count is typed in three digits at most.
TEST_F(Steppers, APageOrACountIsTypedInThreeDigits) {
  for (const char* what : {"Page", "Count"}) {
    SCOPED_TRACE(what);
    Tap(Text("Btn", what));
    EXPECT_EQ(host.phone.Room(), 3);
    Type("1");
  }
}

}  // namespace
}  // namespace perlan::client
