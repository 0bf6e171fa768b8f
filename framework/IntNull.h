#pragma once

#include <climits>

// The framework's integer Null: a value no setting or count takes.
constexpr int IntNull = INT_MIN;
