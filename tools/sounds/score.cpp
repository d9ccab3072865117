/*
 * Arranges a tune of chords, melodies, figures and drum patterns into a stereo loop. MakeTune
 * follows the names in "form" and hands each section to the Arranger. The Arranger reads the
 * chords first, because they set the section's length, and then adds the tune's shared parts and
 * the section's own. Positions are counted in steps until Play turns them into seconds. The
 * collected notes go through Perform once, at the end.
 */
#include "sounds/score.h"

#include <fmt/format.h>

#include <map>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "sounds/notation.h"
#include "sounds/orchestra.h"

namespace zorvers {
namespace {

constexpr float kMusicDecibels = -23;
constexpr int kStepsPerBeat = 2;

struct Chord {
    double startStep;
    /// Semitones from C, kept within half an octave of it so that an accompaniment stays in its register.
    int root;
    bool minor, seventh;

    // In a seventh chord "8" means the minor seventh, 10 semitones up, instead of the octave, so
    // one figure serves both kinds of chord.
    int Interval(const std::string& degree) const {
        const int third = minor ? 3 : 4;
        const std::map<std::string_view, int> intervals{
            {"1", 0}, {"3", third}, {"5", 7}, {"8", seventh ? 10 : 12}, {"10", 12 + third}, {"12", 19}};
        if (!intervals.contains(degree)) throw std::runtime_error(fmt::format("\"{}\" is not in a chord", degree));
        return intervals.at(degree);
    }
};

// Takes the suffixes off from the end, the 7 before the m, so "Am7" leaves "A". Its root is 69 %
// 12 = 9, which becomes -3; F# stays at 6 and G becomes -5.
Chord ParseChord(std::string_view name, double startStep) {
    const bool seventh = name.ends_with('7');
    name.remove_suffix(seventh);
    const bool minor = name.ends_with('m');
    name.remove_suffix(minor);
    const int root = KeyOf(fmt::format("{}4", name)) % 12;
    return {startStep, root > 6 ? root - 12 : root, minor, seventh};
}

/// Turns the sections of a tune, one after another, into notes.
class Arranger {
public:
    // Divides by the tempo, so MakeTune checks it beforehand. A tempo of 120 makes a step 0.25
    // seconds long.
    explicit Arranger(const DataLine& tune)
        : stepsPerBar(tune["beats"].Int() * kStepsPerBeat),
          stepSeconds(60 / tune["tempo"].Float() / kStepsPerBeat),
          swing(tune.Get("swing", 0.f)) {}

    void AddSection(const DataLine& tune, const DataLine& section) {
        ReadChords(section);
        // Melodies start anew in each section, and with them their positions and velocities.
        melodies.clear();
        for (const DataLine* parent : {&tune, &section}) {
            for (const DataLine& part : parent->children) AddPart(part);
        }
        for (const auto& [name, melody] : melodies) {
            // Melodies have to fill the section by themselves, whereas figures and drums run on to
            // its end.
            if (melody.step != sectionSteps)
                section.Fail(fmt::format("the {} has not as many bars as the chords", name));
        }
        // Moves on after all parts are in, because TimeOf counts their steps from the section's
        // start.
        sectionStart += sectionSteps;
    }

    const std::vector<Note>& Notes() const { return notes; }
    double Seconds() const { return sectionStart * stepSeconds; }

private:
    struct Melody {
        double step = 0;
        int velocity = 0;
    };

    void ReadChords(const DataLine& section) {
        const auto line = std::ranges::find(section.children, "chords", &DataLine::keyword);
        if (line == section.children.end() || line->args.empty()) section.Fail("it has no chords");
        chords.clear();
        sectionSteps = 0;
        for (const std::string& bar : line->args) {
            const std::vector<std::string> names = Split(bar, ',');
            for (size_t i = 0; i < names.size(); ++i) {
                // Chords share a bar out in whole steps.
                const size_t step = i * stepsPerBar / names.size();
                chords.push_back(ParseChord(names[i], sectionSteps + static_cast<double>(step)));
            }
            sectionSteps += stepsPerBar;
        }
    }

    void AddPart(const DataLine& part) {
        // The tune's children include its sections, which are skipped here; the chords have been
        // read already.
        if (part.keyword == "section" || part.keyword == "chords") return;
        part.AllowKeys({"velocity", "pan", "octave"});
        if (part.args.size() < 2) part.Fail("it needs an instrument and something to play");
        if (part.keyword == "melody") return AddMelody(part);
        if (part.keyword == "figure") return AddFigure(part);
        if (part.keyword == "drum") return AddDrum(part);
        part.Fail("it is not a melody, figure, drum, chords or section");
    }

