// Message texts of the settings store's errors.
#include "platform/system/registry_error.h"

namespace platform {

// Each factory only builds the error with its text; the caller throws it, as RegistryKey does.
RegistryError RegistryError::invalidDataType(const std::string& valueName) {
    return RegistryError("Invalid data type for '" + valueName + "'");
}

RegistryError RegistryError::failedToGet(const std::string& valueName) {
    return RegistryError("Failed to get data for '" + valueName + "'");
}

RegistryError RegistryError::failedToSet(const std::string& valueName) {
    return RegistryError("Failed to set data for '" + valueName + "'");
}

// The reason follows a colon unquoted, unlike the value names above, as it is free-form text.
RegistryError RegistryError::cannotRead(const std::string& reason) {
    return RegistryError("Failed to get data from the settings store: " + reason);
}

}  // namespace platform
