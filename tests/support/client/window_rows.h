// The table that opens, refreshes and closes every window. Each feature gives its rows in its windows_test.cpp:
//
//   WINDOW_ROWS(Garden, Row(UI_GARDEN_LOG), Row(UI_GARDEN_SHOP, {.nPage = 1}),
//               RowOpenedBy(UI_GARDEN_CARE, [](EveryWindow& test) { test.Login(GardenSave()); test.Tap("pot"); }));
#pragma once

#include "support/client/journey.h"

namespace perlan::client {

class EveryWindow;

struct WindowCase {
  WindowKey id;
  std::function<void(EveryWindow&)> open;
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
            test.game().ui.CloseOtherWindow();
            test.game().ui.OpenWindow(id, args);
          }};
}

// `open` starts from an app that is not running yet.
inline WindowCase RowOpenedBy(WindowKey id, std::function<void(EveryWindow&)> open) { return {id, std::move(open)}; }

inline std::ostream& operator<<(std::ostream& out, const WindowCase& row) { return out << row.id.name; }

#define WINDOW_ROWS(feature, ...)                                                                         \
  INSTANTIATE_TEST_SUITE_P(feature, EveryWindow, testing::ValuesIn(std::vector<WindowCase>{__VA_ARGS__}), \
                           testing::PrintToStringParamName())

}  // namespace perlan::client
