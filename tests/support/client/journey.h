// The fixture of everything above the rules: a player's taps on the stand-in host, against the stand-in servers.
//
// It checks by itself that nothing was thrown at an entry operation or on the server, that no window, control, action
// or message was unknown, that what the client refused left its save as it was, that the server accepted what the
// client accepted, that at every logout (and at the end of the test) both sides hold the same save, which survives
// loading and saving, and that the last login ends with that comparison unless the test says why it can't. A long
// journey (one of tests/journeys) also holds what the scene and the windows showed and what the client sent, at each
// step after the first login, against its record under tests/data/screens/journeys, so that a change to anything that
// it passes by shows.
#pragma once

#include <gmock/gmock.h>

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/rules.h"
#include "core/view.h"
#include "host/scenes.h"
#include "standin/terminal/driver.h"
#include "support/client/screen_record.h"
#include "support/rules/samples.h"

namespace perlan::client {

using test::FullSave;
using test::Json;
using test::NewSave;
using test::PastGuideSave;
using test::Patched;
using test::RichSave;
using test::SampleJson;
using test::START_TIME;
using test::TestJson;
using testing::HasSubstr;
using testing::Not;

// The problems of the host, and the faults in the client's and the server's logs: what was not understood.
std::vector<std::string> FindFaults(const standin::Host& host);

class Journey : public testing::Test {
 protected:
  static constexpr const char* ACCOUNT = "001001";

  explicit Journey(const standin::HostOptions& options = {.now = START_TIME});
  void TearDown() override;

  // Starts the app, up to the title screen. Change `files` and the host's members before.
  void Start();
  // Gives the server a role with this save and plays it, starting the app if need be.
  void Login(const Value& save = RichSave());
  // Logs in with the save, lets the scene load, and closes what the login opened.
  void EnterGame(const Value& save);
  // Plays the role as the server has it.
  void LoginAgain(std::string_view account = ACCOUNT);
  void Logout();
  void Relogin(const Time::Span& away = {});

  // Each lets answers arrive and animations run out. One that can't be done ends the test and shows the screen.
  void Tap(std::string_view target);
  void Type(std::string_view text);
  void Wait(const Time::Span& span);
  // Any command of the terminal.
  void Do(std::string_view command);
  void Settle();

  template <class Args, class Api>
  void Open(WindowId<Args, Api> window, std::type_identity_t<Args> args = {}) {
    ui().OpenWindow(window, std::move(args));
    Settle();
  }
  // A message that the server sends by itself.
  template <class Data, class Result>
  void Receive(Message<Data, Result> message, const std::type_identity_t<Data>& data = {}) {
    Sync();
    server.Send(message, data);
    Settle();
  }
  // Touches a scene bubble's bar and drags the scene before its fill is over.
  void DragDuringFill(host::SceneId bar);
  // Fills a login form's account and password and taps its login button: the box that answered, closed again, or
  // empty when none did.
  std::string SubmitLogin(std::string_view account, std::string_view password);
  // Sends the queued actions.
  void Sync();
  // Sets something up by hand, the same on both sides.
  void OnBoth(const std::function<void(core::Core&)>& change);
  // The scene's reward objects that lie on the ground, each as "type amount at layer x y" (an item's or a star's
  // amount as "id:count"); only those dropped after the object numbered `after`, which LastDrop gives.
  std::vector<std::string> Drops(int after = 0) const;
  int LastDrop() const { return host.scenes.rewards.empty() ? 0 : host.scenes.rewards.rbegin()->first; }
  // The scene's moving pictures, each as "image at layer x y".
  std::vector<std::string> SceneObjects() const;

  std::string Screen();
  bool CanTap(std::string_view target) { return driver.CanTap(target); }
  bool IsOpen(WindowKey window) const { return host.windows.IsFrameOpen(window.name); }
  const standin::Control& At(WindowKey window, std::string_view control) const {
    return host.windows.At(window.name, control);
  }
  std::string TextOf(WindowKey window, std::string_view control) const { return At(window, control).Content(); }
  // The text of the message box; empty when there is none.
  std::string BoxText() const { return IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtMsg") : ""; }
  // The same, and closes the box with its "确定".
  std::string CloseBox();
  // The data of each action of that name that the server has been sent, after sending the queue.
  List Sent(std::string_view action);

  Game& game() const { return host.game(); }
  Ui& ui() const { return game().Get<Ui>(); }
  const core::View& core() const { return game().core; }
  const core::BaseAttrib& base() const { return core().Get<core::Me>().GetBaseAttrib(); }

  // For a test that provokes a fault: those that hold this text don't count.
  void Tolerate(std::string text) { tolerated_.push_back(std::move(text)); }
  // For a test whose last login can't end with the two saves compared: why not. Without a reason such an end fails,
  // and so does a reason for a login that was compared after all.
  void EndsUncompared(std::string why) { uncompared_ = std::move(why); }
  // What is wrong with the end of the last login: empty when nothing is.
  std::string CheckTheEnd() const;

  // The sign-in and the login reward that a login opens stay open; otherwise they are closed at once.
  bool dailyWindows = false;
  // On for a long journey; off again for one whose steps depend on what ran before it in the process.
  bool recordsSteps;

  standin::Host host;
  standin::GameServer& server = host.server;
  standin::FolderSettings& files = host.world.services.settings;
  standin::MemoryLog& log = host.world.services.log;
  standin::Driver driver{host};

 private:
  void Insist(const standin::Driver::Complaint& complaint);
  void LoginSteps(std::string_view account);
  void NoteStep(std::string_view step);

  std::vector<std::string> tolerated_;
  ScreenRecord steps_{host, {.looks = false, .scene = true}};
  std::string uncompared_;
};

// The open box's title, then its text; both empty while none is open.
inline std::pair<std::string, std::string> TitledBox(const standin::Host& host) {
  if (!host.windows.IsFrameOpen(UI_MSGBOX.name)) return {};
  return {host.windows.At(UI_MSGBOX.name, "TxtTitle").Content(), host.windows.At(UI_MSGBOX.name, "TxtMsg").Content()};
}
using Titled = std::pair<std::string, std::string>;

}  // namespace perlan::client
