#include "engine/entity/script/script_loans.h"

#include "engine/entity/ent_base.h"

void ScriptLoans::Add(Key key, ENTBASE* owner) {
  // Sweeping each time the map has doubled keeps the cost of a loan constant.
  if (loans.size() >= sweepAt) {
    std::erase_if(loans, [](const auto& entry) { return !entry.second.IsLive(); });
    sweepAt = 2 * loans.size() + 1;
  }
  Loan& loan = loans[key];
  if (owner)
    loan.owner = owner;
  else
    ++loan.count;
}

void ScriptLoans::Remove(Key key) {
  const auto found = loans.find(key);
  if (found != loans.end() && found->second.count > 0) --found->second.count;
}

bool ScriptLoans::Holds(Key key) const {
  const auto found = loans.find(key);
  return found != loans.end() && found->second.IsLive();
}
