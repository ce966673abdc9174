#include "platform/io/preferences.h"

#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/static.h"
#include "platform/io/data_folder.h"

inline namespace Platform {
namespace {

constexpr std::size_t MaxFileBytes = 4 << 20;

class PreferenceStore {
public:
    const Json* Find(std::string_view key) { return FindField(Values(), key); }

    void Set(std::string_view key, Json value) {
        if (const Json* old = Find(key); old && *old == value && old->is_number_float() == value.is_number_float())
            return;
        values[std::string(key)] = std::move(value);
        Save();
    }

    void Delete(std::string_view key) {
        if (Values().erase(std::string(key)) > 0) Save();
    }

    void Clear() {
        Values().clear();
        Save();
    }

    bool WasReplaced() {
        Values();
        return replaced;
    }

private:
    Json& Values() {
        if (file.empty() && DataFolder::IsOpen()) Load();
        return values;
    }

    void Load() {
        file = DataFolder::PathOf("preferences.json");
        try {
            const auto text = Files::ReadIfPresent(file, MaxFileBytes);
            if (!text) return;
            Json stored = ParseJson(*text);
            if (!stored.is_object()) throw JsonError("expected an object");
            values = std::move(stored);
        } catch (const std::runtime_error& problem) {
            replaced = true;
            SetAside(problem.what());
        }
    }

    /// Keeps an unusable file from being overwritten by the next change.
    void SetAside(std::string_view problem) const {
        const Path kept = Path(file) += ".damaged";
        std::error_code error;
        std::filesystem::rename(file, kept, error);
        Console::Error(Format("The preferences file {0} is unusable ({1}); starting from the defaults.{2}", file,
                              problem, error ? "" : Format(" It is kept as {0}.", kept.filename())));
    }

    void Save() const {
        if (file.empty()) return;
        try {
            Files::Write(file, ToText(values, 2));
        } catch (const FileError& error) {
            Console::Error(Concat("The preferences were not saved. ", error.what()));
        }
    }

    Path file;
    Json values = Json::object();
    bool replaced = false;
};

Static<PreferenceStore> store;

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return store->Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = store->Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    const auto number = value->get<std::int64_t>();
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = store->Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = store->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, value);
}
void Preferences::DeleteKey(std::string_view key) {
    store->Delete(key);
}
void Preferences::DeleteAll() {
    store->Clear();
}
bool Preferences::WasReplaced() {
    return store->WasReplaced();
}

}  // namespace Platform