    void AddMelody(const DataLine& part) {
        // Lines with the same instrument continue one melody: the next line starts where the last
        // one ended and keeps its velocity unless it sets another.
        Melody& melody = melodies[part.args[0]];
        melody.velocity = part.Get("velocity", melody.velocity > 0 ? melody.velocity : 96);
        for (const std::string& word : std::span{part.args}.subspan(1)) {
            if (word == "|") {
                // Steps count from the start of the section, so a bar line has to fall on a whole
                // number of bars.
                if (std::fmod(melody.step, stepsPerBar) != 0) part.Fail("a bar has the wrong length");
                continue;
            }
            const Stroke stroke = Stroke::Parse(word);
            for (const std::string& name : stroke.names)
                Play(part, KeyOf(name), melody.step, stroke.steps, melody.velocity);
            melody.step += stroke.steps;
        }
    }

    void AddFigure(const DataLine& part) {
        // Numbers octaves as KeyOf does: octave 4 gives 60.
        const int base = 12 * (part["octave"].Int() + 1);
        double step = 0;
        for (size_t i = 0; step < sectionSteps; ++i) {
            // Repeats the strokes after the instrument until the section is full: with three of
            // them, the fourth turn takes the first again.
            const Stroke stroke = Stroke::Parse(part.args[1 + i % (part.args.size() - 1)]);
            const auto next = std::ranges::upper_bound(chords, step, {}, &Chord::startStep);
            // The last chord that starts at or before this step. ReadChords puts one at step 0, so
            // there is always one to step back to.
            const Chord& chord = *std::prev(next);
            // A held note lets go when the harmony moves on.
            const double steps = std::min(stroke.steps, (next == chords.end() ? sectionSteps : next->startStep) - step);
            for (const std::string& degree : stroke.names)
                Play(part, base + chord.root + chord.Interval(degree), step, steps, part.Get("velocity", 70));
            // Advances by the written length, even for a shortened note, so the rhythm holds.
            step += stroke.steps;
        }
    }

    void AddDrum(const DataLine& part) {
        const std::string& pattern = part.args[1];
        // An empty pattern has to be refused, as its size is the divisor below.
        if (pattern.empty() || pattern.find_first_not_of("xo.") != std::string::npos)
            part.Fail("a pattern is x, o and .");
        const int velocity = part.Get("velocity", 70);
        for (int step = 0; step < sectionSteps; ++step) {
            // The pattern runs on across bar lines and starts over with the section. An "o" has
            // three quarters of the velocity, 52 for 70.
            const char stroke = pattern[step % pattern.size()];
            if (stroke != '.') Play(part, 0, step, 1, stroke == 'x' ? velocity : velocity * 3 / 4);
        }
    }

    void Play(const DataLine& part, int key, double step, double steps, int velocity) {
        const auto instrument = Instrument::Named(part.args[0]);
        if (!instrument) part.Arg(0).Fail("needs an instrument");
        // A player leans on the first beat of a bar, and never strikes twice alike.
        const int feeling = (std::fmod(step, stepsPerBar) == 0 ? 4 : 0) + random.Range(-4, 4);
        // Both ends go through TimeOf, so a note's length follows the swing. The factor of 0.95
        // below lets a key go shortly before the next step, so that a repeated note sounds anew.
        const double start = TimeOf(step);
        notes.push_back(
            {*instrument, key, start, (TimeOf(step + steps) - start) * 0.95, velocity + feeling, part.Get("pan", 0.f)});
    }

    double TimeOf(double step) const {
        // Rises from 0 on the beat to 1 halfway to the next and falls back. With a swing of 0.3,
        // step 1 sounds at 1.3 and step 1.5 at 1.65, while step 2 stays in place.
        const double offBeat = 1 - std::abs(std::fmod(step, kStepsPerBeat) - 1);
        return (sectionStart + step + swing * offBeat) * stepSeconds;
    }

    int stepsPerBar;
    double stepSeconds, swing;
    double sectionStart = 0, sectionSteps = 0;
    std::vector<Chord> chords;
    std::map<std::string, Melody> melodies;
    std::vector<Note> notes;
    RandomStream random;
};

}  // namespace

Signal MakeTune(const DataLine& tune) {
    tune.AllowKeys({"tempo", "beats", "swing", "form"});
    // Has to come before the Arranger, which divides by the tempo and takes remainders by the
    // length of a bar.
    if (tune["tempo"].Float() <= 0 || tune["beats"].Int() <= 0) tune.Fail("'tempo' and 'beats' must be above 0");
    Arranger arranger{tune};
    // A name may appear more than once in "form"; its section is then arranged again, with new
    // random accents.
    for (const std::string& name : Split(tune["form"].Text(), ',')) {
        const auto section = std::ranges::find_if(
            tune.children, [&](const DataLine& line) { return line.keyword == "section" && line.Flag(name); });
        if (section == tune.children.end()) tune.Fail(fmt::format("it has no section '{}'", name));
        arranger.AddSection(tune, *section);
    }
    Signal signal = Perform(arranger.Notes(), true);
    // Perform lets the last notes ring beyond the tune's end, so the loop takes its length from
    // the Arranger, not from the signal.
    WrapToLoop(signal, arranger.Seconds());
    SetLoudness(signal, kMusicDecibels, 3);
    return signal;
}

}  // namespace zorvers
