#include "app/launch.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "core/config/settings_file.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

Platform::Options PlatformOptions(const std::string& dataFolder) {
  Platform::Options options{.dataFolder = dataFolder};
  if (const Settings::Position& at = Settings::Current().location; at.longitude && at.latitude) {
    options.position = Coordinates{.longitude = *at.longitude, .latitude = *at.latitude};
  }
  return options;
}

}  // namespace

int Launch(int argc, char** argv, const Program& program, const std::function<int()>& run) {
  std::string config;
  std::string dataFolder;
  CLI::App command(program.description, program.name);
  command.add_option("--config", config, "Settings; without them, the practice server is used")
      ->type_name("FILE");
  command.add_option("--data-dir", dataFolder, "Where preferences, gallery and logs are kept")
      ->type_name("DIR");
  if (program.script) {
    command.add_option("SCRIPT", *program.script, "The commands; without it, standard input");
  }
  CLI11_PARSE(command, argc, argv);

  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (!config.empty()) Settings::Current() = LoadSettings(config);
    const Platform platform(program.platform, PlatformOptions(dataFolder));
    OpenLogFile(Platform::DataFolder() / "logs" / "quorvel.log");
    return run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return 1;
  }
}

}  // namespace quorvel
