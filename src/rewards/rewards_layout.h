#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace zorvers {

class Image;
class Object;
class ParticleSystem;

/// The trap card lies on the dialogs' order, so a shop built later covers it. The prompts, the chests and the reveal
/// lie one order higher, over the shop.
void BuildCastleRewardDialogs();
void BuildDefenseRewardDialogs();

void BuildGemPrompt(Object& screen);
void BuildKeyPrompt(Object& screen);
void BuildChestCard(Object& screen);
void BuildChestOpening(Object& screen);
void BuildAttackResult(Object& screen);
void BuildRewardReveal(Object& screen);
void BuildTrapCard(Object& screen);
void BuildCardLevelUp(Object& screen);

/// A particle effect at the size of the interface, on a child of that name.
ParticleSystem& AddUiEffect(Object& parent, std::string_view name, std::string_view effect, Vec2 position = {},
                            float scale = 60);
/// Slowly turning beams of light.
Image& AddRays(Object& parent, Vec2 position, float size, Color color);
/// An invisible holder that shows its models a little from above.
Object& AddModelStand(Object& parent, std::string_view name, Vec2 position, float scale);
/// A pulsing line along the bottom of the screen, named "Hint".
Object& AddTapHint(Object& parent);

}  // namespace zorvers
