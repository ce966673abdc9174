#pragma once

#include <functional>

#include "foundation/files/local_file.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

/// A JSON document in the data folder, enciphered if `base64Encode` is set. A failed write is logged and thrown.
class JsonLocalFile : public WritableLocalFile {
public:
    JsonLocalFile(std::string name, bool base64Encode)
        : WritableLocalFile(std::move(name)), base64Encode(base64Encode) {}

    /// Writes text that is JSON already.
    void Save(const std::string& encodedText) const;

protected:
    void SaveJson(const std::function<void(Json&)>& write) const;
    void LoadJson(const std::function<void(const Json&)>& read) const;

private:
    void WriteText(const std::string& text) const;

    bool base64Encode;
};

/// One `T`, through its `to_json` and `from_json`. Include "platform/core/json.h" where it is saved or loaded.
template <class T>
class JsonObjectLocalFile : public JsonLocalFile {
public:
    using JsonLocalFile::JsonLocalFile;
    using JsonLocalFile::Save;

    void Save(const T& object) const {
        SaveJson([&](auto& json) { json = object; });
    }

    /// Throws if the file is missing, damaged or holds something else.
    T Load() const {
        T object{};
        LoadJson([&](const auto& json) { json.get_to(object); });
        return object;
    }
};

}  // namespace Norvik
