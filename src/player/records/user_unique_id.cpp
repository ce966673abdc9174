#include "player/records/user_unique_id.h"

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "platform/io/cipher.h"

namespace Norvik {

std::string UserUniqueID::CreateNewUserId() {
    return Cipher::NewGuid();
}

void UserUniqueID::SaveNewUniqueID() {
    Debug::Log("Setting unique HYQ id");
    HYQID = CreateNewUserId();
    Debug::Log("Unique HYQ Id:" + HYQID);
    Save();
}

void UserUniqueID::OnLoad() {
    Debug::Log("Loading unique HYQ Id: " + HYQID);
}

JSON_RECORD(UserUniqueID, HYQID)

}  // namespace Norvik
