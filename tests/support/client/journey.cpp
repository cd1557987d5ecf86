/*
 * Plays a test's login, acts and logout on the host, and judges the whole run when the test ends.
 * Taps, typed text and commands go through the driver, and a complaint from it fails with the
 * screen attached; waits, syncs and logins go through the host and the client, then settle. The
 * acts note their steps while recordsSteps is on, and the login turns it off for its own length.
 * TearDown compares the record first, then quits the host and looks for faults, so what the quit
 * brings up counts too.
 */
#include "support/client/journey.h"

#include "client/activity/windows.h"

#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "standin/server/addresses.h"
#include "support/rules/checks.h"

namespace perlan::client {

// The host's own problems come first, then each log's faults and its entries with an unknown
// event, named by side.
std::vector<std::string> FindFaults(const standin::Host& host) {
  std::vector<std::string> faults = host.Problems();
  for (const auto& [side, log] :
       {std::pair("client", &host.world.services.log), std::pair("server", &host.server.log)}) {
    for (const auto& [kind, line] : log->faults)
      faults.push_back(Text(standin::KindName(kind), " on the ", side, ": ", line));
    for (const auto& entry : log->entries) {
      if (!test::IsLogEvent(entry.event))
        faults.push_back(Text("an operation log entry of an unknown event on the ", side, ": ", entry.event));
    }
  }
  return faults;
}

// The path of the running test's source decides whether steps are recorded, so a fixture can only
// be built while a test runs.
Journey::Journey(const standin::HostOptions& options)
    : recordsSteps(HasText(testing::UnitTest::GetInstance()->current_test_info()->file(), "tests/journeys/")),
      host(options) {}

void Journey::TearDown() {
  // A journey that failed or was skipped didn't go where its record did.
  if (recordsSteps && !HasFailure() && !IsSkipped()) {
    // Noted before the quit, while the host still shows where the journey ended.
    NoteStep("the end");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    ExpectRecord(Text("journeys/", test.test_suite_name(), "/", test.name()), steps_.text());
  }
  host.Quit();
  const std::vector<std::string> faults = FindFaults(host);
  for (const std::string& fault : TextSet(faults.begin(), faults.end())) {
    if (!FindIf(tolerated_, [&](const std::string& text) { return HasText(fault, text); })) ADD_FAILURE() << fault;
  }
  if (const std::string end = CheckTheEnd(); !end.empty()) ADD_FAILURE() << end;
  // The save that the last logout wrote.
  if (server.lastSaved)
    test::ExpectSaveSettled(server.core, server.StoredSave(server.lastSavedAccount), *server.lastSaved);
}

// A missing comparison needs a reason, and a reason needs a missing comparison. A reason passes
// without one when the server counted no login, as there was nothing to compare.
std::string Journey::CheckTheEnd() const {
  const std::optional<std::string> missing = host.Uncompared();
  if (missing && uncompared_.empty()) {
    return Text("the client's and the server's saves were not compared at the end of the last login: ", *missing,
                ". Let it log out with nothing under way, or say why it can't");
  }
  if (!missing && server.logins > 0 && !uncompared_.empty())
    return Text("the saves were compared at the end, though the test says they can't be: ", uncompared_);
  return "";
}

void Journey::Start() {
  host.Start();
  Settle();
}

void Journey::Login(const Value& save) {
  // The running login ends before the new save goes in, because a logout writes a save for its
  // account.
  if (host.IsRunning()) Logout();
  server.AddPlayer(ACCOUNT, save);
  LoginAgain();
}

void Journey::EnterGame(const Value& save) {
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
}

// Every login passes the same screens, which the login's own tests hold: a journey's record starts where it ends.
void Journey::LoginAgain(std::string_view account) {
  // The former value is put back, not simply true, so a journey that turned recording off stays
  // unrecorded.
  const bool recorded = std::exchange(recordsSteps, false);
  LoginSteps(account);
  recordsSteps = recorded;
  if (recordsSteps) steps_.Skip();
}

void Journey::LoginSteps(std::string_view account) {
  if (!host.IsRunning()) Start();
  // The account must already be on the server, since its entry is taken with value().
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(account).value());
  Settle();
  if (!core().Get<core::Me>().GetPlayer()) Insist("the login failed");
  // The loading screen keeps the main screen back for a moment.
  for (int second = 0; second < 10 && IsOpen(UI_LOADING); ++second) Wait({.seconds = 1});
  if (dailyWindows) return;
  // Closing the sign-in brings the login reward, and then the event hub; none is what most tests are about.
  for (int round = 0; round < 3; ++round) {
    // If each window opens only as the one before it settles, the first round closes the sign-in,
    // the second the reward and the third the hub.
    ui().CloseWindow(UI_DAILY_SIGNIN);
    ui().CloseWindow(UI_DAILYREWARD);
    ui().CloseWindow(UI_ACTIVITY);
    Settle();
  }
}

