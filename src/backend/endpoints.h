#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/service.h"

namespace Backend {

/// The embedded back end's address. No name server resolves it, so a stray request cannot leave the machine.
inline constexpr std::string_view EmbeddedRoot = "https://backend.invalid/";

/// The embedded back end knows a Firebase project by its key, which is this and the project's id.
inline constexpr std::string_view EmbeddedKeyPrefix = "embedded-";

struct Endpoint {
    std::string address;  ///< ends with "/"
    std::string apiKey;
};

struct PlayFabEndpoint {
    std::string address;
    std::string titleId;
};

/// One Firebase project, with the address of each of its APIs.
struct FirebaseProject {
    std::string projectId;
    std::string apiKey;
    std::string appId;
    std::string storageBucket;
    std::string authAddress;
    std::string tokenAddress;
    std::string firestoreAddress;
    std::string remoteConfigAddress;
    std::string storageAddress;
};

class ServicesFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where each service is, and the key that it asks for.
struct Endpoints {
    /// Every service at an embedded back end.
    static Endpoints Embedded(std::string_view root = EmbeddedRoot);

    /// The services that a services file names; the others stay embedded. Throws `ServicesFileError`.
    static Endpoints Load(const std::filesystem::path& file);

    Service ServiceAt(std::string_view url) const;

    PlayFabEndpoint playFab;
    FirebaseProject game;
    FirebaseProject norvik;
    Endpoint amplitude;
    Endpoint consent;      ///< the resource's name follows the address; the key goes in the header "ApiKey"
    Endpoint geolocation;  ///< "json/?key=" and the key follow the address
    std::string probe;     ///< a page that answers a plain GET

    /// Whether any other address, such as a web image's, is fetched from the internet.
    bool liveWeb = false;
};

}  // namespace Backend
