#include "foundation/files/object_local_file.h"

#include "foundation/files/logging_failure.h"
#include "foundation/logging/debug.h"
#include "platform/core/json.h"

namespace Norvik {
namespace {

const Json& RecordIn(const Json& file, const std::string& expectedType) {
    const std::string type = NorvikDeserializationBinder::BindToType(RequireField<std::string>(file, "type"));
    if (type != expectedType) throw JsonError(Format("The file holds a {0}, not a {1}", type, expectedType));

    const int version = RequireField<int>(file, "version");
    if (version != RecordLocalFile::Version) throw JsonError(Format("The file has the unknown version {0}", version));

    const Json* record = FindField(file, "record");
    if (!record || !record->is_object()) throw JsonError("The file holds no record");
    return *record;
}

}  // namespace

std::string NorvikDeserializationBinder::BindToType(std::string_view typeName) {
    const std::size_t separator = typeName.find_last_of(".:");
    return std::string(separator == std::string_view::npos ? typeName : typeName.substr(separator + 1));
}

void RecordLocalFile::SaveRecord(const std::function<void(Json&)>& write) const {
    LoggingFailure([&] {
        Debug::Log("Saving on: " + GetAbsolutePath());
        Json file{{"type", typeName}, {"version", Version}};
        write(file["record"]);
        WriteBytes(ToCbor(file));
    });
}

bool RecordLocalFile::LoadRecord(const std::function<void(const Json&)>& read) const {
    const std::string path = GetAbsolutePath();
    if (!Exists()) {
        Debug::Log("File NOT FOUND: " + path + ". Creating new Instance");
        return false;
    }

    const std::string bytes = ReadBytes();
    try {
        read(RecordIn(ParseCbor(bytes), typeName));
        return true;
    } catch (const std::exception& error) {
        Debug::LogError("Trying to deserialize " + path + " created exception.");
        Debug::LogException(error, ExceptionSource::NV);
        return false;
    }
}

}  // namespace Norvik
