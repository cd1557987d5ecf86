#include "client/gift/windows.h"
#include "client/present/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// VIP level 5, which has a daily count of free gifts.
constexpr char VIP5[] = R"({"base": {"recharge": 5000, "money1": 100, "money2": 5000, "money3": 5000}})";

template <class Args, class Api>
WindowCase ForPlayer(WindowId<Args, Api> window, std::string state, Value save, Args args) {
  return RowOpenedBy(window, std::move(state), [window, save = std::move(save), args](EveryWindow& test) {
    test.Login(save);
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(window, args);
  });
}

// Two of present 3 bought and one given today, which lapses at the day's end.
Value WithPresents() {
  const Record present{{"list", List{Record{{"id", 3}, {"count", 2}}}},
                       {"free_list", List{Record{{"id", 3}, {"count", 1}}}},
                       {"free_time", Encode(START_TIME)}};
  return Patched(RichSave(), Record{{"present", present}});
}

}  // namespace

WINDOW_ROWS(Gift, Row(UI_GIFT, {.sAccount = "200001", .sName = "林小鹿"}),
            Row(UI_PRESENT, {.account = "200001", .name = "林小鹿"}),
            // A VIP's free gifts show how many are left today.
            ForPlayer(UI_GIFT, "Vip", RichSave(VIP5), GiftArgs{.sAccount = "200001", .sName = "林小鹿"}),
            // A new player: no diamonds in the balance, and the scene effects above her level locked.
            ForPlayer(UI_GIFT, "NewPlayer", NewSave(), GiftArgs{.sAccount = "200001", .sName = "林小鹿"}),
            // Presents in stock show their counts in place of a price, and are given from the stock.
            ForPlayer(UI_PRESENT, "InStock", WithPresents(), PresentArgs{.account = "200001", .name = "林小鹿"}));

}  // namespace perlan::client
