#include "client/lbs/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Lbs, Row(UI_LBS), Row(UI_LBSDETAILINFO, {.sAccount = "200001"}), Row(UI_PERSONALINFO),
            Row(UI_MODIFYINFO, {.tbProfile = {.address = "上海", .birthday = core::Birthday{1995, 3, 8}}}),
            Row(UI_PHOTOVIEW, {.bEdit = true, .tbList = {{.sUrl = "https://pictures.perlan.test/album/a-?.jpg"}}}));

}  // namespace perlan::client
