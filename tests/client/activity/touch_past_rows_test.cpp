// Touches that the host reports past the last cell of a list: on the hub and on every page of every event it lists,
// a cell or a cell's button beyond the rows drawn does nothing at all.
#include <regex>

#include "client/ui/window_list.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

constexpr int LAST_TAG = 40;

class TouchPastRows : public EventPages {
 protected:
  // The lists of the window's layout.
  std::vector<std::string> ListsOf(std::string_view window) {
    const std::string layout =
        files.GetSetting(Text("/client/ui/", GetWindowRow(window).ClassName, ".json")).value_or("");
    std::vector<std::string> lists;
    const std::regex name(R"("-?((Tbv|Grd)[A-Za-z0-9]+))");
    for (auto at = std::sregex_iterator(layout.begin(), layout.end(), name); at != std::sregex_iterator(); ++at) {
      lists.push_back((*at)[1]);
    }
    return lists;
  }

  // The windows as they show, without the status line and its clock.
  std::string Windows() {
    const std::string screen = Screen();
    return screen.substr(std::min(screen.size(), screen.find('\n')));
  }

  // Each list of each open window touched, cell and buttons, one and two past its last cell.
  void TouchPastEveryList(std::string_view where) {
    for (const std::string& window : host.windows.OpenWindows()) {
      for (const std::string& list : ListsOf(window)) {
        SCOPED_TRACE(Text(where, " ", window, " ", list));
        const int cells = static_cast<int>(host.windows.At(window, list).Cells().size());
        Sync();
        const size_t sent = server.received.size();
        const std::string before = Windows();
        for (const int past : {cells, cells + 1}) {
          ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED, .window = window, .control = list, .id = past});
          for (int tag = 1; tag <= LAST_TAG; ++tag) {
            ui().OnMessage(
                {.message = host::HOST_MSG_GRD_BTN_TOUCHED, .window = window, .control = list, .id = past, .tag = tag});
          }
        }
        Settle();
        EXPECT_EQ(Windows(), before);
        Sync();
        EXPECT_EQ(server.received.size(), sent);
      }
    }
  }
};

TEST_F(TouchPastRows, DoNothingOnTheHubAndOnAnyEventPage) {
  Enter(RichSave(R"({"base": {"recharge": 300, "vip": 1}})"));
  Open(UI_ACTIVITY);
  TouchPastEveryList("hub");
  const int entries = static_cast<int>(At(UI_ACTIVITY, "TbvEvent").Cells().size());
  ASSERT_GT(entries, 10);
  for (int entry = 0; entry < entries; ++entry) {
    const std::string select = Text("TbvEvent/", entry, "/1");
    if (CanTap(select)) Tap(select);
    for (int page = 1; page <= 4; ++page) {
      TouchPastEveryList(Text("entry ", entry, " page ", page));
      if (!IsOpen(UI_EVENTPAGER) || !At(UI_EVENTPAGER, "BtnRight").IsVisible()) break;
      Tap("UI_EVENTPAGER.BtnRight");
    }
  }
  ui().OnMessage({.message = host::HOST_MSG_PAGE_ACTIVE, .window = "UI_ACTIVITY", .control = "PageActivity", .id = 1});
  Settle();
  TouchPastEveryList("vip packs");
}

}  // namespace
}  // namespace perlan::client
