#include "client/lbs/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Lbs, Row(UI_LBS), Row(UI_LBSDETAILINFO, {.sAccount = "200001"}), Row(UI_PERSONALINFO),
            Row(UI_MODIFYINFO, {.tbProfile = {.address = "上海", .birthday = core::Birthday{1995, 3, 8}}}),
            // With a portrait, and neither an address nor a birthday given.
            RowOpenedBy(UI_MODIFYINFO, "PortraitNoBirthday",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_MODIFYINFO, {.sPortrait = "https://pictures.perlan.test/portrait/a-?.jpg"});
                        }),
            // A new player's own profile.
            RowOpenedBy(UI_PERSONALINFO, "NewPlayer",
                        [](EveryWindow& test) {
                          test.Login(NewSave());
                          test.Open(UI_PERSONALINFO);
                        }),
            Row(UI_PHOTOVIEW, {.bEdit = true, .tbList = {{.sUrl = "https://pictures.perlan.test/album/a-?.jpg"}}}),
            // Another's album, opened on its middle photo: nothing to set or delete.
            RowOpenedBy(UI_PHOTOVIEW, "Viewing",
                        [](EveryWindow& test) {
                          test.Login();
                          test.Open(UI_PHOTOVIEW, {.nIndex = 2,
                                                   .tbList = {{.sUrl = "https://pictures.perlan.test/album/a-?.jpg"},
                                                              {.sUrl = "https://pictures.perlan.test/album/b-?.jpg"},
                                                              {.sUrl = "https://pictures.perlan.test/album/c-?.jpg"}}});
                        }),
            // The own album whose first photo is the portrait: deleting it makes the next one the portrait.
            RowOpenedBy(UI_PHOTOVIEW, "Portrait", [](EveryWindow& test) {
              test.Login();
              test.Open(UI_PHOTOVIEW,
                        {.bEdit = true,
                         .tbList = {{.sUrl = "https://pictures.perlan.test/album/a-?.jpg", .bPortrait = true},
                                    {.sUrl = "https://pictures.perlan.test/album/b-?.jpg", .bAudit = true}}});
            }));

}  // namespace perlan::client
