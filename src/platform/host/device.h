#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/host/locale.h"

inline namespace Platform {

enum class DeviceKind { Phone, Tablet };
enum class NetworkReachability { NotReachable, MobileData, LocalNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientations that the screen may turn to by itself.
struct AutoRotation {
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool portrait = true;
    bool portraitUpsideDown = true;
};

/// The phone or tablet that the window acts as.
struct DeviceProfile {
    static constexpr int ReferenceDpi = 160;

    std::string_view model;
    Vec2 size;  ///< In pixels at the reference density.
    ScreenOrientation orientation;

    static const DeviceProfile& Of(DeviceKind kind);

    Vec2 PixelSize(int dpi) const;
    /// The highest density at which the screen fits into that many pixels.
    int DpiToFit(Vec2 room) const;
};

/// What the app can learn from the device, and ask of it. Until told otherwise it is a phone in American English on
/// a local network.
class Device {
public:
    /// What only a desktop can do. Without one, the clipboard and the opened addresses are merely remembered.
    struct Desktop {
        std::function<std::string()> readClipboard;
        std::function<void(const std::string&)> writeClipboard;
        std::function<bool(const std::string&)> openUrl;
    };
    static void SetDesktop(Desktop desktop);

    static DeviceKind Kind();
    static void SetKind(DeviceKind kind);

    /// 32 hexadecimal digits, the same on every run on this machine.
    static std::string UniqueId();
    static std::string Model();
    /// Such as "Linux 6.1.0".
    static std::string OperatingSystem();
    static int MemoryMegabytes();
    static int ProcessorCount();

    static const Locale& CurrentLocale();
    static void SetLocale(Locale locale);
    static SystemLanguage Language();

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);

    /// The window keeps its profile's shape whatever is asked for.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static AutoRotation AllowedRotation();
    static void SetAllowedRotation(AutoRotation rotation);

    /// Whether the app was started with --debug.
    static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Opens an http, https, mailto or market address. Any other is refused with a warning.
    static bool OpenUrl(const std::string& url);
    /// What was opened while there was no desktop, oldest first.
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace Platform
