// The maker's bind service. It knows of no role that is bound, and turns away a "uin" that it can't unscramble.
#include "client/player/player.h"
#include "standin/server/answers.h"

namespace perlan::standin {

void AnswerBindCheck(const Backend& backend) {
  backend.web.Route(
      backend.config.edition.BIND_URL, "game_check_bind", [&web = backend.web](const WebRequest& request) {
        const bool genuine = client::Player::PrimeDecodeString(request.TextAt("uin")) == request.TextAt("info");
        return genuine ? web.Json(false) : WebAnswer{.status = 403};
      });
}

}  // namespace perlan::standin
