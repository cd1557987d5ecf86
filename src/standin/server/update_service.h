// The stand-in's update service. Until something is published, every installation is up to date.
#pragma once

#include <string>
#include <vector>

#include "standin/host/archive.h"
#include "standin/server/web.h"

namespace perlan::standin {

class UpdateService {
 public:
  static constexpr std::string_view ROOT_URL = "https://packages.perlan.test/";

  UpdateService(Web& web, const std::string& address);

  // Makes one archive of the files and lists it, for every installation below that package version.
  void Publish(int version, const std::string& name, const ArchiveFiles& files,
               const std::vector<std::string>& retired = {});
  // Base addresses, each of which serves every archive.
  void AddMirror(const std::string& url);

  std::string latestApp = "1.3.0";
  List entries;

 private:
  WebAnswer ListFor(const WebRequest& request) const;
  void Serve(const std::string& root);

  Web& web_;
  int version_ = 1;
  std::vector<std::string> mirrors_;
  TextMap<std::string> archives_;
};

}  // namespace perlan::standin
