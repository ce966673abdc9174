#include "foundation/files/json_object_local_file.h"

#include "foundation/files/logging_failure.h"
#include "foundation/files/rijndael_managed_encryption.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

using Encryption = RijndaelManagedEncryption;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

// The file is text, and a text may begin with a byte-order mark, which an editor adds or keeps; it is no part of the
// cipher text, nor of the JSON.
void JsonLocalFile::LoadJson(const std::function<void(const Json&)>& read) const {
    std::string text = ReadBytes();
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    read(ParseJson(base64Encode ? Encryption::DecryptRijndael(text, Encryption::FileSalt()) : text));
}

void JsonLocalFile::WriteText(const std::string& text) const {
    WriteBytes(base64Encode ? Encryption::EncryptRijndael(text, Encryption::FileSalt()) : text);
}

}  // namespace Norvik
