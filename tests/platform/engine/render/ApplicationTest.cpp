#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Application.hpp"

namespace {

// The app's own files (downloaded pictures among them) live in the same data
// folder as the stored settings, so that runs with folders of their own never
// share them.
TEST(Application, KeepsItsFilesInTheDataFolderOfTheStoredSettings) {
  unsetenv("ORV_USER_DATA");
  setenv("ORV_DATA_HOME", "/data/own", 1);
  EXPECT_EQ(engine::Application().PersistentDataPath(), "/data/own");
  unsetenv("ORV_DATA_HOME");
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(engine::Application().PersistentDataPath(), "/xdg/gralmok");
  unsetenv("XDG_DATA_HOME");
  setenv("ORV_USER_DATA", "/app/files", 1);
  EXPECT_EQ(engine::Application().PersistentDataPath(), "/app/files");
  unsetenv("ORV_USER_DATA");
}

}  // namespace
