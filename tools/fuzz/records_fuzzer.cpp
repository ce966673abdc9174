/*
 * Loads the same input as one kind of user record after another and, where it is accepted, demands
 * that the saved form loads again.
 */
#include "entry.h"
#include "foundation/files/object_local_file.h"
#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "player/user_data.h"

namespace {

template <class Record>
void RoundTrip(std::string_view input) {
    // Written again for each type, because the Save of the type before may have replaced the
    // input.
    Files::Write(DataFolder::PathOf("Record"), input);
    Norvik::ObjectLocalFile<Record> file("Record");
    if (!file.Load()) return;
    file.Save();
    if (!file.Load()) throw std::logic_error("A record that was saved cannot be loaded");
}

}  // namespace

void Fuzz(std::string_view input) {
    using namespace Norvik;
    RoundTrip<UserUniqueID>(input);
    RoundTrip<UserPreferences>(input);
    RoundTrip<UserWallet>(input);
    RoundTrip<UserStatistics>(input);
    RoundTrip<UserLocalization>(input);
    RoundTrip<UserTutorial>(input);
    RoundTrip<UserAchievements>(input);
}
