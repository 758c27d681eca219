// The game's program: its command line, and the window that it runs in.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/launch.h"
#include "engine/host/host.h"
#include "engine/platform/store.h"

namespace {

void ReadServiceValue(const std::string& text, LaunchOptions& launch) {
  const size_t equals = text.find('=');
  // Refuses a missing sign and an empty key, but not an empty value: "video=" is accepted. Only
  // the first sign divides, so "a=b=c" gives the key a and the value b=c.
  if (equals == 0 || equals == std::string::npos) {
    throw CLI::ValidationError("expected KEY=VALUE");
  }
  // These refer to the pair inside the vector, and hold only until another is added.
  const auto& [key, value] =
      launch.service.emplace_back(text.substr(0, equals), text.substr(equals + 1));
  simulator::Validate(key, value);
}

int Run(int argc, char** argv) {
  HostOptions host{.display = {.title = "Zelmora", .icon = "icon/app"}};
  LaunchOptions launch;

  CLI::App cli("Zelmora: buy fish, merge them, and let them earn in the pond.", "zelmora");
  cli.set_version_flag("--version", "Zelmora " ZELMORA_VERSION);
  cli.add_option("--data-dir", host.application.dataDir,
                 "Where the saves live; by default ~/.local/share/zelmora")
      ->type_name("DIR");
  cli.add_option("--size", "The window's size, as 540x960; by default it fits the desktop")
      ->type_name("WIDTHxHEIGHT")
      ->each([&](const std::string& text) { host.display.ReadSize(text); });
  cli.add_flag("--mute", host.mute, "Play no sound");
  cli.add_option("--service", "Set a value of the simulated service, as video=error; repeatable")
      ->type_name("KEY=VALUE")
      ->take_all()
      ->each([&](const std::string& text) { ReadServiceValue(text, launch); });
  // Returns from Run with the parser's own exit code after --help, --version or a bad argument, a
  // ValidationError from ReadServiceValue included, so no window opens then.
  CLI11_PARSE(cli, argc, argv);

  // Waits for the parsing, which may fill the folder in; an empty --data-dir also gets the
  // default.
  if (host.application.dataDir.empty()) host.application.dataDir = Store::DefaultFolder();
  RunHost(host, [&] { Launch(launch); });
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Errors of the command line are dealt with inside Run. What else is thrown ends here as one
  // line on stderr and a failing exit code, instead of terminating the program.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zelmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
