#include "foundation/files/json_object_local_file.h"

#include "foundation/files/logging_failure.h"
#include "foundation/files/rijndael_managed_encryption.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

using Encryption = RijndaelManagedEncryption;

}  // namespace

void JsonLocalFile::Save(const std::string& encodedText) const {
    LoggingFailure([&] { WriteText(encodedText); });
}

void JsonLocalFile::SaveJson(const std::function<void(Json&)>& write) const {
    LoggingFailure([&] {
        Json json;
        write(json);
        WriteText(ToText(json));
    });
}

void JsonLocalFile::LoadJson(const std::function<void(const Json&)>& read) const {
    const std::string text = ReadBytes();
    read(ParseJson(base64Encode ? Encryption::DecryptRijndael(text, Encryption::FileSalt()) : text));
}

void JsonLocalFile::WriteText(const std::string& text) const {
    WriteBytes(base64Encode ? Encryption::EncryptRijndael(text, Encryption::FileSalt()) : text);
}

}  // namespace Norvik
