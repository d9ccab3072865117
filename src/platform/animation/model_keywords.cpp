/*
 * Lets a line of a model file put a clip player or an animator on a node, with its speed and
 * starting state taken from the line.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/model.h"

namespace zorvers {
namespace {

void AddClips(Object& node, const DataLine& line, Object&) {
    line.AllowKeys({"clip", "speed"});
    // The words after the name are checked one by one, since Flag asks only about `play`.
    for (std::size_t i = 1; i < line.args.size(); ++i) line.Arg(i).Choice({"play"});
    // Whatever builds the model holds callbacks back, so the default clip is settled before it starts.
    ClipPlayer& player = node.Add<ClipPlayer>(line.Arg(0).Text(), line.Flag("play"));
    player.SetDefaultClip(line.Get("clip", ""));
    player.speed = line.Get("speed", 1.f);
}

void AddAnimator(Object& node, const DataLine& line, Object&) {
    line.AllowKeys({"speed"});
    for (std::size_t i = 1; i < line.args.size(); ++i) line.Arg(i).Choice({"off"});
    Animator& animator = node.Add<Animator>(line.Arg(0).Text());
    animator.speed = line.Get("speed", 1.f);
    // An animator runs unless its line says `off`.
    animator.SetEnabled(!line.Flag("off"));
}

const ModelKeyword clips{"clips", AddClips};
const ModelKeyword animator{"animator", AddAnimator};

}  // namespace
}  // namespace zorvers
