// The game-services test backend on this machine's loopback address, for
// trying the game's online road by hand:
//
//   build/tools/local_backend/local_backend --port 8765
//   DISHWOLD_BACKEND_SANDBOXURL=http://127.0.0.1:8765/ build/app/dishwold
//
// Every request is printed with the kind it was understood as and what in
// its body breaks the protocol. Secrets and tokens are never printed.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "support/TestBackend.hpp"

namespace {

// Command-line options and an environment variable settle the port and secret, and a TestBackend
// built from them answers the game. A callback handed to the backend prints each exchange, while
// main only waits. The signal handler sets this flag and nothing else, and main's loop polls it to
// leave. Bad arguments end the run with status 2 before the backend is built, and a backend that
// got no port ends it with 1.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

// Hands the status back so a caller can print and return in one statement: 0 on stdout for --help,
// 2 on stderr for a bad option.
int Usage(std::ostream& out, int status) {
  out << "usage: local_backend [--port N] [--secret TEXT]\n"
         "  --port N       the port on 127.0.0.1 to answer on (1 to 65535; default 8765)\n"
         "  --secret TEXT  the API secret every body must carry (default: the value of\n"
         "                 DISHWOLD_BACKEND_SECRETKEY, else empty)\n"
         "Start the game with DISHWOLD_BACKEND_SANDBOXURL=http://127.0.0.1:N/ (and the same\n"
         "DISHWOLD_BACKEND_SECRETKEY) to play against it. Ctrl-C stops it.\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  std::string secret;
  // getenv gives null for an unset variable, which must not reach std::string. Reading it before
  // the options lets --secret override it.
  if (const char* env = std::getenv("DISHWOLD_BACKEND_SECRETKEY")) secret = env;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return Usage(std::cout, 0);
    // An option given last without its value fails this test and is reported below as unknown.
    if ((arg == "--port" || arg == "--secret") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--secret") {
        secret = value;
        continue;
      }
      try {
        size_t used = 0;
        port = std::stoi(value, &used);
        // stoi stops at the first character that is no digit: "80x" uses 2 of 3 characters, so the
        // port becomes -1 and the range check refuses it. Text without a number, or one too large
        // for int, throws and ends the same way.
        if (used != value.size()) port = -1;
      } catch (const std::exception&) {
        port = -1;
      }
      if (port < 1 || port > 65535) {
        std::cerr << "local_backend: the port must be a number from 1 to 65535, not '" << value << "'\n";
        return 2;
      }
      continue;
    }
    std::cerr << "local_backend: unknown option '" << arg << "'\n";
    return Usage(std::cerr, 2);
  }

  dwtest::TestBackend backend(secret, port);
  if (backend.port() == 0) {
    std::cerr << "local_backend: cannot answer on 127.0.0.1:" << port << " (is the port taken?)\n";
    return 1;
  }
  std::mutex printing;
  backend.OnExchange([&](const dwtest::TestBackend::Exchange& e) {
    // Held for the whole exchange, so the lines of two requests cannot mix if the callback runs on
    // several threads.
    std::lock_guard lock(printing);
    std::cout << e.path << "  " << e.kind << (e.cookie.empty() ? "" : "  (session)");
    if (e.problems.empty()) {
      std::cout << "  ok\n";
    } else {
      std::cout << "\n";
      for (const std::string& p : e.problems) std::cout << "    ! " << p << "\n";
    }
    std::cout.flush();
  });
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "Dishwold test backend on " << backend.BaseUrl() << "\n"
            << "Play against it: DISHWOLD_BACKEND_SANDBOXURL=" << backend.BaseUrl() << " build/app/dishwold\n"
            << (secret.empty() ? "Bodies must carry an empty API secret.\n" : "Bodies must carry the given API secret.\n");
  std::cout.flush();
  while (!stopRequested) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::cout << "stopped\n";
  return 0;
}
