/*
 * Turns the command line into an Options value, one option per pass of the loop, and prints the
 * usage text. Number options are range checked as they are read, while names, folders and
 * addresses are taken as given. The first bad or unknown option ends the parse with no result. The
 * profile default is settled after the loop, so the order of the options does not affect it.
 */
#include "Options.hpp"

#include <cstdio>
#include <string>

#include "app/cli/CommandLine.hpp"

namespace gralmok {

// puts adds the last line break itself, so the final line of the text has none.
void PrintUsage() {
  std::puts(
      "usage: gralmok [options]\n"
      "With no --scene, plays a session: first scene, services, cloud start, menu,\n"
      "customisation (a name, the next character type, Play, Hunting), a room for\n"
      "--room-seconds played by the autoplay bot, then the quit button and YES, and\n"
      "back (exit 1 when a stage does not come within --stage-seconds of game time).\n"
      "Virtual clock at full speed with embedded services, real clock with --rooms or\n"
      "--backend.\n"
      "  --room-seconds N   a session's stay in the room (default 30)\n"
      "  --stage-seconds N  game time a session waits for its next stage (default 60)\n"
      "  --arena            a session chooses arena (players against each other), not hunting\n"
      "  --player           play the room with the player's own character, not the bot\n"
      "  --scene NAME       run that scene alone instead of a session\n"
      "  --seconds N        with --scene: run N seconds on the real clock (default 3)\n"
      "  --frames N         with --scene: run N frames on the virtual clock, as fast as possible\n"
      "  --fps N            target frame rate (default 60)\n"
      "  --profile NAME     stored settings profile (default \"default\"; a session's is\n"
      "                     \"session\", so the levels its skill visit grants stay out of\n"
      "                     the player's own progress)\n"
      "  --memory-settings  keep stored settings in memory only\n"
      "  --data-home DIR    the player's data folder (default $ORV_DATA_HOME, else\n"
      "                     $XDG_DATA_HOME/gralmok, else ~/.local/share/gralmok)\n"
      "  --data DIR         content folder (default: the project's data/)\n"
      "  --backend URL      backend server (http://host:port); embedded when absent\n"
      "  --backend-db FILE  storage of the embedded backend\n"
      "  --rooms HOST:PORT  room server; embedded when absent\n"
      "  --development      run as a development build: the developer tools stay, and a\n"
      "                     session ends by opening the console and the cloud test screen");
}

// Help and a bad command line both return nothing; exitNow tells them apart and is true for help
// alone. An option given twice keeps its last value.
std::optional<Options> ParseOptions(int argc, char** argv, bool& exitNow) {
  exitNow = false;
  Options o;
  bool profileGiven = false;
  cli::CommandLine args("gralmok", argc, argv);
  while (args.Next()) {
    const char* value = nullptr;
    // Leaves the text in value, which the branch then parses or stores. A missing value ends the
    // parse in the caller.
    auto needValue = [&]() { return (value = args.Value()) != nullptr; };
    // Call it after needValue has succeeded: value is still null before that and must not be
    // appended to a string.
    auto bad = [&]() {
      args.Complain("bad value for " + std::string(args.Option()) + ": " + value);
      return std::nullopt;
    };
    if (args.IsHelp()) {
      PrintUsage();
      exitNow = true;
      return std::nullopt;
    } else if (args.Is("--player")) {
      o.autoplayBot = false;
    } else if (args.Is("--memory-settings")) {
      o.inMemorySettings = true;
    } else if (args.Is("--arena")) {
      o.arena = true;
    } else if (args.Is("--development")) {
      o.development = true;
    } else if (args.Is("--seconds")) {
      if (!needValue()) return std::nullopt;
      // Zero passes, a negative number does not.
      if (!cli::ParseNumber(value, o.seconds) || o.seconds < 0) return bad();
    } else if (args.Is("--frames")) {
      if (!needValue()) return std::nullopt;
      // Zero is a valid count and still selects the virtual clock, which tests for frames >= 0.
      // Negative input is refused here, so the default -1 can mean nothing but "not given".
      if (!cli::ParseNumber(value, o.frames) || o.frames < 0) return bad();
    } else if (args.Is("--fps")) {
      if (!needValue()) return std::nullopt;
      // At least 1, because a rate of zero gives no frame length.
      if (!cli::ParseNumber(value, o.frameRate) || o.frameRate < 1) return bad();
    } else if (args.Is("--profile")) {
      if (!needValue()) return std::nullopt;
      o.profile = value;
      profileGiven = true;
    } else if (args.Is("--data-home")) {
      if (!needValue()) return std::nullopt;
      o.dataHome = value;
    } else if (args.Is("--data")) {
      if (!needValue()) return std::nullopt;
      o.dataRoot = value;
    } else if (args.Is("--scene")) {
      if (!needValue()) return std::nullopt;
      o.scene = value;
      // The flag, not the name, makes it a single-scene run, since scene has a default name even
      // when the option is absent.
      o.singleScene = true;
    } else if (args.Is("--room-seconds")) {
      if (!needValue()) return std::nullopt;
      // Zero is allowed: the session then asks to leave as soon as the room is open.
      if (!cli::ParseNumber(value, o.roomSeconds) || o.roomSeconds < 0) return bad();
    } else if (args.Is("--stage-seconds")) {
      if (!needValue()) return std::nullopt;
      // Unlike the room's stay, zero is refused, as it would leave a stage no time to arrive.
      if (!cli::ParseNumber(value, o.stageSeconds) || o.stageSeconds <= 0) return bad();
    } else if (args.Is("--backend")) {
      if (!needValue()) return std::nullopt;
      o.backendUrl = value;
    } else if (args.Is("--backend-db")) {
      if (!needValue()) return std::nullopt;
      o.backendDb = value;
    } else if (args.Is("--rooms")) {
      if (!needValue()) return std::nullopt;
      o.roomsAddress = value;
    } else {
      // An unknown option prints the usage as well; a bad value gets its complaint alone.
      args.ComplainUnknown();
      PrintUsage();
      return std::nullopt;
    }
  }
  // Must wait until the whole line is read, since --scene may come last and turn the session off.
  // The flag, not the text, decides: a session given "--profile default" keeps "default".
  if (o.Session() && !profileGiven) o.profile = Options::kSessionProfile;
  return o;
}

}  // namespace gralmok