// Queued actions are sent before the logout, while the login can still carry them.
void Journey::Logout() {
  Sync();
  game().Get<client::Login>().Logout();
  Settle();
}

// The time away passes between logout and login. It returns as ACCOUNT, whichever account was
// playing.
void Journey::Relogin(const Time::Span& away) {
  Logout();
  Wait(away);
  LoginAgain();
}

void Journey::Tap(std::string_view target) {
  Insist(driver.Tap(target));
  NoteStep(Text("tap ", target));
}

void Journey::Type(std::string_view text) {
  Insist(driver.Type(text));
  NoteStep(Text("type ", text));
}

void Journey::Do(std::string_view command) {
  Insist(driver.Run(command));
  NoteStep(command);
}

void Journey::Settle() {
  host.Settle();
  NoteStep("settle");
}

std::string Journey::Screen() {
  std::string text = host.Look().text;
  NoteStep("look");
  return text;
}

void Journey::NoteStep(std::string_view step) {
  if (recordsSteps) steps_.Quietly(step);
}

// Both messages go out with no settling between them, which would let the fill run out before the
// drag.
void Journey::DragDuringFill(host::SceneId bar) {
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = bar});
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Settle();
}

std::vector<std::string> Journey::Drops(int after) const {
  std::vector<std::string> drops;
  // The object numbered `after` is itself left out: with 4, the first one listed is 5 or higher.
  for (auto reward = host.scenes.rewards.upper_bound(after); reward != host.scenes.rewards.end(); ++reward) {
    const Value& data = reward->second.data;
    const Value& info = data["info"];
    // A plain number stands as it is, such as 50; otherwise id 3 with num 2 becomes "3:2".
    const std::string amount =
        info.AsNumber() ? Text(*info.AsNumber()) : Text(*info["id"].AsNumber(), ":", *info["num"].AsNumber());
    const host::Spot& spot = reward->second.spot;
    drops.push_back(Text(*data["type"].AsNumber(), " ", amount, " at ", spot.layer, " ", spot.x, " ", spot.y));
  }
  return drops;
}

std::vector<std::string> Journey::SceneObjects() const {
  std::vector<std::string> objects;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.kind == standin::Scenes::Kind::Object)
      objects.push_back(Text(thing.content, " at ", thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y));
  }
  return objects;
}

std::string Journey::SubmitLogin(std::string_view account, std::string_view password) {
  Tap("BtnAccount");
  Type(account);
  Tap("BtnPassword");
  Type(password);
  Tap("BtnLogin");
  return CloseBox();
}

std::string Journey::CloseBox() {
  // Read before the tap, as a closed box has no text left to return.
  const std::string box = BoxText();
  if (!box.empty()) Tap("确定");
  return box;
}

void Journey::Wait(const Time::Span& span) {
  // The span is measured from START_TIME, which cancels out: five seconds added and the start
  // taken away leave five seconds.
  host.Wait(Time::CalcTimeStampDiff(Time::AddTime(START_TIME, span), START_TIME));
  Settle();
}

void Journey::Sync() {
  game().Get<Client>().DoSync();
  Settle();
}

// The queue is emptied first, so that no earlier action reaches the server after the change. The
// change runs twice, once per core, and must do the same each time.
void Journey::OnBoth(const std::function<void(core::Core&)>& change) {
  Sync();
  change(host.rules());
  change(server.core);
}

List Journey::Sent(std::string_view action) {
  Sync();
  List sent;
  for (const ProtocolMessage& message : server.received) {
    // Actions travel as a list of records inside "sync" messages. Nothing is cleared here, so a
    // second call returns the earlier ones again.
    if (message.name != "sync") continue;
    for (const Value& record : *message.data.AsList()) {
      if (record["name"] == Value(action)) sent.push_back(record["data"]);
    }
  }
  return sent;
}

void Journey::Insist(const standin::Driver::Complaint& complaint) {
  if (complaint) Fail(Text(*complaint, "\n", Screen()));
}

}  // namespace perlan::client
