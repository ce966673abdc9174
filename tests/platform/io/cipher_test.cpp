/*
 * Checks digests, key derivation, AES, Base64 and GUIDs against fixed results and malformed input.
 */
#include "platform/io/cipher.h"

#include <gmock/gmock.h>

#include "platform/core/strings.h"

namespace {

TEST(Cipher, DigestsAndKeysMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Cipher::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Cipher::Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Cipher, AesRoundTripsAndRefusesDamage) {
    const std::string key(32, 'k');
    const std::string vector(16, 'v');
    const std::string encrypted = Cipher::EncryptAes("gin rummy", key, vector);
    // The 9 bytes of text are padded to one 16-byte block, which makes 24 Base64 characters. With
    // key and vector fixed, the result is the same in each run.
    EXPECT_EQ(Cipher::ToBase64(encrypted), "yaUr0O6ePtHkTsp+kl8Vsw==");
    EXPECT_EQ(Cipher::DecryptAes(encrypted, key, vector), "gin rummy");

    EXPECT_THROW(Cipher::DecryptAes(encrypted, std::string(32, 'x'), vector), CipherError);
    // Leaves 15 bytes, which is no whole block.
    EXPECT_THROW(Cipher::DecryptAes(encrypted.substr(1), key, vector), CipherError);
    EXPECT_THROW(Cipher::EncryptAes("x", "short", vector), CipherError);
}

TEST(Cipher, Base64IsStrictButForWhiteSpace) {
    // Lengths 0 to 3 cover each form of padding, and "\xFF\xFE" needs the character "/".
    for (const char* bytes : {"", "f", "fo", "foo", "\xFF\xFE"})
        EXPECT_EQ(Cipher::FromBase64(Cipher::ToBase64(bytes)), bytes);
    EXPECT_EQ(Cipher::FromBase64(" Zm8=\n"), "fo");
    // Missing, surplus and misplaced padding, and the URL alphabet, give no value.
    for (const char* text : {"Zm8", "Z===", "====", "Z=8=", "Zm-_"}) EXPECT_FALSE(Cipher::FromBase64(text)) << text;
}

TEST(Cipher, GuidsAreOfVersionFour) {
    // The 4 marks the version, and 8, 9, a or b the variant bits.
    EXPECT_THAT(Cipher::NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Cipher::NewGuid(), Cipher::NewGuid());
}

}  // namespace
