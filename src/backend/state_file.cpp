#include "backend/state_file.h"

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace Backend {

void ReadStateFile(const Path& file, const std::function<void(const Json&)>& read) {
    try {
        if (const auto text = Files::ReadIfPresent(file)) read(ParseJson(*text));
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("{} is ignored: {}", file.filename().string(), error.what()));
    }
}

void WriteStateFile(const Path& file, const Json& state) {
    try {
        Files::Write(file, ToText(state));
    } catch (const FileError& error) {
        Console::Warning(error.what());
    }
}

}  // namespace Backend
