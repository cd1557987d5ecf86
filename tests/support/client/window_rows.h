// The table that opens, refreshes and closes every window, and holds what it shows and what each thing on it does
// against its record. Each feature gives its rows in its windows_test.cpp:
//
//   WINDOW_ROWS(Garden, Row(UI_GARDEN_LOG), Row(UI_GARDEN_SHOP, {.nPage = 1}),
//               RowOpenedBy(UI_GARDEN_CARE, [](EveryWindow& test) { test.Login(GardenSave()); test.Tap("pot"); }),
//               RowOpenedBy(UI_GARDEN_CARE, "Withered", [](EveryWindow& test) { ... }));
//
// A window opened in a state other than its first row's takes the name of that state.
#pragma once

#include "support/client/journey.h"

namespace perlan::client {

class EveryWindow;

struct WindowCase {
  WindowKey id;
  std::function<void(EveryWindow&)> open;
  std::string state = {};  // of a window that has more than one row: which state this row opens it in
};

class EveryWindow : public Journey, public testing::WithParamInterface<WindowCase> {
 public:
  using Journey::Do;
  using Journey::game;
  using Journey::host;
  using Journey::Login;
  using Journey::OnBoth;
  using Journey::Open;
  using Journey::Receive;
  using Journey::Start;
  using Journey::Tap;
  using Journey::Wait;
};

// Opened for a rich player who has no other window open.
template <class Args, class Api>
WindowCase Row(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
  return {id, [id, args](EveryWindow& test) {
            test.Login();
            test.game().Get<Ui>().CloseOtherWindow();
            test.game().Get<Ui>().OpenWindow(id, args);
          }};
}

// The same, for a window that shows one of its other states from its arguments alone.
template <class Args, class Api>
WindowCase StateRow(WindowId<Args, Api> id, std::string state, std::type_identity_t<Args> args) {
  WindowCase row = Row(id, std::move(args));
  row.state = std::move(state);
  return row;
}

// `open` starts from an app that is not running yet.
inline WindowCase RowOpenedBy(WindowKey id, std::function<void(EveryWindow&)> open) { return {id, std::move(open)}; }
// `state` is a name without blanks: "Empty", "AllSlotsTaken".
inline WindowCase RowOpenedBy(WindowKey id, std::string state, std::function<void(EveryWindow&)> open) {
  return {id, std::move(open), std::move(state)};
}

inline std::ostream& operator<<(std::ostream& out, const WindowCase& row) {
  return out << row.id.name << (row.state.empty() ? "" : "_") << row.state;
}

#define WINDOW_ROWS(feature, ...)                                                                         \
  INSTANTIATE_TEST_SUITE_P(feature, EveryWindow, testing::ValuesIn(std::vector<WindowCase>{__VA_ARGS__}), \
                           testing::PrintToStringParamName())

}  // namespace perlan::client
