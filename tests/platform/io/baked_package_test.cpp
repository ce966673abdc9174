/*
 * Checks the baked assets that ship with the app rather than any code: names, thumbnails, card
 * pictures, sound levels and total size. The fixture gathers the bundle files of two package
 * folders into one map, and the tests open them from there. Bundle names follow the pattern
 * "cards.default_sd": the bundle, a dot, the theme, and for many an underscore and the quality.
 * The tests split names at those marks, so a new naming scheme has to be carried through here as
 * well.
 */
#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/core/sound.h"
#include "platform/io/bundle.h"
#include "platform/io/package.h"
#include "support/runtime_test.h"

namespace {

namespace fs = std::filesystem;

class BakedPackage : public RuntimeTest {
protected:
    /// The files of the app's own bundles and of those in the cloud, by name.
    static std::map<std::string, Path> BundleFiles() {
        std::map<std::string, Path> files;
        for (const std::string folder : {"assetbundles/android/", "backend/storage/assetbundles/android/"}) {
            for (const std::string& name : Package::List(folder)) {
                // A name found in both folders keeps its first path, since emplace does not
                // overwrite, and fails the test.
                EXPECT_TRUE(files.emplace(name, Package::PathOf(folder + name)).second) << name << " is in both places";
            }
        }
        return files;
    }

    // An unknown name makes at() throw, which ends the test with an error.
    static Bundle Open(const std::string& name) { return Bundle::Open(BundleFiles().at(name)); }
};

// Expects 16-bit samples right behind a 44-byte header and scales them to the range from -1 to
// just under 1, so a raw -16384 becomes -0.5.
std::vector<double> SamplesOf(const SoundClip& clip) {
    constexpr std::size_t HeaderSize = 44;
    const std::string wav = clip.read();
    std::vector<std::int16_t> raw((wav.size() - HeaderSize) / 2);
    std::memcpy(raw.data(), wav.data() + HeaderSize, raw.size() * 2);
    std::vector<double> samples(raw.begin(), raw.end());
    for (double& sample : samples) sample /= 32768;
    return samples;
}

TEST_F(BakedPackage, EveryThemeAndQualityOfABundleHasTheSameAliases) {
    std::map<std::string, std::vector<std::string>> aliases;
    for (const auto& [name, file] : BundleFiles()) {
        const Bundle bundle = Bundle::Open(file);
        if (name.starts_with("sndbackground.")) {
            ASSERT_TRUE(bundle.Load<Playlist>("Playlist")) << name;
            EXPECT_EQ(bundle.Load<Playlist>("Playlist")->clips.empty(), name.ends_with(".off")) << name;
        } else {
            // The first variant seen of a bundle stores its names, and emplace then returns that
            // stored entry for the later ones. So "cards.default_hd" is compared with whichever
            // "cards" variant came first.
            EXPECT_EQ(aliases.emplace(name.substr(0, name.find('.')), bundle.Names()).first->second, bundle.Names())
                << name;
        }
    }
    // If there were no cards bundle, the index would create an empty list and the count of 0 would
    // fail here.
    EXPECT_EQ(aliases["cards"].size(), 54u);
}

TEST_F(BakedPackage, EveryChoosableThemeHasItsThumbnail) {
    const auto files = BundleFiles();
    for (const auto& [name, file] : files) {
        const std::string bundle = name.substr(0, name.find('.'));
        const std::string variant = name.substr(name.find('.') + 1);
        if (!std::set<std::string>{"avatars", "backgrounds", "cards", "sndbackground", "sndfx"}.contains(bundle))
            continue;
        // "cards.default_sd" gives the theme "default" and asks for
        // "cards_thumbnail_default.default_md". Without an underscore, as in "sndbackground.off",
        // find returns npos and the whole variant is the theme.
        const std::string theme = variant.substr(0, variant.find('_'));
        EXPECT_TRUE(files.contains(bundle + "_thumbnail_" + theme + ".default_md")) << name;
    }
}

TEST_F(BakedPackage, CardsKeepTheirSizeAndAClearRimInEveryQuality) {
    // The widths are one, two and three pixels for each of the card's 74 points, so the size in
    // points stays the same while the detail grows.
    for (const auto& [quality, width] : {std::pair{"sd", 74}, {"md", 148}, {"hd", 222}}) {
        const Bundle deck = Open(std::string("cards.default_") + quality);
        for (const char* alias : {"AH", "10S", "7C", "QD", "BackUser", "BackOpponent"}) {
            const SpritePtr card = deck.Load<Sprite>(alias);
            ASSERT_TRUE(card) << alias;
            EXPECT_EQ(card->Size(), Vec2(74, 104));
            const Bitmap bitmap = card->texture->Paint();
            ASSERT_EQ(bitmap.width, width);
            const auto middleRow = std::span(bitmap.pixels).subspan(bitmap.height / 2 * width, width);
            // The OR is zero only if the left edge, the right edge and the middle of the top row
            // are all fully clear, colour included.
            EXPECT_EQ(middleRow.front() | middleRow.back() | bitmap.pixels[width / 2], 0u) << alias;
            // The top byte of a pixel is its alpha, so the centre of the card has to be opaque.
            EXPECT_EQ(middleRow[width / 2] >> 24, 0xFFu) << alias;
        }
    }
}

TEST_F(BakedPackage, SoundsAreSoftAndFreeOfClicks) {
    for (const auto& [name, file] : BundleFiles()) {
        if (!name.starts_with("snd")) continue;
        const Bundle bundle = Bundle::Open(file);
        for (const std::string& alias : bundle.Names()) {
            const SoundClipPtr clip = bundle.Load<SoundClip>(alias);
            // Names that stand for something else, such as a playlist, load as null and are
            // skipped.
            if (!clip) continue;
            SCOPED_TRACE(name + " " + alias);
            const std::vector<double> samples = SamplesOf(*clip);
            double peak = 0, largestStep = 0, previous = 0;
            for (const double sample : samples) {
                peak = std::max(peak, std::abs(sample));
                // The exchange returns the sample before and stores this one. Starting from 0, the
                // first step is measured from silence: samples 0 and then 0.2 give a step of 0.2,
                // which is over the limit.
                largestStep = std::max(largestStep, std::abs(sample - std::exchange(previous, sample)));
            }
            // Works both ways: an ".off" bundle has to stay at or below 0.1, and any other has to
            // rise above it.
            EXPECT_EQ(peak > 0.1, !name.ends_with(".off"));
            EXPECT_LT(peak, 0.6);
            EXPECT_LT(largestStep, 0.15);
            // A clip that starts or ends away from zero would make a jump against the silence
            // around it.
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST_F(BakedPackage, StaysUnderFortyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Package::Root())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 40'000'000u);
}

}  // namespace
