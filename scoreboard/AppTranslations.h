#pragma once

#include "Translation.h"

// The application's translation table: 57 English keys, each followed by its
// Simplified (ZH-CN) and Traditional (ZH-TW) Chinese text; ends with
// {0, nullptr}.
extern const LngEntry__ AppTranslations[];

// Registers the table; call it after the support library's tables
// (RegisterSupportLibrary), so that their texts come first.
void RegisterAppTranslations();
