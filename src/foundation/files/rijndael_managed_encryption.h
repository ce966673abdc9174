#pragma once

#include <string>
#include <string_view>

namespace Norvik {

/// The cipher of the JSON files: AES-256-CBC as Base64, with key and vector derived from the password and a salt.
/// Password and file salt are in the settings asset "FileCipher".
class RijndaelManagedEncryption {
public:
    struct Key {
        std::string key;
        std::string vector;
    };

    static const std::string& Inputkey();
    static const std::string& FileSalt();

    /// Derived once for each salt.
    static const Key& NewRijndaelManaged(std::string_view salt);

    /// Both throw for an empty text; deciphering also for one that is damaged.
    static std::string EncryptRijndael(std::string_view text, std::string_view salt);
    static std::string DecryptRijndael(std::string_view cipherText, std::string_view salt);

    static bool IsBase64String(std::string_view text);
};

}  // namespace Norvik
