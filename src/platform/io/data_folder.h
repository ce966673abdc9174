#pragma once

#include "platform/io/files.h"

inline namespace Platform {

/// The folder that holds everything the app stores. One running app has it at a time.
namespace DataFolder {

/// "gin-rummy" in the user's XDG data folder.
Path Default();

/// Creates the folder if need be, and holds it until the app ends. Throws a FileError, worded for the user, if it
/// cannot be made or another copy of the app holds it. One that is only read-only is logged, and play goes on.
void Open(const Path& folder);
bool IsOpen();

/// Throws if no folder is open.
Path Root();
/// Files::Join on the root.
Path PathOf(std::string_view name);

}  // namespace DataFolder
}  // namespace Platform
