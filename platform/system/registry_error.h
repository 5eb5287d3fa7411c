// The error the settings store raises, carrying the registry's own message texts.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // "Invalid data type for '<name>'": a value of another type or of a size that cannot be read.
    static RegistryError invalidDataType(const std::string& valueName);
    // "Failed to get data for '<name>'": a missing value or one larger than the reader's buffer.
    static RegistryError failedToGet(const std::string& valueName);
    // "Failed to set data for '<name>'": a value that could not be written.
    static RegistryError failedToSet(const std::string& valueName);
    // "Failed to get data from the settings store: <reason>": a settings file that exists but
    // cannot be read; `reason` names the file and the system's reason.
    static RegistryError cannotRead(const std::string& reason);
};

}  // namespace platform
