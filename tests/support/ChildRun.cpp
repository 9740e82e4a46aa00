/*
 * Forks the process to run a callback and brings its JSON back through a file in a temporary
 * folder. The child writes either the result or the exception text and exits; the parent waits,
 * parses, and looks for a fault only when no object came back.
 */
#include "support/ChildRun.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "support/EngineFixture.hpp"

namespace dwtest {

dw::Json RunInChild(const std::function<dw::Json()>& work, std::string& fault) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "result.json";
  const std::filesystem::path error = dir.path() / "error.txt";
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    fault = "could not start a process";
    return dw::Json();
  }
  if (pid == 0) {
    int status = 0;
    try {
      std::ofstream(file) << work().dump();
    } catch (const std::exception& e) {
      std::ofstream(error) << "exception: " << e.what();
      status = 1;
    }
    // _exit flushes no stdio and runs no destructors, so the folder is still there for the parent
    // to read.
    std::fflush(nullptr);
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ifstream in(file);
  dw::Json j = in ? dw::Json::parse(in, nullptr, false) : dw::Json();
  if (!j.is_discarded() && j.is_object()) return j;
  std::ifstream why(error);
  std::string text((std::istreambuf_iterator<char>(why)), std::istreambuf_iterator<char>());
  fault = !text.empty() ? text
          : WIFSIGNALED(status) ? std::string("crashed (") + ::strsignal(WTERMSIG(status)) + ")"
                                : "no result (exit " + std::to_string(WEXITSTATUS(status)) + ")";
  return dw::Json();
}

}  // namespace dwtest
