#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavimo::installation {

struct SpeechJob {
    std::string voice;             // espeak-ng voice: "en-gb", "en-us"
    std::string text;              // what is said
    std::filesystem::path output;  // the PCM wave file written
};

// Speaks each job's text into its wave file with espeak-ng, running up to `parallel` of them at
// once. The text goes to espeak-ng as one argument (no shell is involved). Returns the jobs that
// failed (empty when all were written).
std::vector<SpeechJob> Synthesize(const std::vector<SpeechJob>& jobs, int parallel);

// True when espeak-ng can be started.
bool SynthesizerAvailable();

}  // namespace tavimo::installation
