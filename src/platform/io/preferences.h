#pragma once

#include <string>
#include <string_view>

inline namespace Platform {

/// Small values that outlast the run, kept in the data folder. Each change is written at once; if that fails, the
/// failure is logged and the value holds for this run. Without an open data folder the values stay in memory.
///
/// A key holds one value of one kind: reading it as another kind gives the fallback.
namespace Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Whether the stored file could not be read, so that this run began from the defaults.
bool WasReplaced();

}  // namespace Preferences
}  // namespace Platform
