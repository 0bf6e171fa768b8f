/*
 * Registers the library translation table, its images, then the database table.
 */
#include "SupportLibrary.h"

#include "LibraryTables.h"
#include "Translation.h"
#include "kelImage.h"

void RegisterSupportLibrary()
{
    AddModule(LibraryLngTable);
    RegisterKelImage();
    AddModule(DatabaseLngTable);
}
