/*
 * Gives each TempDir its own empty folder, named from the process id and a counter, and deletes it
 * when the object ends, ignoring errors.
 */
#include "ServiceFakes.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace velandra::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("velandra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace velandra::testing
