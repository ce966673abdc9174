#include "foundation/files/rijndael_managed_encryption.h"

#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/cipher.h"

namespace Norvik {
namespace {

constexpr int Iterations = 1000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct CipherSettings {
    std::string Inputkey;
    std::string salt;
};

void from_json(const Json& json, CipherSettings& settings) {
    settings = {RequireField<std::string>(json, "Inputkey"), RequireField<std::string>(json, "salt")};
}

const CipherSettings& Settings() {
    return SettingsAsset<CipherSettings>("FileCipher");
}

Static<std::map<std::string, RijndaelManagedEncryption::Key, std::less<>>> keysBySalt;

void RequireText(std::string_view text, const std::string& name) {
    if (text.empty()) throw std::invalid_argument(name + " must not be empty");
}

}  // namespace

const std::string& RijndaelManagedEncryption::Inputkey() {
    return Settings().Inputkey;
}

const std::string& RijndaelManagedEncryption::FileSalt() {
    return Settings().salt;
}

const RijndaelManagedEncryption::Key& RijndaelManagedEncryption::NewRijndaelManaged(std::string_view salt) {
    RequireText(salt, "salt");
    if (const auto known = keysBySalt->find(salt); known != keysBySalt->end()) return known->second;

    using Cipher::AesBlockBytes, Cipher::AesKeyBytes;
    const std::string stream = Cipher::Pbkdf2Sha1(Inputkey(), salt, Iterations, AesKeyBytes + AesBlockBytes);
    return keysBySalt->emplace(salt, Key{stream.substr(0, AesKeyBytes), stream.substr(AesKeyBytes)}).first->second;
}

std::string RijndaelManagedEncryption::EncryptRijndael(std::string_view text, std::string_view salt) {
    RequireText(text, "text");
    const auto& [key, vector] = NewRijndaelManaged(salt);
    return Cipher::ToBase64(Cipher::EncryptAes(text, key, vector));
}

std::string RijndaelManagedEncryption::DecryptRijndael(std::string_view cipherText, std::string_view salt) {
    RequireText(cipherText, "cipherText");
    const auto bytes = IsBase64String(cipherText) ? Cipher::FromBase64(cipherText) : std::nullopt;
    if (!bytes) throw CipherError("The cipherText input parameter is not base64 encoded");

    const auto& [key, vector] = NewRijndaelManaged(salt);
    std::string text = Cipher::DecryptAes(*bytes, key, vector);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

bool RijndaelManagedEncryption::IsBase64String(std::string_view text) {
    const auto trimmed = Trim(text);
    const std::string_view digits = std::string_view(trimmed).substr(0, trimmed.find_last_not_of('=') + 1);
    const auto isDigit = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '/'; };
    return trimmed.size() % 4 == 0 && trimmed.size() - digits.size() <= 3 && std::ranges::all_of(digits, isDigit);
}

}  // namespace Norvik
