/*
 * Reads the particle effects from their text files and hands them out by name. Each top-level line
 * is an effect, and each of its child lines becomes one emitter. The first lookup loads all files
 * into a map that then stays unchanged, so pointers to effects and their emitters can be kept
 * while the program runs.
 */
#include "platform/particles/particle_effect.h"

#include <map>

#include "platform/base/strings.h"
#include "platform/render/palette.h"

namespace zorvers {
namespace {

// Fields start from the defaults in Emitter, and a key that is absent leaves its default in place.
// A new key has to be both listed here and read below.
Emitter ReadEmitter(const DataLine& line, const Palette& palette) {
    line.AllowKeys({"burst", "rate", "delay", "life", "speed", "size", "angle", "spin", "at", "area", "dir", "spread",
                    "radius", "gravity", "drag", "grow", "fade", "color", "stretch"});
    for (std::size_t i = 0; i < line.args.size(); ++i) line.Arg(i).Choice({"add", "tumble"});

    Emitter emitter;
    // A bare keyword is looked up under Particles/, while one with a slash is taken as the full
    // name.
    emitter.sprite =
        Sprite::Find(line.keyword.find('/') == std::string::npos ? "Particles/" + line.keyword : line.keyword);
    if (!emitter.sprite) line.Fail("there is no such sprite");
    const auto read = [&](std::string_view key, auto& field) { field = line.Get(key, field); };
    read("burst", emitter.burst);
    read("rate", emitter.rate);
    read("delay", emitter.delay);
    read("life", emitter.life);
    read("speed", emitter.speed);
    read("size", emitter.size);
    read("spin", emitter.spin);
    // Has to come before angle is read: giving spin makes a random starting angle the default,
    // which an explicit angle still replaces.
    if (line.Find("spin")) emitter.angle = {0, 360};
    read("angle", emitter.angle);
    read("at", emitter.at);
    read("area", emitter.area);
    read("dir", emitter.direction);
    read("spread", emitter.spread);
    read("radius", emitter.radius);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("stretch", emitter.stretch);
    if (const auto grow = line.Find("grow")) emitter.grow = grow->Floats();
    if (const auto fade = line.Find("fade")) emitter.fade = fade->Floats();
    if (const auto colors = line.Find("color")) {
        // The default white pair goes first, or it would remain among the choices. Three choices
        // split by '|' then give exactly three pairs.
        emitter.colors.clear();
        for (const std::string& choice : Split(colors->Text(), '|')) {
            const Palette::Paint paint = palette.Read({choice, line.place + ": key 'color'"});
            emitter.colors.emplace_back(paint.top, paint.bottom);
        }
    }
    // Unit length keeps dir from scaling the speed and radius that are later multiplied by it.
    emitter.direction = Normalized(emitter.direction);
    emitter.additive = line.Flag("add");
    emitter.tumbles = line.Flag("tumble");
    if (emitter.burst <= 0 && emitter.rate <= 0) line.Fail("needs 'burst' or 'rate'");
    // Both ends are tested because the range may be written either way round, and drawing divides
    // by the life picked from it.
    if (std::min(emitter.life.x, emitter.life.y) <= 0) line["life"].Fail("needs times above 0");
    return emitter;
}

ParticleEffect ReadEffect(const DataLine& line, const Palette& palette) {
    if (line.keyword != "effect") line.Fail("unknown keyword");
    line.AllowKeys({"duration"});
    // Argument 0 is the effect's name, so the flags start at 1.
    for (std::size_t i = 1; i < line.args.size(); ++i) line.Arg(i).Choice({"loop", "local"});
    ParticleEffect effect{.loop = line.Flag("loop"), .localSpace = line.Flag("local")};
    float longest = 0;
    for (const DataLine& child : line.children) {
        const Emitter& emitter = effect.emitters.emplace_back(ReadEmitter(child, palette));
        // The default duration is the largest delay plus second life value: a delay of 0.5 with a
        // life of 0.2 to 1 asks for 1.5.
        longest = std::max(longest, emitter.delay + emitter.life.y);
    }
    effect.duration = line.Get("duration", longest);
    // The duration has to be positive because the burst frequency is one divided by it.
    if (effect.duration <= 0) line.Fail("needs particles and a duration above 0");
    return effect;
}

const auto& Library() {
    // Built once, on first use. If a file throws, the static stays uninitialised and the next call
    // loads everything again.
    static const auto library = [] {
        const Palette palette;
        std::map<std::string, ParticleEffect, std::less<>> effects;
        for (const std::string& file : Assets::List("particles", ".txt")) {
            for (const DataLine& line : DataFile::Load(file)) {
                // Names are shared by all files, so a second definition fails even when it is in
                // another file.
                if (!effects.emplace(line.Arg(0).Text(), ReadEffect(line, palette)).second)
                    line.Arg(0).Fail("is defined twice");
            }
        }
        return effects;
    }();
    return library;
}

}  // namespace

const ParticleEffect* ParticleEffect::Find(std::string_view name) {
    const auto found = Library().find(name);
    return found == Library().end() ? nullptr : &found->second;
}

std::vector<std::string> ParticleEffect::AllNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& entry : Library()) names.push_back(entry.first);
    return names;
}

}  // namespace zorvers
