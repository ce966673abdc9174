#pragma once

#include <string>

#include "player/records/local_record.h"

namespace Norvik {

/// The player's id for every back end: made at the first start, and never changed.
class UserUniqueID final : public LocalRecord<UserUniqueID> {
public:
    using LocalRecord::LocalRecord;

    /// A random GUID in lower case.
    static std::string CreateNewUserId();
    void SaveNewUniqueID();

    void OnLoad() override;

    std::string HYQID;
};

void to_json(Json& json, const UserUniqueID& record);
void from_json(const Json& json, UserUniqueID& record);

}  // namespace Norvik
