/*
 * Shows a barrel's amount, watches for a tap on it each frame and pays it out. Init comes first,
 * because the amount it stores decides whether the barrel appears and is what analytics gets.
 */
#include "run/land_elixir_barrel.h"

#include <fmt/format.h>

#include "core/layers.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "net/service.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace zorvers {

void LandElixirBarrel::Init(int elixir) {
    amount = elixir;
    elixirCountTxt->SetText(fmt::format("+{}", amount));
    // An amount of 0 or less hides the barrel, so "+0" is never seen.
    Owner().SetActive(amount > 0);
}

void LandElixirBarrel::OnUpdate() {
    // A tap on a button above the land must not reach through to the barrel.
    if (!Input::PointerDown() || Pointer::IsOverUi()) return;
    // The land's invisible bounds must not shield it.
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()), Camera::Main()->farPlane,
                                      MaskOf(kItemsLayer));
    // The mask only narrows the ray to a layer; the tag tells the barrel from other items there.
    if (hit && hit->collider->Tag() == "LandElixirBarrel") Collect();
}

void LandElixirBarrel::Collect() {
    Service::Instance->CollectLandElixirBarrel();
    SpawnParticles("ElixirSplash", Owner().Position() + kUp, 1.5f);
    AudioManager::PlaySoundSingle("ElixirCollect");
    Owner().SetActive(false);
    Analytics::SourceEvent("Elixir", amount, ResourceType::Defense, "LandElixirBarrel");
}

}  // namespace zorvers
