/*
 * Reads one line of a clip into a curve and gives its value at a time. A sine is worked out by
 * formula, a spin becomes two linear keys, and other lines list their keys. For those the order
 * matters: keys are read, a loop is closed with copies at both ends, and then slopes are found
 * from the neighbours. At finds the keys around a time and blends them by the later key's easing,
 * or along the slopes if it has none.
 */
#include "platform/animation/curve.h"

#include <map>

#include "platform/base/strings.h"

namespace zorvers {
namespace {

// Dips below 0 before it rises to 1: at 0.5 it gives about -0.09. The overshoot easing turns it
// round and passes 1 instead.
float Anticipate(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Linear(float t) { return t; }
float Step(float t) { return t < 1 ? 0.f : 1.f; }

float Bounce(float t) {
    const auto arc = [&](float middle, float low) {
        // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1. At t = 1 / 2.75 the first arc
        // gives 1, and so does the second with 0.25 + 0.75.
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + low;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

auto ReadEasing(const DataValue& name) {
    static const std::map<std::string, float (*)(float)> easings{
        {"smooth", nullptr},
        {"linear", Linear},
        {"step", Step},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"inout", [](float t) { return t * t * (3 - 2 * t); }},
        {"anticipate", Anticipate},
        {"overshoot", [](float t) { return 1 - Anticipate(1 - t); }},
        {"bounce", Bounce},
        {"elastic", [](float t) { return 1 - (1 - t) * std::exp2(-6 * t) * std::cos(t * 6.5f * kPi); }}};
    const auto found = easings.find(name.Text());
    if (found == easings.end()) name.Fail("is no easing");
    return found->second;
}

/// The harmonic mean keeps the curve between its keys, and flat at a turning point.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int i = 0; i < 4; ++i) {
        // Slopes of 2 and 6 give 24 / 8 = 3. With opposite signs or a zero the slope stays 0,
        // which also avoids dividing by zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

float ReadClipTime(const DataValue& value, float length) {
    const bool share = value.Text().ends_with('%');
    // Cuts off the percent sign, as share counts as 1. In a clip of 3 seconds "50%" gives 1.5.
    const auto number = ParseFloat(std::string_view{value.Text()}.substr(0, value.Text().size() - share));
    if (!number) value.Fail("needs a time");
    const float time = share ? *number / 100 * length : *number;
    if (time < 0 || time > length) value.Fail("lies outside the clip");
    return time;
}

Curve::Curve(const DataLine& line, Property::Mode mode, int size, float length, bool loop) : mode(mode), size(size) {
    const std::string form = line.Arg(1).Text();
    const Vec4 neutral{mode == Property::Mode::Factor ? 1.f : 0.f};
    if (form == "sine") {
        line.AllowKeys({"cycles", "phase", "mid"});
        const auto middle = line.Find("mid");
        // Cycles are counted per clip: 3 of them in 2 seconds make 1.5 per second.
        wave = {middle ? ReadValue(*middle) : neutral, ReadValue(line.Arg(2)), line.Get("cycles", 1.f) / length,
                line.Get("phase", 0.f)};
    } else if (form == "spin") {
        line.AllowKeys({});
        keys = {{0, neutral}, {length, ReadValue(line.Arg(2)), Linear}};
    } else {
        line.AllowKeys({"ease"});
        ReadKeys(line, length);
        // A switch has no value before its first key, and a copy in front would give it one.
        if (loop && mode != Property::Mode::Switch) CloseLoop(length);
        FindSlopes(length, loop);
    }
}

Vec4 Curve::ReadValue(const DataValue& value) const {
    if (mode == Property::Mode::Switch) return Vec4(value.Bool());
    if (mode == Property::Mode::Colour) {
        const Color colour = value.AsColor();
        return {colour.r, colour.g, colour.b, colour.a};
    }
    return size == 1 ? Vec4{value.Float()} : size == 2 ? Vec4{value.AsVec2(), 0, 0} : Vec4{value.AsVec3(), 0};
}

void Curve::ReadKeys(const DataLine& line, float length) {
    const auto ease = line.Find("ease");
    const Easing usual = mode == Property::Mode::Switch ? Step : ease ? ReadEasing(*ease) : nullptr;
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        std::vector<std::string> pieces = Split(line.args[i], ':');
        // A lone value without a time becomes a key at 0 and holds for the whole clip.
        if (line.args.size() == 2 && pieces.size() == 1) pieces.insert(pieces.begin(), "0");
        if (pieces.size() < 2 || pieces.size() > 3) line.Arg(i).Fail("needs time:value or time:value:easing");
        const auto piece = [&](int index) { return DataValue{pieces[index], line.place + ": in key " + line.args[i]}; };
        const Key key{ReadClipTime(piece(0), length), ReadValue(piece(1)),
                      pieces.size() == 3 ? ReadEasing(piece(2)) : usual};
        // Equal times are refused too, because FindSlopes and At divide by the gap between keys.
        if (!keys.empty() && key.time <= keys.back().time) line.Arg(i).Fail("must come after the key before it");
        keys.push_back(key);
    }
}

void Curve::CloseLoop(float length) {
    Key first = keys.front(), last = keys.back();
    // Keys that already span the whole clip need no copies, which would land on times already
    // taken.
    if (last.time - first.time >= length) return;
    first.time += length;
    last.time -= length;
    // With keys at 0.5 and 1.5 in a clip of 2 seconds, the copies lie at -0.5 and 2.5, so At can
    // blend across the seam.
    keys.insert(keys.begin(), last);
    keys.push_back(first);
}

void Curve::FindSlopes(float length, bool loop) {
    const auto rise = [&](std::size_t to) {
        return (keys[to].value - keys[to - 1].value) / (keys[to].time - keys[to - 1].time);
    };
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) keys[i].slope = SlopeBetween(rise(i), rise(i + 1));
    // Without a loop the outer keys keep slope 0, so the curve starts and ends flat.
    if (!loop || last < 2) return;
    if (keys.front().time < 0 || keys.back().time > length) {
        // The outer keys are copies from CloseLoop and take the slopes of the keys they repeat.
        keys.front().slope = keys[last - 1].slope;
        keys.back().slope = keys[1].slope;
    } else {
        // Here the first and last key are the same moment of the loop, so they share one slope
        // taken across the seam.
        keys.front().slope = keys.back().slope = SlopeBetween(rise(last), rise(1));
    }
}

std::optional<Vec4> Curve::At(float time) const {
    if (wave) return wave->middle + wave->reach * std::sin(2 * kPi * (time * wave->perSecond + wave->phase));
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    // Before the first key its value already holds, except for a switch, which has none yet.
    if (next == keys.begin()) return mode == Property::Mode::Switch ? std::nullopt : std::optional{next->value};
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (to.easing) return LerpUnclamped(from.value, to.value, to.easing(t));
    // A cubic Hermite curve; the second term is 0 at both keys and bends the way between them.
    // Going from 0 to 1 in 2 seconds with slopes 1 and 0, halfway gives 0.5 + 0.5 * 0.5 = 0.75.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

}  // namespace zorvers
