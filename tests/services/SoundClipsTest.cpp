/*
 * Checks the synthesized clips themselves, as raw samples, without playing them. The tests take
 * their clips from the shared sound bank, and those that read samples first call
 * makeEveryClipNow(), because a clip may be handed out before its samples exist. Length and
 * loudness limits differ for music and effects, and the export test compares the files on disk
 * with the same bank.
 */
#include "services/SoundClips.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// Both values are on the 16-bit sample scale, where full level is 32767.
struct Level {
    int peak;
    double rms;
};

Level levelOf(const engine::AudioClip& clip) {
    Level l{0, 0.0};
    for (int16_t s : clip.samples) {
        // Widening to int first keeps abs(-32768) in range.
        l.peak = std::max(l.peak, std::abs(int(s)));
        l.rms += double(s) * s;
    }
    // Until here rms holds the sum of squares. An empty clip gives 0 instead of a division by
    // zero, and so fails the loudness check.
    l.rms = clip.samples.empty() ? 0.0 : std::sqrt(l.rms / double(clip.samples.size()));
    return l;
}

bool isMusic(const SoundBank& bank, const engine::ClipHandle& clip) {
    if (clip == bank.mainMenuMusic || clip == bank.levelSelectionMusic) return true;
    for (const auto& track : bank.gamePlayMusic)
        if (clip == track) return true;
    return false;
}

TEST(SoundClipsTest, EveryClipFitsItsLengthAndLeavesHeadroom) {
    makeEveryClipNow();
    const SoundBank& bank = soundBank();
    ASSERT_EQ(bank.gamePlayMusic.size(), 3u);
    for (const auto& clip : bank.allClips()) {
        ASSERT_TRUE(clip);
        const bool music = isMusic(bank, clip);
        const double minSeconds = music ? 16.0 : 0.05, maxSeconds = music ? 30.0 : 1.5;
        EXPECT_EQ(clip->sampleRate, 44100) << clip->name;
        EXPECT_GE(clip->seconds(), minSeconds) << clip->name;
        EXPECT_LE(clip->seconds(), maxSeconds) << clip->name;
        const Level level = levelOf(*clip);
        // Effects keep their peaks under the clip ceiling so several can sound at once; levels are set by
        // loudness (see SoundMixTest), so a faint clip shows there.
        const double ceiling = music ? 0.97 : std::pow(10.0, kClipPeakDbfs / 20.0);
        // A level in decibels becomes a factor through 10^(dB/20); -6 dB, for example, is about
        // 0.5. For music the limit is 32767 * 0.97, cut to 31783, plus 1 for rounding.
        EXPECT_LE(level.peak, int(32767 * ceiling) + 1) << clip->name << " leaves no headroom";
        EXPECT_GT(level.rms, music ? 2500.0 : 600.0) << clip->name << " is too faint";
    }
}

TEST(SoundClipsTest, ClipNamesAreDistinct) {
    std::set<std::string> names;
    // insert() reports false for a name already present. Export names its files after the clips,
    // so two equal names would share one file.
    for (const auto& clip : soundBank().allClips())
        EXPECT_TRUE(names.insert(clip->name).second) << clip->name;
}

TEST(SoundClipsTest, MusicLoopsJoinWithoutAJump) {
    makeEveryClipNow();
    const SoundBank& bank = soundBank();
    std::vector<engine::ClipHandle> loops = bank.gamePlayMusic;
    loops.push_back(bank.mainMenuMusic);
    loops.push_back(bank.levelSelectionMusic);
    for (const auto& loop : loops) {
        // In a loop the last sample is followed directly by the first, so a large step between
        // them would be heard as a click.
        const int jump = std::abs(int(loop->samples.back()) - int(loop->samples.front()));
        EXPECT_LE(jump, 1000) << loop->name;
    }
}

TEST(SoundClipsTest, ExportWritesOneWaveFilePerClip) {
    // The process id keeps runs going on side by side out of each other's folder, and the removal
    // clears what an earlier run left.
    const auto dir = std::filesystem::temp_directory_path() / ("spice_sounds_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(exportAllClipsAsWav(dir.string()));
    const auto clips = soundBank().allClips();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files += entry.path().extension() == ".wav";
    EXPECT_EQ(files, clips.size());
    const auto& first = clips.front();
    // A plain WAV header takes 44 bytes and each 16-bit sample 2, so 4410 samples make 8864 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / (first->name + ".wav")), 44 + first->samples.size() * 2);
    std::filesystem::remove_all(dir);

    // A folder that cannot be made is reported, not ignored.
    const auto blocker =
        std::filesystem::temp_directory_path() / ("spice_sounds_file_" + std::to_string(::getpid()));
    // An ordinary file stands where the parent folder should be, so creating a folder inside it
    // must fail.
    std::ofstream(blocker.string()) << "x";
    EXPECT_FALSE(exportAllClipsAsWav((blocker / "inside").string()));
    std::filesystem::remove(blocker);
}

} // namespace
