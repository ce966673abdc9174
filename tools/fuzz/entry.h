#pragma once

#include <string_view>

/// Each fuzzer defines this. It runs with a fresh `Runtime` and a data folder, and whatever it throws is a finding.
void Fuzz(std::string_view input);
