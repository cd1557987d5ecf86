#include "client/game.h"
#include "client/news/news.h"
#include "client/star/star.h"

namespace perlan::client {

// With no news to show, the star banners may go on at once.
void News::SetLoading(bool loading) {
  if (!loading) game.star.SetLoading(false);
}

bool News::LeftCanShow() const { return true; }
bool News::Showing() const { return false; }
void News::CloseNews() {}
void News::SaveLastGuildNewsTime() {}

}  // namespace perlan::client
