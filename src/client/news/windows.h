// The windows of the news.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "core/constants.h"
#include "core/news/record.h"

namespace perlan::client {

// One news as the anchor reads it, title and text built.
struct UiNewsRecord {
  std::optional<int> nNewsIdx;  // absent for the academy news
  Number nExp = 0;
  Number nFame = 0;
  Number nFans = 0;
  core::NewsType nType = core::NEWS_JOB;
  std::string sTitle;
  std::string sContent;
  std::optional<int> nJobId;  // job news
  std::optional<core::Sex> nBabySex;
  Number nRecruitExp = 0;
  std::optional<int> nStarId;  // date news
  std::optional<int> nStar;
  std::string sScene;              // the name of the date spot's scene
  std::optional<int> nEstimateId;  // magazine shoot news
};

struct NewsArgs {
  UiNewsRecord tbNews;
  Callback fnCallback;  // after the news was handled
};
inline constexpr WindowId<NewsArgs> UI_NEWS{"UI_NEWS"};

}  // namespace perlan::client
