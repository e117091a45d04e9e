#pragma once
// The application's persistent data folder: where downloads, analytics logs
// and store records live between runs.
#include <filesystem>

namespace web {

// ORV_USER_DATA when set, else $XDG_DATA_HOME/gralmok, else
// $HOME/.local/share/gralmok, else "./userdata". Not created here.
std::filesystem::path PersistentDataFolder();

}  // namespace web
