// How many characters each box of the own-account screens takes.
#include "client/sdk/windows.h"
#include "standin/host/phone.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class InputRoom : public Journey {
 protected:
  InputRoom() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "makerinner"; }

  // The room of the box that the button opens; the box is closed again with one character typed.
  int RoomOf(std::string_view button) {
    Tap(button);
    const int room = host.phone.Room();
    Type("1");
    return room;
  }
};

// The login screen's name and password take 32 characters; the register screen's phone and code 15, its password 18,
// whichever its mode.
TEST_F(InputRoom, EachBoxTakesItsOwnCount) {
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  EXPECT_EQ(RoomOf("BtnAccount"), 32);
  EXPECT_EQ(RoomOf("BtnPassword"), 32);
  for (const char* opener : {"BtnRegister", "BtnForgetPassword"}) {
    SCOPED_TRACE(opener);
    Tap(opener);
    ASSERT_TRUE(IsOpen(UI_SDKREGISTER));
    EXPECT_EQ(RoomOf("UI_SDKREGISTER.BtnAccount"), 15);
    EXPECT_EQ(RoomOf("UI_SDKREGISTER.BtnPassword"), 18);
    EXPECT_EQ(RoomOf("BtnVerifyCode"), 15);
    Tap("BtnCancel");
    ASSERT_TRUE(IsOpen(UI_SDKLOGIN));
  }
}

}  // namespace
}  // namespace perlan::client
