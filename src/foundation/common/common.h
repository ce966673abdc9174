#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/crypto_random.h"
#include "foundation/files/internal_file_location.h"
#include "platform/core/color.h"
#include "platform/core/format.h"
#include "platform/core/strings.h"
#include "platform/core/task.h"

inline namespace Platform {
class Object;
}

namespace Norvik {

enum class ScreenOrientationSimple { Portrait, Landscape };
enum class MobileDeviceType { Phone, Tablet };
/// The quality class of assets, and the size class of banners.
enum class ScreenQualityVariant { sd, md, hd };

struct AndroidDisplayMetrics {
    float density = 1;
    int densityDPI = 0;
    int heightPixels = 0;
    int widthPixels = 0;
    float scaledDensity = 1;
    float xdpi = 0;
    float ydpi = 0;
};

/// A language as it is used in one country.
struct Culture {
    std::string name = "en-US";
    std::string isoCurrencySymbol = "USD";
    std::string currencySymbol = "$";
};

/// Helpers that every subsystem uses.
class Common {
public:
    static constexpr std::string_view UriFileScheme = "file://";
    static constexpr CryptoRandom RNG{};

    // Paths

    static std::string persistentDataPath();
    static bool IsDirectoryWritable(const std::string& path);
    static std::string PathToPersistentDataPathUriString(std::string_view filename);
    /// Throws for a name that would leave its folder.
    static std::string ConvertRelativePathToAbsolute(InternalFileLocation location, std::string_view relativeFileName);

    // Device and display

    static AndroidDisplayMetrics DisplayMetricsAndroid();
    /// From the sides in whole inches.
    static float DeviceDiagonalSizeInInches();
    static MobileDeviceType GetDeviceType();
    static void ModifyScreenOrientation(ScreenOrientationSimple orientation);
    static ScreenQualityVariant GetScreenQualityVariant();
    static ScreenQualityVariant GetAppodealScreenVariant();
    static float GetBannerExpectedHeightInDp(bool smartBanners = false);
    static float GetBannerExpectedHeightInPixels(bool smartBanners = false);
    /// 0 while there is no top bar.
    static float GetTopMenuHeightInPoints();
    static float GetTopMenuHeightInPixels();
    /// 1 outside any canvas.
    static float GetParentCanvasScaleFactor(const Object& object);

    // Culture and country

    static Culture GetCurrentCulture();
    static std::optional<Culture> GetCultureInfoLanguageAndCountry(std::string_view language, std::string_view country);
    static std::optional<Culture> GetCultureInfoFromISOCurrencyCode(std::string_view code);
    static std::string CountryTwoLetterISOCode();

    // Day numbers, counted from 1 January 2000 with no regard to time zones

    static DateTime GetMilleniumDate();
    static int DaysFromMillenium(DateTime date);
    static DateTime MilleniumTimestampToDate(int days);
    static double MinutesDifference(DateTime previous, DateTime current);

    // Ids and digests, as 64 hexadecimal digits

    static std::string GetUniqueHYQID(std::string_view gameSpecificText);
    /// A character outside ASCII counts as "?".
    static std::string GenerateSHA256(std::string_view text);

    // Texts

    static std::string JoinStrings(const std::vector<std::string>& texts) { return Join(texts, ", "); }
    static std::string ListToString(const auto& items) {
        return Join(items, ", ", [](const auto& item) { return FormatValue(item); });
    }
    static std::string ArrayToString(const auto& items) { return ListToString(items); }
    static std::string BoolToStr(bool value) { return value ? "true" : "false"; }

    /// "[A, 1], [B, x]", of analytics parameters: anything with a `Name()` and a `ValueText()`.
    static std::string ParametersToString(const auto& parameters) {
        return Join(parameters, ", ",
                    [](const auto& item) { return Format("[{0}, {1}]", item.Name(), item.ValueText()); });
    }

    /// "LC1" to "LC6", of a `HYQ_Lifecycle`.
    static std::string HYQLifecycleAcronym(Enumeration auto segment) {
        return Concat("LC", static_cast<int>(segment) + 1);
    }
    /// "ENG1" to "ENG5", of a `HYQ_Engagement`.
    static std::string HYQEngagementAcronym(Enumeration auto segment) {
        return Concat("ENG", static_cast<int>(segment) + 1);
    }

    /// Puts the player's value in place of each "[Stat.GamesWon]". A text with an unclosed keyword stays as it is.
    static std::string ReplaceLocalKeywords(std::string_view text);
    /// `keyword` includes its brackets.
    static std::string GetLocalKeyword(std::string_view keyword);

    /// The body of the contact mail: the app, the device, the player and this run's errors.
    static std::string GenerateSupportReport();

    static Color ColorBlendOpacity(Color color1, Color color2, float opacity) { return Lerp(color2, color1, opacity); }

    /// Ends as `task` does, or throws `TimedOut` after that much real time. The task itself goes on.
    template <class T>
    static Task<T> TimeoutAfter(Task<T> task, TimeSpan timeout) {
        return WithTimeout(std::move(task), timeout.TotalSeconds());
    }
};

}  // namespace Norvik
