#include "platform/host/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/core/console.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/io/cipher.h"

inline namespace Platform {
namespace {

constexpr DeviceProfile Phone{"Desktop Phone", {412, 892}, ScreenOrientation::Portrait};
constexpr DeviceProfile Tablet{"Desktop Tablet", {1280, 800}, ScreenOrientation::LandscapeLeft};

struct State {
    Device::Desktop desktop;
    DeviceKind kind = DeviceKind::Phone;
    Locale locale;
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    ScreenOrientation orientation = Phone.orientation;
    AutoRotation rotation;
    bool debugBuild = false;
    int targetFrameRate = 60;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

Static<State> state;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

std::string MachineName() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id; std::ifstream(file) >> id) return id;
    }
    return System().nodename;
}

bool MayOpen(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
    };
    return std::ranges::any_of(std::array{"http://", "https://", "mailto:", "market://"}, startsWith) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

}  // namespace

const DeviceProfile& DeviceProfile::Of(DeviceKind kind) {
    return kind == DeviceKind::Tablet ? Tablet : Phone;
}

Vec2 DeviceProfile::PixelSize(int dpi) const {
    const auto pixels = [dpi](double length) { return std::ceil(length * dpi / ReferenceDpi); };
    return {pixels(size.x), pixels(size.y)};
}

int DeviceProfile::DpiToFit(Vec2 room) const {
    constexpr int LowestDpi = 60;
    const Vec2 scaled = room * ReferenceDpi;
    return std::max(LowestDpi, static_cast<int>(std::min(scaled.x / size.x, scaled.y / size.y)));
}

void Device::SetDesktop(Desktop desktop) {
    state->desktop = std::move(desktop);
}

DeviceKind Device::Kind() {
    return state->kind;
}

void Device::SetKind(DeviceKind kind) {
    state->kind = kind;
    state->orientation = DeviceProfile::Of(kind).orientation;
}

std::string Device::UniqueId() {
    // The machine's own id is confidential, so only a digest that is ours alone leaves it.
    const std::string text = "gin-rummy:" + MachineName();
    return ToHex(Cipher::Sha256(text).substr(0, 16));
}

std::string Device::Model() {
    return std::string(DeviceProfile::Of(Kind()).model);
}

std::string Device::OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

int Device::MemoryMegabytes() {
    return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
}

int Device::ProcessorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

const Locale& Device::CurrentLocale() {
    return state->locale;
}

void Device::SetLocale(Locale locale) {
    state->locale = std::move(locale);
}

SystemLanguage Device::Language() {
    return state->locale.ToSystemLanguage();
}

NetworkReachability Device::Reachability() {
    return state->reachability;
}

void Device::SetReachability(NetworkReachability reachability) {
    state->reachability = reachability;
}

ScreenOrientation Device::Orientation() {
    return state->orientation;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    state->orientation = orientation;
}

AutoRotation Device::AllowedRotation() {
    return state->rotation;
}

void Device::SetAllowedRotation(AutoRotation rotation) {
    state->rotation = rotation;
}

bool Device::IsDebugBuild() {
    return state->debugBuild;
}

void Device::SetDebugBuild(bool debug) {
    state->debugBuild = debug;
}

int Device::TargetFrameRate() {
    return state->targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = std::max(1, framesPerSecond);
}

std::string Device::Clipboard() {
    return state->desktop.readClipboard ? state->desktop.readClipboard() : state->clipboard;
}

void Device::SetClipboard(const std::string& text) {
    state->clipboard = text;
    if (state->desktop.writeClipboard) state->desktop.writeClipboard(text);
}

bool Device::OpenUrl(const std::string& url) {
    if (!MayOpen(url)) {
        Console::Warning("Not an address that may be opened: " + url);
        return false;
    }
    if (state->desktop.openUrl) return state->desktop.openUrl(url);
    state->openedUrls.push_back(url);
    return true;
}

const std::vector<std::string>& Device::OpenedUrls() {
    return state->openedUrls;
}

}  // namespace Platform
