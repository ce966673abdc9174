#include "app/robustness/robustness_test.h"
#include "platform/core/enum_names.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Emptied, Truncated, BitFlipped, Scrambled };

class DamagedFilesTest : public RobustnessTest, public testing::WithParamInterface<Damage> {
protected:
    /// The files of a player who has a downloaded theme, a match behind them and another under way.
    std::map<Path, std::string> FilesOfAPlayer() {
        Run("tap PlayComputer\ntap NewGame\ntap Customize\ntap Backgrounds/Wine\ntap Save\nwait 2");
        PlayShortMatch();
        Run("restart 1\ntap btnCollect\ntap PlayComputer\ntap NewGame\nwait 3");
        driver.Quit();

        std::map<Path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data->Root())) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(data->Root())] = Files::Read(entry);
        }
        return files;
    }

    std::string Damaged(std::string bytes) {
        if (bytes.empty()) return bytes;
        const auto somewhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
        switch (GetParam()) {
            case Damage::Emptied: return "";
            case Damage::Truncated: return bytes.substr(0, somewhere());
            case Damage::BitFlipped: bytes[somewhere()] ^= static_cast<char>(1 << random.Range(0, 8)); break;
            case Damage::Scrambled: random.Shuffle(std::span(bytes).subspan(somewhere())); break;
        }
        return bytes;
    }
};

TEST_P(DamagedFilesTest, DoNotKeepThePlayerFromAMatch) {
    const std::map<Path, std::string> files = FilesOfAPlayer();
    ASSERT_TRUE(files.contains("Wallet") && files.contains("LastGameState"));

    // Every file is damaged once beside sound ones, and once with all the others.
    std::vector<int> lots(files.size());
    std::ranges::generate(lots, [&] { return random.Range(0, 2); });
    for (const std::optional<int> drawn : {std::optional(0), std::optional(1), std::optional<int>()}) {
        UseNewDataFolder();
        Files::SetDurableWrites(false);
        std::string victims;
        for (auto lot = lots.begin(); const auto& [name, bytes] : files) {
            const bool isVictim = !drawn || *lot++ == drawn;
            Files::Write(*data / name, isVictim ? Damaged(bytes) : bytes);
            if (isVictim) victims += name.string() + " ";
        }
        SCOPED_TRACE(victims);
        PlayShortMatch();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::ValuesIn(ValuesOf<Damage>()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
