#pragma once

#include "foundation/files/object_local_file.h"

namespace Norvik {

class INVLoadable {
public:
    virtual ~INVLoadable() = default;
    virtual void OnLoad() = 0;
};

/// Something of which the back end keeps a copy.
class ISyncable {
public:
    virtual ~ISyncable() = default;
    virtual bool IsSynced() const = 0;
    virtual void Sync(bool silent) = 0;
};

/// The base of the player's records, each of which lives in its own file.
template <class T>
class SaveableUserProperty : public INVLoadable, public ISyncable {
public:
    explicit SaveableUserProperty(ObjectLocalFile<T>& file) : objectFile(file) {}

    /// After a failed write the app goes on with the record in memory.
    void Save(bool syncNow = false, bool silent = true) {
        OnBeforeSave();
        try {
            objectFile.Save();
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the file has logged it
        }
        if (syncNow) Sync(silent);
        OnAfterSave();
    }

protected:
    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}

    ObjectLocalFile<T>& objectFile;
};

}  // namespace Norvik
