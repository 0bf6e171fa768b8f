/*
 * Defines the default constructor; member initialisers supply charset and port.
 */
#include "DbLoginSettings.h"

DbLoginSettings::DbLoginSettings() = default;
