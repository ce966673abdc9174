#include "engagement/consent/local_consent.h"
#include "engagement/notifications/notification_template.h"
#include "entry.h"
#include "foundation/files/json_object_local_file.h"
#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "player/location/geo_data.h"

namespace {

using namespace Norvik;

constexpr auto Name = "Enciphered";

template <class Record>
void RoundTrip() {
    const JsonObjectLocalFile<Record> file(Name, true);
    Record record;
    try {
        record = file.Load();
    } catch (const std::exception&) {
        return;  // refused, which is how every caller learns of a damaged file
    }
    const JsonObjectLocalFile<Record> copy("Copy", true);
    copy.Save(record);
    copy.Load();
}

void ReadAsEachKind() {
    RoundTrip<GeoData>();
    RoundTrip<LocalConsent>();
    RoundTrip<std::vector<NV_NotificationTemplate>>();
}

}  // namespace

// Once as the file itself and once as its plain text, since hardly any mutated file would decipher.
void Fuzz(std::string_view input) {
    Files::Write(DataFolder::PathOf(Name), input);
    ReadAsEachKind();
    if (input.empty()) return;
    JsonLocalFile(Name, true).Save(std::string(input));
    ReadAsEachKind();
}
