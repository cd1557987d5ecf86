#include "client/news/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(News, Row(UI_NEWS, {.tbNews = {.nType = core::NEWS_TASK, .sTitle = "新人专访", .sContent = "一则新闻"}}));

}  // namespace perlan::client
