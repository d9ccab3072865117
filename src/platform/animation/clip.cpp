/*
 * Turns the lines of a clip into channels, moments and root motion, and evaluates the latter two
 * over time. The constructor hands each line to Read, where a property gives curves, an action
 * gives moments, and the word move gives the travel curve. The moments are then sorted by time, an
 * order RunMoments relies on.
 */
#include "platform/animation/clip.h"

#include "platform/base/strings.h"
#include "platform/scene/guard.h"

namespace zorvers {

Ref<Object> NodeName::FindUnder(Object& root) const {
    Ref<Object> node = root;
    if (path == ".") return node;
    for (const std::string& name : Split(path, '/')) {
        // Each name is sought below the node found before it. After a miss node stays null and the
        // remaining names are skipped.
        if (node) node = node->FindDeep(name);
    }
    if (!node && !optional) throw AssetError{place + ": " + root.Path() + " has no node '" + path + "'"};
    return node;
}

Clip::Clip(std::string name, float length, bool loop, std::span<const DataLine> lines)
    : name(std::move(name)), length(length), loop(loop) {
    for (const DataLine& line : lines) Read(line);
    std::ranges::stable_sort(moments, {}, &Moment::time);
}

void Clip::Read(const DataLine& line) {
    if (line.Arg(0).Text() == "move") {
        // Read as not looping even in a loop, because Travel needs the plain difference between
        // both ends as the way of one round.
        travel.emplace(line, Property::Mode::Offset, 3, length, false);
        return;
    }
    const ChannelKind::Entry* kind = ChannelKind::Find(line.Arg(0).Text());
    if (!kind) line.Arg(0).Fail("is no channel");
    for (const std::string& word : Split(line.keyword, ',')) {
        const bool mirrored = word.starts_with('-'), optional = word.ends_with('?');
        // The word "-Arm?" gives the node Arm, mirrored and optional.
        const NodeName node{word.substr(mirrored, word.size() - mirrored - optional), line.place, optional};
        if (const Property* property = kind->property) {
            const Curve curve{line, property->mode, kind->axis < 0 ? property->size : 1, length, loop};
            channels.push_back({node, property, kind->axis, mirrored, curve});
            continue;
        }
        line.AllowKeys({});
        if (line.args.size() < 2) line.Fail("needs at least one time");
        for (const std::string& key : std::span{line.args}.subspan(1)) {
            const std::size_t colon = key.find(':');
            const std::string place = line.place + ": in key " + key;
            const DataValue text{colon == std::string::npos ? "" : key.substr(colon + 1), place};
            if (kind->check) kind->check(text);
            moments.push_back({ReadClipTime({key.substr(0, colon), place}, length), node, &kind->action, text});
        }
    }
}

Vec3 Clip::Travel(float time) const {
    if (!travel) return {};
    // At time 5 in a loop of length 2 this is 2, so the result is the travel at 1 plus two whole
    // rounds.
    const float rounds = loop ? std::floor(time / length) : 0;
    return *travel->At(Wrap(time)) + (*travel->At(length) - *travel->At(0)) * rounds;
}

void Clip::RunMoments(Object& root, float from, float to, bool includeFrom, const std::function<bool()>& goOn) const {
    if (moments.empty()) return;
    const float low = std::min(from, to), high = std::max(from, to);
    std::vector<const Moment*> due;
    // A moment at the very end of a loop falls on the start of the next round, so one round
    // earlier is searched too. The first step skips that round, or such a moment would run at time
    // 0.
    const int first = loop ? FloorToInt(low / length) - !includeFrom : 0, last = loop ? FloorToInt(high / length) : 0;
    for (int round = first; round <= last; ++round) {
        for (const Moment& moment : moments) {
            const float time = moment.time + round * length;
            if (time >= low && time <= high && (includeFrom || time != from)) due.push_back(&moment);
        }
    }
    if (to < from) std::ranges::reverse(due);
    for (const Moment* moment : due) {
        if (!goOn()) return;
        Guarded(&root, [&] {
            if (const Ref<Object> node = moment->node.FindUnder(root)) (*moment->action)(*node, moment->text);
        });
    }
}

// The lookups serve only to throw for a missing node that is not optional.
void Clip::CheckNodes(Object& root) const {
    for (const Channel& channel : channels) channel.node.FindUnder(root);
    for (const Moment& moment : moments) moment.node.FindUnder(root);
}

}  // namespace zorvers
