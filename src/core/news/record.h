// The tabloid reports about the player that wait to be aired. A news pays its reward when it is dismissed.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/codec.h"
#include "base/time_stamp.h"
#include "core/constants.h"

namespace perlan::core {

enum NewsType : int {
  NEWS_JOB = 1,
  NEWS_PARTY,
  NEWS_DIY,
  NEWS_COSTUME,
  NEWS_HOME,
  NEWS_FURNITURE,
  NEWS_SCENE,
  NEWS_DATE,
  NEWS_ESTIMATE,
  NEWS_TASK,
  NEWS_ADVISER_CHANGED,
  NEWS_ADVISER_FLAUNT,
  NEWS_GUILD,  // the academy's daily news, which only the client knows
};

struct NewsRecord {
  NewsType nType = NEWS_JOB;

  // Each of these is kept only by the types that it belongs to.
  int nJobId = 0;
  int nPartyId = 0;
  int nCostumeId = 0;
  bool bIsBabyCostume = false;
  bool bIsStarCostume = false;
  int nHomeId = 0;
  int nFurnitureId = 0;
  int nPosId = 0;
  std::string nSceneId;  // a paid scene's name
  int nStarId = 0;
  int nSpotId = 0;
  int nEstimateId = 0;
  int nNewsId = 0;  // a row of the task news texts
  int nStar = 0;
  int nStarTotal = 0;
  std::optional<std::string> sNowBelong;  // academies' names
  std::optional<std::string> sOldBelong;
  int nAdviserType = 0;
  std::optional<TimeStamp> tbTime;

  std::optional<Number> nExp;
  std::optional<Number> nRecruitExp;  // of job news only
  std::optional<Number> nFame;
  std::optional<Number> nMoney1;  // never granted
  std::optional<Sex> nBabySex;
  std::optional<Number> nFans;
  std::optional<std::string> sRequireScene;
  std::optional<std::string> sForbidScene;

  // Filled in when the news is added.
  std::string sScene;
  int nNewsIdx = 0;  // never saved

  void Describe(Fields& io);
};

struct NewsState {
  std::map<int, NewsRecord> tbNews;  // by index, given out anew at each login
  int nLastNewsId = 0;

  void Store(NewsRecord news) {
    news.nNewsIdx = ++nLastNewsId;
    tbNews[nLastNewsId] = std::move(news);
  }
};

}  // namespace perlan::core
