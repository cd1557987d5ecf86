#include "client/bestie/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Bestie, Row(UI_BESTIE), Row(UI_BESTIE_LOG), Row(UI_BESTIE_SHOP), Row(UI_BESTIE_PHOTO),
            Row(UI_BESTIE_PREVIEW, {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = 1})}),
            Row(UI_BESTIE_VIEW, {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = 2, .bg = 1})}),
            Row(UI_BESTIE_MEMBER,
                {.person_list = std::make_shared<std::vector<core::PhotoPerson>>(std::vector<core::PhotoPerson>{
                     {.account = "001001", .name = "小星", .show = true}})}),
            Row(UI_BESTIE_PHOTO_EDIT, {.person = std::make_shared<core::PhotoPerson>()}), Row(UI_BESTIE_PHOTO_BG));

}  // namespace perlan::client
