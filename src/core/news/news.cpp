/*
 * Connects the player's news with the protocol and the save data. Both handlers pass their work to
 * Me, and saving reads the list from there. Loading puts each saved report through Store, which
 * numbers them anew.
 */
#include "core/news/news.h"

#include "core/rules.h"

namespace perlan::core {

void News::Register(Sync& sync) {
  sync.Add(action::DEL_NEWS, this, &News::c2sDelNews);
  sync.Accept(action::SYNC_PLAYER_WSINFO);
  sync.Add(message::NEWS_FROM_WORLD_SERVER, this, &News::s2cNewsFromWorldServer);
}

void News::OnLoad(const Saved& saved) {
  // Starts from an empty state, so no earlier news remains and the first index given out is 1.
  NewsState& state = *player().news = {};
  for (NewsRecord& news : saved.ReadOrEmpty<std::vector<NewsRecord>>()) state.Store(std::move(news));
}

Value News::OnSave(std::optional<TimeStamp>) const {
  List rows;
  for (const auto& [index, news] : core().Get<Me>().GetNews()) rows.push_back(Encode(news));
  return rows.empty() ? Value() : Value(std::move(rows));
}

bool News::c2sDelNews(TimeStamp now, int index) { return core().Get<Me>().DelNews(index, now); }

bool News::s2cNewsFromWorldServer(const AdviserNews& news) {
  core().Get<Me>().AddNews({.nType = news.type,
                            .sNowBelong = news.now_belong,
                            .sOldBelong = news.old_belong,
                            .nAdviserType = news.adviser_type,
                            .tbTime = news.time});
  return true;
}

}  // namespace perlan::core
