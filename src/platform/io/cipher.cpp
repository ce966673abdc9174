/*
 * Wraps OpenSSL's primitives so that they take and return byte strings. Each result is written
 * straight into a string that was sized beforehand, and is cut to its true length where that is
 * known just afterwards. Require turns a failed call into a CipherError, while text that is not
 * Base64 yields an empty optional instead. Encryption and decryption share RunAes and differ in
 * one flag.
 */
#include "platform/io/cipher.h"

#include <limits>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/strings.h"

inline namespace Platform {
namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw CipherError(problem);
}

/// Starts OpenSSL, which would otherwise start on its first call, without its texts for errors: they take some 600 KiB
/// once loaded, and every failure here throws a message of its own.
void Start() {
    Require(OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr) == 1, "OpenSSL cannot start");
}

// In and Out merely change the pointer's type. Whoever writes through Out must have given the
// string its full size first.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL counts in int. Stopping at half its range leaves room for results longer than their
// input, such as Base64, which grows by a third.
int Length(std::string_view bytes) {
    Require(bytes.size() < std::numeric_limits<int>::max() / 2, "The data is too long");
    return static_cast<int>(bytes.size());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so
    // the lengths are checked first.
    Require(key.size() == Cipher::AesKeyBytes && vector.size() == Cipher::AesBlockBytes,
            "AES-256 needs a key of 32 bytes and a vector of 16");
    Start();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector),
                                         direction == Direction::Encrypt) == 1,
            "AES is not available");

    // Padding adds 1 to 16 bytes, so one block more than the input is enough: 100 bytes become
    // 112, and 16 become 32.
    std::string output(input.size() + Cipher::AesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: the final call writes behind the bytes that the update has counted in
    // body. When decrypting, it also checks and removes the padding, so that is where a wrong key
    // mostly shows.
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            "The padding is invalid: the data is damaged or the key is wrong");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Cipher::Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    Start();
    std::string derived(length, '\0');
    // The lengths are passed along, so a zero byte in the password or salt does not end it.
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                                   Length(derived), Out(derived)) == 1,
            "The key could not be derived");
    return derived;
}

std::string Cipher::EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Encrypt, plain, key, vector);
}

std::string Cipher::DecryptAes(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Decrypt, encrypted, key, vector);
}

std::string Cipher::Sha256(std::string_view bytes) {
    Start();
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr) == 1,
            "SHA-256 is not available");
    return digest;
}

std::string Cipher::ToBase64(std::string_view bytes) {
    // Three bytes make four characters, rounded up, and EVP_EncodeBlock adds a closing zero: 5
    // bytes need 8 characters and 1 more. The resize to its returned count drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return WhiteSpace.find(c) != std::string_view::npos; });
    // Splits off the closing '=' signs. If nothing else is there, npos + 1 wraps to 0 and digits
    // is empty.
    const auto digits = std::string_view(compact).substr(0, compact.find_last_not_of('=') + 1);
    const auto padding = compact.size() - digits.size();
    // The alphabet has no '=', so one between the digits is refused as well.
    if (compact.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Base64Alphabet) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(compact), Length(compact)) < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. "QUI=" decodes to three bytes, of which the
    // last is dropped, leaving "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Cipher::RandomBytes(std::size_t count) {
    Start();
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The secure random generator failed");
    return bytes;
}

std::string Cipher::NewGuid() {
    std::string bytes = RandomBytes(16);
    // Keeps the low half of the byte and sets the high one: 0xAB becomes 0x4B, so the third group
    // starts with 4.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Sets the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the variant of RFC 4122
    std::string guid = ToHex(bytes);
    // The positions count the hyphens already inserted, so they must go in ascending order; 32
    // digits become 36 characters.
    for (const std::size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, "-");
    return guid;
}

}  // namespace Platform
