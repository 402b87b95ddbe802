#pragma once
// A directory of the test's own under the system's temporary directory, empty at the start and removed
// with everything in it at the end.
//
//   test_support::TempDir dir("bot-cli");
//   run("--data-dir " + dir.path().string());
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace test_support {

class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("spice-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace test_support
