// A scratch folder for tests of files: made empty for each test, made the current
// directory while the test runs, and removed afterwards with the old directory and
// the environment settings of drives, printer and clock restored.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_cwd_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "mech-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
        for (const char* v :
             {"MECH_DRIVE_A", "MECH_DRIVE_B", "MECH_PRINTER", "MECH_CLOCK", "PATH"}) {
            const char* old = getenv(v);
            saved_env_[v] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        unsetenv("MECH_DRIVE_A");
        unsetenv("MECH_DRIVE_B");
        unsetenv("MECH_PRINTER");
        unsetenv("MECH_CLOCK");
    }

    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        for (auto& [name, value] : saved_env_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

    // Writes a file (path relative to the scratch folder) with exactly these bytes.
    void write_file(const std::string& rel, const std::string& bytes) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel, std::ios::binary) << bytes;
    }
    std::string read_file(const std::string& rel) const {
        std::ifstream in(dir_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the scratch folder, hidden ones included.
    std::vector<std::string> folder_names(const std::string& rel = ".") const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir_ / rel))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir_;

private:
    std::filesystem::path old_cwd_;
    std::map<std::string, std::optional<std::string>> saved_env_;
};

// The number of the failure that f raises; 0 when it raises none.
template <class F>
int failure_of(F&& f) {
    try {
        f();
    } catch (const platform::Failure& e) {
        return e.code;
    }
    return 0;
}
