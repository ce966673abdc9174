#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// The app's file cipher, which the back end's clients use for what they keep between runs and must not show.
struct FileCipher {
    std::function<std::string(std::string_view)> encipher;
    std::function<std::string(std::string_view)> decipher;

    explicit operator bool() const { return encipher && decipher; }
};

/// One secret that a client keeps between runs, as a phone keeps it in the app's private storage: enciphered, in a
/// file that only the user may read. Without a cipher it keeps nothing. Failures are logged without the secret and
/// thrown nowhere, since a client without it only does what a new install does.
class SecretFile {
public:
    SecretFile() = default;
    SecretFile(std::filesystem::path file, FileCipher cipher) : file(std::move(file)), cipher(std::move(cipher)) {}

    /// Nothing when there is none, or it cannot be read.
    std::optional<std::string> Read() const;
    void Write(std::string_view secret) const;

private:
    std::filesystem::path file;
    FileCipher cipher;
};

}  // namespace Backend
