#include "backend/secret_file.h"

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/io/files.h"

namespace Backend {

std::optional<std::string> SecretFile::Read() const {
    if (!cipher) return std::nullopt;
    try {
        const auto text = Files::ReadIfPresent(file);
        if (!text || text->empty()) return std::nullopt;
        std::string secret = cipher.decipher(*text);
        if (!secret.empty()) return secret;
    } catch (const std::exception& error) {
        // The cipher's message never quotes what it deciphers.
        Console::Warning(fmt::format("{} is ignored: {}", file.filename().string(), error.what()));
    }
    return std::nullopt;
}

void SecretFile::Write(std::string_view secret) const {
    if (!cipher || secret.empty()) return;
    try {
        Files::Write(file, cipher.encipher(secret), Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("{} is not kept: {}", file.filename().string(), error.what()));
    }
}

}  // namespace Backend
