#include "foundation/files/rijndael_managed_encryption.h"

#include <gmock/gmock.h>

#include "platform/io/cipher.h"
#include "support/runtime_test.h"

namespace {

using Encryption = Norvik::RijndaelManagedEncryption;
using FileCipherTest = RuntimeTest;

TEST_F(FileCipherTest, MatchesOpenSsl) {
    // openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:PASSWORD -kdfopt salt:SALT -kdfopt iter:1000 PBKDF2
    // printf %s TEXT | openssl enc -aes-256-cbc -K FIRST_32_BYTES -iv LAST_16_BYTES -base64 -A
    const std::string text = R"({"country":"Österreich"})";
    const std::string enciphered = "CuNTspUAj2m+Xv/w9NJnDcDU08ygggytj7T6NgM4CUo=";

    EXPECT_EQ(Encryption::EncryptRijndael(text, Encryption::FileSalt()), enciphered);
    EXPECT_EQ(Encryption::DecryptRijndael(" " + enciphered + "\n", Encryption::FileSalt()), text);
    EXPECT_THROW(Encryption::DecryptRijndael(enciphered, "another salt"), CipherError);
}

TEST_F(FileCipherTest, RefusesEmptyAndMalformedTexts) {
    EXPECT_THROW(Encryption::EncryptRijndael("", "salt"), std::invalid_argument);
    EXPECT_THROW(Encryption::DecryptRijndael("", "salt"), std::invalid_argument);
    for (const char* text : {"AAAAA", "AA-A", "AA=A", "AAAA===="}) {
        EXPECT_THAT([&] { Encryption::DecryptRijndael(text, "salt"); },
                    testing::ThrowsMessage<CipherError>("The cipherText input parameter is not base64 encoded"));
    }
}

}  // namespace
