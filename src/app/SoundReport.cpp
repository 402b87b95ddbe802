/*
 * Measures sound clips and prints a table of loudness, peak, loss on a phone speaker, length and
 * trailing silence, then the pairs of effects that sound most alike. The clips come either from
 * the game's own sound bank or from a folder of WAV files; both are turned into the same rows, so
 * the two reports can be compared line by line. The bank is made in either case, because it tells
 * which family a clip name belongs to. The limiting that a served dish needs is printed only for
 * the bank's own clips.
 */
#include "app/SoundReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/audio/Loudness.h"
#include "services/MixMeasure.h"
#include "services/SoundClips.h"

namespace app {

namespace {

// One clip ready to measure. The window, in seconds, is used for effects only; music is measured
// as a whole.
struct Row {
    std::string name, family;
    engine::synth::Buffer samples;
    double window = 0.4;
};

// Dividing by 32768 maps the 16-bit range to -1 up to just under 1: -32768 becomes -1.0 and 16384
// becomes 0.5.
engine::synth::Buffer toBuffer(const std::vector<int16_t>& s) {
    engine::synth::Buffer b(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        b[i] = float(s[i]) / 32768.0f;
    return b;
}

// Mono 16-bit PCM only: what --export-sounds writes.
bool readWav(const std::filesystem::path& path, std::vector<int16_t>& out) {
    // Reads the whole file, then walks its chunks until the one with the samples. A file that
    // cannot be opened gives no bytes and fails the header check.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The size in the header is cut to the bytes really present, so a truncated file
            // yields the samples it has. Halving turns bytes into 16-bit samples and drops an odd
            // last byte.
            const size_t n = std::min<size_t>(size, bytes.size() - at - 8) / 2;
            out.resize(n);
            std::memcpy(out.data(), bytes.data() + at + 8, n * 2);
            return true;
        }
        // RIFF pads a chunk of odd size with one byte that its size leaves out: a chunk of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

// Finds the effect field whose clips include this name; the first match wins, and a name that is
// no effect gives an empty string.
std::string fieldOf(const std::string& clipName, const SoundBank& bank) {
    for (const auto& [field, clips] : bank.effects)
        for (const auto& c : clips)
            if (c->name == clipName) return field;
    return "";
}

// The share of the clip after its last audible sample, where audible means above a thousandth of
// the clip's own peak (60 dB down). The limit follows the peak, so quiet clips are judged like
// loud ones. If the last 250 of 1000 samples are below it, the result is 0.25; a clip of zeros
// gives 1.
double trailingSilenceShare(const engine::synth::Buffer& b) {
    float peak = 0;
    for (float s : b)
        peak = std::max(peak, std::fabs(s));
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) <= peak * 0.001f)
        --end;
    return b.empty() ? 0.0 : double(b.size() - end) / double(b.size());
}

// The limiting a served dish needs over each kitchen loop, at the worst of every burst and start point.
void printServedDishLimiting(const SoundBank& bank) {
    std::printf("\nlimiting a served dish needs (dB, worst / mean of the worst per burst):\n");
    for (const auto& loop : bank.gamePlayMusic) {
        double worst = 0, sum = 0;
        const std::vector<MixBurst> bursts = servedDishBursts();
        for (const MixBurst& burst : bursts) {
            // The result is the worst over the start points for this burst; the loop around it
            // keeps the highest of these and their sum for the mean.
            const double db = limitingNeededDb(bank, loop, burst, 48);
            worst = std::max(worst, db);
            sum += db;
        }
        std::printf("  %-22s %5.2f / %5.2f\n", loop->name.c_str(), worst, sum / double(bursts.size()));
    }
}

} // namespace

int printSoundReport(const std::string& wavDir) {
    // Must come before the clips are read below, so that each one has its samples.
    makeEveryClipNow();
    const SoundBank& bank = soundBank();
    std::vector<Row> rows;
    auto add = [&](const std::string& name, const std::vector<int16_t>& samples) {
        const std::string field = fieldOf(name, bank);
        // Music is known by its name prefix, which also works for WAV files, since their name
        // without the extension serves as the clip name.
        const bool music = name.rfind("music_", 0) == 0;
        Row r{name, music ? "music" : loudnessFamilyOf(field).name, toBuffer(samples),
              music ? 0.4 : loudnessFamilyOf(field).windowSeconds};
        rows.push_back(std::move(r));
    };
    if (wavDir.empty()) {
        for (const auto& clip : bank.allClips())
            add(clip->name, clip->samples);
    } else {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // The error code makes a folder that cannot be read end the loop instead of throwing; the
        // check after the loop then reports it.
        for (std::filesystem::directory_iterator it(wavDir, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == ".wav") files.push_back(it->path());
        if (error) {
            std::fprintf(stderr, "spice-street: cannot read %s: %s\n", wavDir.c_str(),
                         error.message().c_str());
            return 2;
        }
        // A directory is listed in no fixed order; sorting keeps the rows the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::vector<int16_t> samples;
            if (!readWav(f, samples)) {
                std::fprintf(stderr, "spice-street: %s is not a mono 16-bit WAV file\n", f.string().c_str());
                return 1;
            }
            add(f.stem().string(), samples);
        }
    }
    // "phone dB": loudness lost through a 300 Hz high-pass (a phone speaker); "phone RMS": plain energy lost.
    std::printf("%-24s %-9s %8s %8s %9s %9s %7s %8s\n", "clip", "family", "LUFS", "peak dB", "phone dB",
                "phone RMS", "secs", "silence");
    for (const Row& r : rows) {
        // Music is judged over its whole length, an effect over its family's short window, so LUFS
        // figures compare best within one kind.
        const bool music = r.family == "music";
        const double loudness = music ? engine::audio::integratedLoudness(r.samples)
                                      : engine::audio::shortTermLoudness(r.samples, r.window);
        float peak = 0;
        for (float s : r.samples)
            peak = std::max(peak, std::fabs(s));
        const double phone = music ? engine::audio::phoneSpeakerProgrammeLoss(r.samples)
                                   : engine::audio::phoneSpeakerLoss(r.samples, r.window);
        std::printf("%-24s %-9s %8.1f %8.1f %9.1f %9.1f %7.2f %7.0f%%\n", r.name.c_str(), r.family.c_str(),
                    loudness, engine::audio::dbfs(peak), phone, engine::audio::phoneSpeakerRmsLoss(r.samples),
                    double(r.samples.size()) / engine::synth::kSampleRate,
                    100.0 * trailingSilenceShare(r.samples));
    }
    if (wavDir.empty()) printServedDishLimiting(bank);
    // The closest pairs of effects by colour: candidates for sounding alike with eyes closed.
    struct Pair {
        double similarity;
        std::string a, b;
    };
    std::vector<Pair> pairs;
    // Starting j after i compares each pair once and no clip with itself: 40 effects make 780
    // pairs.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].family != "music" && rows[j].family != "music")
                pairs.push_back({engine::audio::spectralSimilarity(rows[i].samples, rows[j].samples),
                                 rows[i].name, rows[j].name});
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.similarity > y.similarity; });
    std::printf("\nmost alike by colour:\n");
    for (size_t i = 0; i < std::min<size_t>(12, pairs.size()); ++i)
        std::printf("  %.3f  %s / %s\n", pairs[i].similarity, pairs[i].a.c_str(), pairs[i].b.c_str());
    return 0;
}

} // namespace app
