// The picture service. Pictures are only names here, so any bytes will do.
#include "standin/server/addresses.h"
#include "standin/server/answers.h"

namespace perlan::standin {

void AnswerPictures(const Backend& backend) {
  backend.web.Route(std::string(PICTURES_URL), "", [](const WebRequest&) { return WebAnswer{.body = "picture"}; });
}

}  // namespace perlan::standin
