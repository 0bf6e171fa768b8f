#pragma once

// Registers what the support library brings to a program: its translation
// table, its image list and the database classes' translation table, in that
// order. Call it first thing in main, before the application's own table:
// static initialisers of a static library cannot be relied on to run.
// Calling it again changes nothing.
void RegisterSupportLibrary();
