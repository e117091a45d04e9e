#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "web/Reachability.hpp"

namespace web {

// Addresses under `base` answered from the files of `folder` (below the
// settings file's folder), as a web server would, for downloads and form
// posts alike: this machine has no internet, so content that the game
// fetches from the web ships this way.
struct LocalSite {
  std::string base;              // "https://host/path", without a trailing "/"
  std::filesystem::path folder;  // absolute once loaded
};

// The web client's settings, read from data/Web/WebSettings.json. This
// machine has no internet, so reachability is whatever the settings say.
struct WebSettings {
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  float timeoutSeconds = 30.0f;              // a request's whole time limit when it names none
  std::size_t maxResponseBytes = 32u << 20;  // a longer body fails the request
  int maxPictureSide = 4096;                 // pictures wider or taller fail to decode
  std::size_t maxPicturePixels = 4096u * 4096u;
  int workerThreads = 2;
  std::string userAgent = "gralmok";
  std::vector<LocalSite> localSites;  // tried before the network, first match wins

  // Missing keys keep their defaults; a bad file or value logs and falls back.
  static WebSettings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
};

}  // namespace web
