/*
 * Runs the game under the orders of another program: each line from standard input goes to the
 * drive protocol, whose answer goes to standard output. LineReader gathers raw bytes into lines,
 * and main asks for the next one only after the last is answered. The loop ends with the input, a
 * stop signal, a quit request or failed output.
 */
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <optional>

#include "app/drive_protocol.h"
#include "app/game_catalog.h"
#include "app/options.h"
#include "engine/app.h"
#include "engine/device/stepped_host.h"
#include "engine/device/stop_signals.h"

namespace {

// Standard input by lines. Unlike a stream, it gives up waiting when a stop signal comes.
class LineReader {
 public:
  std::optional<std::string> Next() {
    while (!ended_ && !engine::StopSignals::received() && buffer_.find('\n') == std::string::npos) ReadMore();
    if (buffer_.empty() || engine::StopSignals::received()) return std::nullopt;
    std::string line = buffer_.substr(0, buffer_.find('\n'));
    // The extra one takes the newline too. A last line without a newline is still returned, for
    // substr then takes the whole buffer.
    buffer_.erase(0, line.size() + 1);
    return line;
  }

 private:
  void ReadMore() {
    constexpr int kPatienceMilliseconds = 200;
    pollfd input{STDIN_FILENO, POLLIN};
    // The timeout lets Next look for a stop signal even while no input comes.
    if (poll(&input, 1, kPatienceMilliseconds) <= 0) return;
    char block[4096];
    const ssize_t count = read(STDIN_FILENO, block, sizeof block);
    ended_ = count <= 0;
    if (!ended_) buffer_.append(block, count);
  }

  std::string buffer_;
  bool ended_ = false;
};

}  // namespace

int main(int count, char** arguments) try {
  const auto read = app::ReadOptions(app::Program::Drive, count, arguments, std::cout, std::cerr);
  if (const int* exit_code = std::get_if<int>(&read)) return *exit_code;
  const auto& options = std::get<app::Options>(read);

  engine::StopSignals::Catch();
  engine::SteppedHost host(options.host);
  engine::App game(host);
  app::RegisterAllLayers(game.catalog());
  if (!game.Start(options.first_scene)) return EXIT_FAILURE;

  app::DriveProtocol protocol(host, game);
  LineReader input;
  while (std::cout && !engine::Device::quit_requested()) {
    const std::optional<std::string> line = input.Next();
    if (!line) break;
    // std::endl flushes, so a program waiting on a pipe gets its answer before it sends more.
    std::cout << protocol.Answer(*line).ToText() << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "brulo-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
