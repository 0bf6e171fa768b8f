/*
 * Supplies the version text as a fixed string for callers to show.
 */
#include "AppTypes.h"

const char* AppVersionText()
{
    return "V2.1";
}
