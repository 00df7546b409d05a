/*
 * Starts the practice server from the command line and runs it until SIGINT or SIGTERM. After the
 * options are parsed, main creates the server, prints the accounts and ports, and enters a loop
 * that takes turns polling the network and advancing the server's clock. The signal handler and
 * the loop share one flag. Exceptions from start-up or from the loop end the program with status
 * 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <random>

#include "practice_server/core/world.h"
#include "practice_server/server.h"

namespace practice {
namespace {

std::atomic<bool> isStopping = false;

void PrintWelcome(Server& server) {
  fmt::print("Accounts to sign in with:\n");
  for (const User* user : server.GetWorld().users.All()) {
    if (user->isBot) continue;
    fmt::print("  {:<6}(ID {})  {}\n", user->account, user->id,
               user->password.empty() ? "no password: use the Google button"
                                      : "password " + user->password);
  }
  fmt::print("Approve diamond orders at {}/orders\n", server.WebOrigin());
  // Asks the server for its ports because an option of 0 leaves the choice to the system.
  fmt::print("ready tcp={} web={}\n", server.Port(), server.WebPort());
  // Output to a pipe is buffered, so without the flush a program waiting for the "ready" line
  // might not see it.
  std::fflush(stdout);
}

void Run(Server& server, double speed) {
  const auto start = std::chrono::steady_clock::now();
  Duration advanced = 0ms;
  while (!isStopping) {
    server.Poll(10ms);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Computed from the total time since the start, so the rounding of single passes doesn't add
    // up.
    const auto due = std::chrono::duration_cast<Duration>(elapsed * speed);
    // The exchange stores the new total and returns the old one, so Advance gets the difference.
    // At speed 2, passes at 10 and 25 ms give totals of 20 and 50, and so steps of 20 and 30.
    server.Advance(due - std::exchange(advanced, due));
  }
}

}  // namespace
}  // namespace practice

int main(int argc, char** argv) {
  practice::ServerOptions options{.port = 16666, .webPort = 16680, .seed = std::random_device()()};
  double speed = 1;
  CLI::App app("A stand-in for the Quorvel service: on loopback only, and all in memory.");
  app.add_option("--port", options.port, "The game's TCP port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--web-port", options.webPort, "The web origin's port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--iv", options.iv, "The cipher's initialisation vector, 16 characters")
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Makes cards and bots repeatable; random by default");
  app.add_option("--speed", speed, "How much faster than real time the server's clock runs")
      ->check(CLI::Range(0.01, 1000.0))
      ->capture_default_str();
  // Returns from main by itself after --help or a bad option, before any server exists.
  CLI11_PARSE(app, argc, argv);

  for (const int signal : {SIGINT, SIGTERM}) {
    // The handler just sets the flag; the loop notices it at its next pass and lets the server be
    // destroyed normally.
    std::signal(signal, [](int) { practice::isStopping = true; });
  }
  try {
    practice::Server server(options);
    practice::PrintWelcome(server);
    practice::Run(server, speed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "quorvel-practice-server: {}\n", error.what());
    return 1;
  }
}
