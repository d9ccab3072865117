/*
 * Lets timeline clips drive values of UI components: whether a control responds, alpha, sorting
 * order and text. On each frame the mixer looks up the bound component, copies its values the
 * first time into a behaviour of the clips' own type, and has that copy's Mix write the weighted
 * result to the component. Blend serves numbers and colours, Heaviest what has no middle value.
 * Stopping runs the same Mix without clips, which brings the copied values back. A new kind needs
 * a behaviour built from the component, a matching Mix and a constant at the end.
 */
#include <optional>

#include "core/ui/localize_text.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace zorvers {
namespace {

using Inputs = std::vector<TimelineFrame::Input>;
constexpr ClipCapabilities kBlending{.blending = true};

/// The clips' values by their weights, with the object's own making up the rest.
template <class Behaviour, class Value>
Value Blend(const Inputs& inputs, const Behaviour& own, Value Behaviour::*value) {
    Value sum = own.*value;
    // Each clip adds its distance from the object's own value, so the weights need not reach 1:
    // own 10 and one clip of 20 at 0.25 give 12.5. At a total of 1 the own value cancels out, and
    // without clips it is returned unchanged.
    for (const auto& input : inputs) sum = sum + (input.As<Behaviour>().*value - own.*value) * input.weight;
    return sum;
}

/// For what cannot be blended: the heaviest clip, unless the object's own share outweighs several faint ones.
template <class Behaviour>
const Behaviour& Heaviest(const Inputs& inputs, const Behaviour& own) {
    const Behaviour* heaviest = &own;
    float greatest = 0, total = 0;
    int weighted = 0;
    for (const auto& input : inputs) {
        // The comparison is strict, so of two equal weights the earlier clip stays, and a clip of
        // weight 0 is not picked. It must come before greatest is raised.
        if (input.weight > greatest) heaviest = &input.As<Behaviour>();
        greatest = std::max(greatest, input.weight);
        total += input.weight;
        weighted += input.weight != 0;
    }
    // A single weighted clip wins however faint it is. Weights 0.3 and 0.2 leave the object 0.5,
    // so its own values win; 0.4 and 0.3 leave it 0.3, so the first clip wins. The result refers
    // into the inputs or to own and must not outlive them.
    return weighted != 1 && greatest < 1 - total ? own : *heaviest;
}

/// Drives a component of the bound object, and gives it its own values back when the timeline stops. A behaviour made
/// from the component holds those values.
template <class Target, class Behaviour>
class ValueMixerBehaviour : public TimelineBehaviour {
    void OnFrame(const TimelineFrame& frame) override {
        m_TrackBinding = frame.bound ? frame.bound->Get<Target>() : Ref<Target>{};
        if (!m_TrackBinding) return;
        // Copied once per run and before the first Mix; a later copy would take the clips' values
        // for the component's own.
        if (!defaults) defaults.emplace(*m_TrackBinding);
        defaults->Mix(*m_TrackBinding, frame.inputs);
    }
    void OnGraphStop(Director&) override {
        if (m_TrackBinding && defaults) defaults->Mix(*m_TrackBinding, {});
        // Emptied so that the next run copies the component afresh, with whatever the game has
        // changed in between.
        defaults.reset();
    }

    Ref<Target> m_TrackBinding;
    std::optional<Behaviour> defaults;
};

template <class Target, class Behaviour, ClipCapabilities kCapabilities = kBlending>
using ValueKind = TrackKind<TrackOf<ValueMixerBehaviour<Target, Behaviour>>, ClipOf<Behaviour, kCapabilities>>;

struct InteractableBehaviour : TimelineBehaviour {
    bool interactable;

    explicit InteractableBehaviour(const DataLine& line) : interactable(line.Arg(0).Bool()) {}
    explicit InteractableBehaviour(const Control& control) : interactable(control.interactable) {}
    void Mix(Control& control, const Inputs& inputs) const {
        // A flag has no half-way state, so one clip decides it alone.
        control.interactable = Heaviest(inputs, *this).interactable;
    }
};

struct CanvasGroupBehaviour : TimelineBehaviour {
    float alpha;

