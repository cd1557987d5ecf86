#include "client/baby/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

Value TwoChildren() {
  Value save = RichSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
    {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
    {"base": {"name": "小豆", "sex": 2, "level": 25, "growup": true, "sort": 2}}]})"));
  return save;
}

template <class Args>
WindowCase ChildRow(WindowId<Args> id, Args args) {
  return RowOpenedBy(id, [id, args](EveryWindow& test) {
    test.Login(TwoChildren());
    test.game().ui.CloseOtherWindow();
    test.game().ui.OpenWindow(id, args);
  });
}

}  // namespace

WINDOW_ROWS(Baby, ChildRow(UI_CHANGE_BABYNAME, ChangeBabyNameArgs{.nSex = core::PLAYER_MALE}),
            ChildRow(UI_STARLESSON, StarLessonArgs{.nSex = core::PLAYER_FEMALE}),
            ChildRow(UI_BABYAVATAR, BabyAvatarArgs{.nSex = core::PLAYER_MALE}),
            ChildRow(UI_BABYAVATARDIY, BabyAvatarArgs{.nSex = core::PLAYER_FEMALE}));

}  // namespace perlan::client
