#pragma once

#include <functional>
#include <memory>

#include "foundation/files/local_file.h"
#include "platform/core/json_fwd.h"
#include "platform/core/type_name.h"

namespace Norvik {

/// Lets records that were written under earlier type names load.
struct NorvikDeserializationBinder {
    /// The present name of a stored type, which may have been in any namespace.
    static std::string BindToType(std::string_view typeName);
};

/// A binary record in the data folder: the CBOR map {"type", "version", "record"}.
class RecordLocalFile : public WritableLocalFile {
public:
    static constexpr int Version = 1;

protected:
    RecordLocalFile(std::string name, std::string typeName)
        : WritableLocalFile(std::move(name)), typeName(std::move(typeName)) {}

    void SaveRecord(const std::function<void(Json&)>& write) const;
    bool LoadRecord(const std::function<void(const Json&)>& read) const;

private:
    std::string typeName;
};

/// The file of one `T`, and the owner of that record. `T` is constructed from its file and converted by its `to_json`
/// and `from_json`; the class's name is part of the format.
template <class T>
class ObjectLocalFile : public RecordLocalFile {
public:
    explicit ObjectLocalFile(std::string name) : RecordLocalFile(std::move(name), ShortTypeName(typeid(T))) {}
    ObjectLocalFile(const ObjectLocalFile&) = delete;
    ObjectLocalFile& operator=(const ObjectLocalFile&) = delete;

    /// A failure is logged and thrown.
    void Save() const {
        SaveRecord([this](Json& json) {
            if (instance) to_json(json, *instance);
        });
    }

    /// False, with `instance` as it was, if the file is missing or unreadable. Throws if it cannot be opened.
    bool Load() {
        return LoadRecord([this](const Json& json) {
            auto record = std::make_unique<T>(*this);
            from_json(json, *record);
            instance = std::move(record);
        });
    }

    /// Makes a fresh record the instance.
    T& CreateInstance() { return *(instance = std::make_unique<T>(*this)); }

    std::unique_ptr<T> instance;
};

}  // namespace Norvik
