#pragma once

#include "Translation.h"

// The support library's own translation tables, Traditional Chinese only.
// Each key is followed by exactly one ZH-TW text; an empty text means the
// key has no translation here. Both end with {0, nullptr}.

// Texts of the record, login, connection, hot-key and user screens and of
// the helpers (103 keys).
extern const LngEntry__ LibraryLngTable[];
// Messages of the database connection classes (4 keys).
extern const LngEntry__ DatabaseLngTable[];
