// The pack maker's reasons in the user's language: the maker words why it skipped a file or
// made no pack in English; the window and tintwallctl show them translated.
#pragma once

#include <span>
#include <string>

// `reason` in the user's language; a reason the table does not know stays as it is.
std::string PackMakerReason(const std::string& reason);

// The English reasons the table knows ("%1" where the maker adds a detail), for the tests.
std::span<const char* const> PackMakerReasons();
