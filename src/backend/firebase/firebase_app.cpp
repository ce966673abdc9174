#include "backend/firebase/firebase_app.h"

#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "platform/io/cipher.h"

namespace Backend {
namespace {

constexpr std::size_t InstallationIdLength = 22;

/// Derived from the device's id, which cannot be told from it.
std::string InstallationIdFor(const FirebaseProject& project) {
    return ToHex(Cipher::Sha256(Device::UniqueId() + project.projectId)).substr(0, InstallationIdLength);
}

}  // namespace

FirebaseApp::FirebaseApp(std::string name, const FirebaseProject& project, SecretFile refreshTokenFile)
    : installationId(InstallationIdFor(project)),
      auth(std::move(name), project, std::move(refreshTokenFile)),
      firestore(project, auth) {}

}  // namespace Backend
