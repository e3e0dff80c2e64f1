// The test programs' entry: a test that never asks for a data directory still writes into a
// scratch one of its own, never into the player's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/Application.h"

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ct-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    engine::Application::SetDataDirectory(dir);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}
