#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

inline namespace Platform {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Cryptographic primitives over byte strings. Failures throw CipherError.
namespace Cipher {

inline constexpr std::size_t AesKeyBytes = 32;
inline constexpr std::size_t AesBlockBytes = 16;

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS #7 padding.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
/// Throws when the padding is wrong, as it mostly is after damage or with the wrong key.
std::string DecryptAes(std::string_view encrypted, std::string_view key, std::string_view vector);

/// The 32 bytes of the digest; see ToHex.
std::string Sha256(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is ignored; empty if the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// From the system's secure generator, which no seed replays.
std::string RandomBytes(std::size_t count);
/// A random GUID in lower case with hyphens, from the same generator.
std::string NewGuid();

}  // namespace Cipher
}  // namespace Platform
