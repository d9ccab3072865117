#include "run/elixir_to_health.h"

namespace zorvers {

// These do nothing yet: they stand in until the class is built, so that its callers link.
void ElixirToHealth::Show(int) {}
void ElixirToHealth::ShowOnRevenge(int, int) {}
void ElixirToHealth::ShowOnFriendlyAttack(int) {}
void ElixirToHealth::Hide() {}
void ElixirToHealth::ConnectionIndicatorState(bool) {}
void ElixirToHealth::SingleAttackButtonEnable(bool) {}
void ElixirToHealth::SetHealthProgress(int, int) {}
void ElixirToHealth::SetMaxHealthProgress(int, int) {}
void ElixirToHealth::ExchangeHealthOnRecived(int, int) {}
void ElixirToHealth::OnClickExchangeHealth() {}
void ElixirToHealth::OnClickSingleAttack() {}

}  // namespace zorvers
