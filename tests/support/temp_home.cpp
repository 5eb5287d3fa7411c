// Private home folders for tests and small file helpers.
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Points HOME and the three XDG folders into a fresh folder and removes TINTWALL_PACK_FOLDER, so
// the code under test reads none of the real user's files. Each change goes through setEnv, which
// lets the destructor put it back.
TempHome::TempHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintwall-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the string's own buffer, so pattern becomes the
    // created folder's name. A failure only marks the test failed, and construction goes on.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
    root_ = pattern + "/";
    setEnv("HOME", root_);
    setEnv("XDG_CONFIG_HOME", configHome());
    setEnv("XDG_DATA_HOME", dataHome());
    setEnv("XDG_CACHE_HOME", root_ + ".cache/");
    setEnv("TINTWALL_PACK_FOLDER", std::nullopt);
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // Only the root folder gets its owner permissions added back before removal. Errors are
    // swallowed so the destructor cannot throw.
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void TempHome::setEnv(const std::string& name, const std::optional<std::string>& value) {
    // Only the first call for a name records the value from before the test, so a variable set
    // twice is still restored to its original.
    if (!saved_.contains(name)) {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // Missing parent folders are made first. A failed ASSERT here returns only from this helper:
    // the calling test keeps running, but it is marked failed.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}