    explicit CanvasGroupBehaviour(const DataLine& line) : alpha(line.Arg(0).Float()) {}
    explicit CanvasGroupBehaviour(const CanvasGroup& group) : alpha(group.alpha) {}
    void Mix(CanvasGroup& group, const Inputs& inputs) const {
        // An own alpha of 1 under a clip of 0 at weight 0.25 gives 0.75.
        group.alpha = Blend(inputs, *this, &CanvasGroupBehaviour::alpha);
    }
};

/// A clip's order is added to the canvas's own.
struct CanvasBehaviour : TimelineBehaviour {
    int sortOrder;

    explicit CanvasBehaviour(const DataLine& line) : sortOrder(line.Arg(0).Int()) {}
    explicit CanvasBehaviour(const Canvas& canvas) : sortOrder(canvas.sortingOrder) {}
    void Mix(Canvas& canvas, const Inputs& inputs) const {
        // Starting from the copied order on every frame keeps the sum from growing: own 5 and a
        // clip of 10 at full weight give 15 each time. The cast drops fractions, so a clip below
        // weight 1 adds nothing.
        canvas.sortingOrder = sortOrder;
        for (const auto& input : inputs)
            canvas.sortingOrder += input.As<CanvasBehaviour>().sortOrder * static_cast<int>(input.weight);
    }
};

struct TextBehaviour : TimelineBehaviour {
    std::string text;
    float fontSize;
    Color color;
    bool enabled;

    // A line that names no size or colour blends towards the defaults given here, and its label is
    // disabled unless it says enabled.
    explicit TextBehaviour(const DataLine& line, float defaultSize = 0, Color defaultColor = {0, 0, 0, 0})
        : text(line.Arg(0).Text()),
          fontSize(line.Get("size", defaultSize)),
          color(line.Get("color", defaultColor)),
          enabled(line.Get("enabled", false)) {}
    explicit TextBehaviour(const Text& label)
        : text(label.GetText()), fontSize(label.fontSize), color(label.color), enabled(label.Enabled()) {}

    void MixLooks(Text& label, const Inputs& inputs) const {
        // The blended size is rounded to a whole number, so a fade between sizes moves in steps.
        label.fontSize = static_cast<float>(RoundToInt(Blend(inputs, *this, &TextBehaviour::fontSize)));
        label.color = Blend(inputs, *this, &TextBehaviour::color);
    }
    void Mix(Text& label, const Inputs& inputs) const {
        MixLooks(label, inputs);
        const TextBehaviour& shown = Heaviest(inputs, *this);
        label.SetText(shown.text);
        label.SetEnabled(shown.enabled);
    }
};

struct TextSwitcherBehaviour : TextBehaviour {
    /// Empty for a label that showed no key. Its text is shaped already and must not be shaped again.
    std::string key;

    // The base is built first, so text already holds the line's first argument when key copies it.
    explicit TextSwitcherBehaviour(const DataLine& line) : TextBehaviour(line, 14, kWhite), key(text) {}
    explicit TextSwitcherBehaviour(const LocalizeText& label) : TextBehaviour(label), key(label.Key()) {}
    // Shares the looks with the plain text, but leaves the label's enabled state alone.
    void Mix(LocalizeText& label, const Inputs& inputs) const {
        MixLooks(label, inputs);
        const TextSwitcherBehaviour& shown = Heaviest(inputs, *this);
        if (shown.key.empty())
            label.SetText(shown.text);
        else
            label.SetTranslateText(shown.key);
    }
};

const ValueKind<InputField, InteractableBehaviour> inputField{"InputField"};
const ValueKind<Toggle, InteractableBehaviour> toggle{"ToggleInteractable"};
const ValueKind<Button, InteractableBehaviour> button{"ButtonInteractable"};
const ValueKind<CanvasGroup, CanvasGroupBehaviour> canvasGroup{"CanvasGroup"};
// Takes no blending, unlike the other kinds, because its Mix counts whole weights only.
const ValueKind<Canvas, CanvasBehaviour, ClipCapabilities{}> canvas{"Canvas"};
const ValueKind<Text, TextBehaviour> text{"Text"};
const ValueKind<LocalizeText, TextSwitcherBehaviour> textSwitcher{"TextSwitcher"};

}  // namespace
}  // namespace zorvers
