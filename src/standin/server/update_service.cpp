/*
 * Answers an installation's update questions and hands out the archives through handlers
 * registered with Web. They read the entries and archives at request time, so a root registered
 * earlier also serves what is published later. They hold `this`, so the service must outlive their
 * use.
 */
#include "standin/server/update_service.h"

#include "base/codec.h"

namespace perlan::standin {

UpdateService::UpdateService(Web& web, const std::string& address) : web_(web) {
  web.Route(address, "app_version", [this](const WebRequest&) { return web_.Json(latestApp); });
  for (const char* api : {"update_list", "upgrade_list"}) {
    web.Route(address, api, [this](const WebRequest& request) { return ListFor(request); });
  }
  Serve(std::string(ROOT_URL));
}

void UpdateService::Publish(int version, const std::string& name, const ArchiveFiles& files,
                            const std::vector<std::string>& retired) {
  version_ = version;
  const std::string& archive = archives_[name] = Zip(files);
  entries.push_back(Record{{"file", name},
                           {"size", archive.size()},
                           {"checksum", Crc32(archive)},
                           {"add", Encode(Keys(files))},
                           {"delete", Encode(retired)}});
}

void UpdateService::AddMirror(const std::string& url) {
  mirrors_.push_back(url);
  Serve(url);
}

WebAnswer UpdateService::ListFor(const WebRequest& request) const {
  // Only update_list compares versions: after a publish as version 5, an asker at 5 gets an empty
  // list and one at 4 gets every entry, while upgrade_list gets them all regardless.
  const bool current = request.TextAt("api") == "update_list" && ToInt(request.TextAt("version")) >= version_;
  return web_.Json(Record{{"version", version_},
                          {"root_url", ROOT_URL},
                          {"root_url_new", Encode(mirrors_)},
                          {"list", current ? List() : entries}});
}

void UpdateService::Serve(const std::string& root) {
  web_.Route(root, "", [this, root](const WebRequest& request) {
    // The rest of the address must equal the published name, so the slash between them belongs to
    // the root.
    const std::string* archive = Find(archives_, request.address.substr(root.size()));
    return archive ? WebAnswer{.body = *archive} : WebAnswer{host::KV_HTTP_NOT_FOUND};
  });
}

}  // namespace perlan::standin
