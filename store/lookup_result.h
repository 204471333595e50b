#pragma once
// The answer of a lookup: its value, or nothing and the reason why.

#include <optional>
#include <utility>

namespace orlenta {

enum class LookupFailure {
  TypeError,   // a value was not a text; already reported to the type-error sink
  Unreadable,  // the database could not be read (locked past the busy timeout,
               // damaged, or changed under the connection); nothing was read
};

// Reads like std::optional; failure says why there is no value.
template <typename Value>
struct LookupResult : std::optional<Value> {
  LookupResult(Value value) : std::optional<Value>(std::move(value)) {}
  LookupResult(LookupFailure why) : failure(why) {}

  bool unreadable() const { return !this->has_value() && failure == LookupFailure::Unreadable; }

  LookupFailure failure = LookupFailure::TypeError;  // meaningful only without a value
};

}  // namespace orlenta
