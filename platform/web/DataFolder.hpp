#pragma once
// The application's persistent data folder: where downloads, analytics logs
// and store records live between runs.
#include <filesystem>

namespace web {

// The user's data folder of the stored settings ($ORV_DATA_HOME, else
// $XDG_DATA_HOME/gralmok, else ~/.local/share/gralmok), or "./userdata" when
// there is none. Not created here.
std::filesystem::path PersistentDataFolder();

}  // namespace web
