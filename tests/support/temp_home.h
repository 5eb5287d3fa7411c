// A private home folder for one test: HOME and the XDG folders point into a fresh temporary
// folder for the test's lifetime, and everything is put back and removed afterwards.
#pragma once

#include <map>
#include <optional>
#include <string>

class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    // The temporary folder, ending with "/".
    const std::string& path() const { return root_; }
    std::string configHome() const { return root_ + ".config/"; }
    std::string dataHome() const { return root_ + ".local/share/"; }

    // Sets an environment variable for the test's lifetime (unset when value is empty).
    void setEnv(const std::string& name, const std::optional<std::string>& value);

  private:
    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

// Reads a whole file; an empty text when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Writes a whole file, replacing it; fails the current test when it cannot.
void WriteWholeFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
