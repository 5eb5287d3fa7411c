// The commands of the zipmore tool. Each returns the run's result or the archive's error.
#pragma once

#include <cstdint>
#include <string>

namespace zipmore_tool {

std::uint32_t list_command(const std::string& archive);
std::uint32_t comment_command(const std::string& archive);
std::uint32_t test_command(const std::string& archive);
std::uint32_t cat_command(const std::string& archive, const std::string& name);
std::uint32_t extract_command(const std::string& archive, const std::string& directory);

// The password from ZIPMORE_PASSWORD, else asked on the terminal without echo; empty when
// neither is available. Never taken from the command line, where other users could see it.
std::string read_password();

}  // namespace zipmore_tool
