/*
 * Turns the voiced entries of a text table into spoken wave files, one per target and language.
 * MakeVoiceLines starts the synthesiser once, then MakeLine picks the speaker and file name, and
 * Speak produces the sound. Samples come back through the Collect callback, which finds the Signal
 * to fill by the pointer Speak hands over. The synthesiser holds one global state, so Speak sets
 * the voice and its parameters again for each clip.
 */
#include "sounds/speech.h"

#include <espeak-ng/espeak_ng.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "sounds/signal.h"
#include "texts/text_table.h"

namespace zorvers {
namespace {

constexpr float kSpeechDecibels = -16;

struct Voice {
    std::string_view variant;
    int pitch;
    int range;
    int wordsPerMinute;
    /// Playing the recording faster shrinks the speaker's throat too, which a higher pitch alone does not.
    float playbackSpeed;
};

const std::map<std::string_view, Voice> kVoices{
    {"Boy", {"m3", 80, 85, 150, 1.2f}},      {"Girl", {"f3", 72, 90, 150, 1.2f}},
    {"Goblin", {"m7", 62, 99, 130, 1.45f}},  {"Goblin1", {"m7", 62, 99, 130, 1.45f}},
    {"Goblin2", {"m1", 35, 80, 175, 0.92f}}, {"Grandma", {"grandma", 55, 80, 150, 1.04f}},
    {"Witch", {"f4", 58, 99, 160, 1.08f}},   {"Salesman", {"m2", 38, 75, 185, 0.96f}},
    {"Jester", {"m4", 90, 99, 160, 1.16f}},
};

void Require(espeak_ng_STATUS status, std::string_view what) {
    if (status != ENS_OK) throw std::runtime_error(fmt::format("the speech synthesiser failed to {}", what));
}

// The speech library's callback type fixes the parameters.
int Collect(short* samples, int count, espeak_EVENT* events) {  // NOLINT(readability-non-const-parameter)
    Signal& signal = *static_cast<Signal*>(events->user_data);
    // Dividing by 32768 maps the lowest 16-bit value to exactly -1.
    for (int i = 0; i < count; ++i) signal.samples.push_back(samples[i] / 32768.f);
    // Zero tells the library to carry on; any other value would stop the speech.
    return 0;
}

void StartSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    Require(espeak_ng_Initialize(nullptr), "start");
    // In synchronous mode the callback runs inside the synthesis call, so Speak can pass the
    // address of a local Signal and find it filled on return.
    Require(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "start");
    espeak_SetSynthCallback(Collect);
}

/// Markup and placeholders are for the eye.
std::string Sayable(std::string_view text) {
    std::string result;
    bool skipping = false;
    for (const char c : text) {
        // Testing for the opening mark before the copy and for the closing mark after it drops
        // both marks along with what they enclose: "Hi {name}!" becomes "Hi !".
        if (c == '<' || c == '{') skipping = true;
        if (!skipping) result += c == '\n' ? ' ' : c;
        if (c == '>' || c == '}') skipping = false;
    }
    return result;
}

Signal Speak(const std::string& text, std::string_view languageCode, const Voice& voice) {
    // Language and variant are joined as in "en+m3".
    const std::string name = fmt::format("{}+{}", languageCode, voice.variant);
    Require(espeak_ng_SetVoiceByName(name.c_str()), "load the voice " + name);
    espeak_ng_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_ng_SetParameter(espeakRANGE, voice.range, 0);
    espeak_ng_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    // At its normal volume the synthesiser clips some voices itself.
    espeak_ng_SetParameter(espeakVOLUME, 60, 0);

    // Only the stated rate changes, not the samples: 22050 Hz at a speed of 1.2 is labelled 26460
    // Hz, and so plays faster and higher. Being set before the trimming and levelling below, it
    // also makes their times count in seconds as heard.
    Signal signal{.rate = static_cast<int>(static_cast<float>(espeak_ng_GetSampleRate()) * voice.playbackSpeed)};
    Require(
        espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &signal),
        "speak");
    TrimTail(signal);
    SetLoudness(signal, kSpeechDecibels, 0.3);
    return signal;
}

/// "Witch" is a tutorial line named after its key; "Boy/Gate/1" names the clip in full.
void MakeLine(const TextEntry& entry, const std::string& target, const std::filesystem::path& folder) {
    // Without a slash, find returns npos and the whole target becomes the speaker, which is how
    // the short form is told apart below. With the key "Intro", "Witch" gives the clip
    // Tutorial/Witch/Intro.
    const std::string speaker = target.substr(0, target.find('/'));
    if (!kVoices.contains(speaker)) throw std::runtime_error(fmt::format("\"{}\" is not a speaker", speaker));
    const std::string clip = speaker == target ? fmt::format("Tutorial/{}/{}", speaker, entry.key) : target;
    for (size_t i = 0; i < kTextLanguages.size(); ++i) {
        // An entry's texts stand in the order of kTextLanguages, so one index serves both.
        WriteWave(Speak(Sayable(entry.texts[i]), kTextLanguages[i].code, kVoices.at(speaker)),
                  folder / "Dialogs" / kTextLanguages[i].name / (clip + ".wav"));
    }
}

}  // namespace

void MakeVoiceLines(const std::filesystem::path& table, const std::filesystem::path& folder) {
    std::vector<TextEntry> entries = ReadTextTable(table);
    std::erase_if(entries, [](const TextEntry& entry) { return entry.voices.empty(); });
    // A table without voice lines ends here and never needs the synthesiser to start.
    if (entries.empty()) return;

    StartSynthesiser();
    for (const TextEntry& entry : entries) {
        try {
            for (const std::string& target : entry.voices) MakeLine(entry, target, folder);
        } catch (const std::runtime_error& error) {
            // The errors from below know nothing of the table, so the place and key are added
            // here.
            throw std::runtime_error(fmt::format("{}: key \"{}\": {}", entry.place, entry.key, error.what()));
        }
    }
}

}  // namespace zorvers
